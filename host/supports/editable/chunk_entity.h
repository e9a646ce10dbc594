#pragma once

#include <QObject>
#include <array>

#include "host/supports/tree/support_element.h"

namespace orbit_kernel {

class SupportData;

/// How a chunk is drawn.
enum ChunkState { kChunkNormal = 1, kChunkHighlighted = 2 };

/// What is shown of one element type for a run of support ids. The view draws it in one piece, and the picker reads
/// it. A chunk number out of range is ignored.
class SlaSupportChunkEntity : public QObject {
public:
    static constexpr int kChunks = 256;

    struct Chunk {
        slaWrapper::ElementShapePtr shape;  ///< null for a free chunk
        int state = kChunkNormal;
    };

    SlaSupportChunkEntity(const SupportData& owner, SlaUserType type, long firstId)
        : m_owner(owner), m_type(type), m_firstId(firstId) {}

    SlaUserType type() const { return m_type; }
    const std::array<Chunk, kChunks>& chunks() const { return m_chunks; }
    /// Grows with every change.
    std::uint64_t revision() const { return m_revision; }

    /// These answer -1 for what is not shown here.
    long findIdByChunk(int chunk) const;
    int findChunkById(long id) const;
    int findChunkByFaceId(int faceId) const;

    void setShape(long id, const slaWrapper::ElementShapePtr& shape);
    void updateStates(int chunk, int state);
    void deleteChunk(int chunk);

private:
    bool holds(long chunk) const { return chunk >= 0 && chunk < kChunks && m_chunks[chunk].shape; }

    const SupportData& m_owner;
    SlaUserType m_type;
    long m_firstId;
    std::array<Chunk, kChunks> m_chunks;
    std::uint64_t m_revision = 0;
};

/// The handle by which a support set holds one of its display entities.
class SupportComponent {
public:
    SupportComponent(const SupportData& owner, SlaUserType type, long firstId) : m_entity(owner, type, firstId) {}

    SlaSupportChunkEntity* entity() { return &m_entity; }

private:
    SlaSupportChunkEntity m_entity;
};

}  // namespace orbit_kernel
