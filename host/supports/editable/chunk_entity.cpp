#include "host/supports/editable/chunk_entity.h"

#include "host/supports/editable/support_data.h"

namespace orbit_kernel {

long SlaSupportChunkEntity::findIdByChunk(int chunk) const { return holds(chunk) ? m_firstId + chunk : -1; }

int SlaSupportChunkEntity::findChunkById(long id) const {
    return holds(id - m_firstId) ? static_cast<int>(id - m_firstId) : -1;
}

int SlaSupportChunkEntity::findChunkByFaceId(int faceId) const {
    const long id = m_owner.supportIdOf(faceId);
    return m_owner.faceIdOf(id, m_type) == faceId ? findChunkById(id) : -1;
}

void SlaSupportChunkEntity::setShape(long id, const slaWrapper::ElementShapePtr& shape) {
    const long chunk = id - m_firstId;
    if (chunk < 0 || chunk >= kChunks || m_chunks[chunk].shape == shape) return;
    m_chunks[chunk] = {shape};
    ++m_revision;
}

void SlaSupportChunkEntity::updateStates(int chunk, int state) {
    if (!holds(chunk) || m_chunks[chunk].state == state) return;
    m_chunks[chunk].state = state;
    ++m_revision;
}

void SlaSupportChunkEntity::deleteChunk(int chunk) { setShape(m_firstId + chunk, nullptr); }

}  // namespace orbit_kernel
