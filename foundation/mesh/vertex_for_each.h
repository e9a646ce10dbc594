#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "foundation/mesh/vertex_element_iterator.h"

class VertexElements;
class VertexElementTravel;

/// The counts of a block at the time when its accelerator was built.
struct VerificaStruct {
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;

    friend bool operator==(const VerificaStruct&, const VerificaStruct&) = default;
};

/// An iteration front: hands out iterators over a store, which must outlive them. Queries use the front's private
/// accelerators where it has built them, and the blocks' own otherwise. Many threads may iterate one front at once.
class VertexForEach {
public:
    using IteratorSharedPtr = std::shared_ptr<VertexElementIterator>;

    explicit VertexForEach(const VertexElements* store);
    ~VertexForEach();
    VertexForEach(const VertexForEach&) = delete;
    VertexForEach& operator=(const VertexForEach&) = delete;

    const VertexElements& store() const { return *mStore; }

    /// A new iterator, which the front must outlive. Raises `std::runtime_error` when a block was added or changed its
    /// counts since the private accelerators were built; moved vertices go unnoticed.
    IteratorSharedPtr begin() const;

    /// Build the private accelerators under the model's read lock, without changing a face.
    /// The first also drops the tables of the blocks' own accelerators.
    void newPreProcessSlice(int axis, double height);
    void newPreProcessSliceXY(double cell);
    /// The private accelerator of a block, or null.
    VertexElementTravel* getTravelAccordingEle(const VertexElement* block) const;

    /// Build and drop the tables of the blocks' own accelerators; nobody may use the store meanwhile.
    void preProcessSlice(int axis, double height);
    void preProcessSliceXY(double cell);
    void endProcessSlice();
    void endProcessSliceXY();
    bool isPreProcessSlicedXY() const;

    /// The builds record the counts and `begin` checks them, so these two steps have nothing left to do.
    void createVerifiInfo() {}
    void beginVerifiFunc() {}

private:
    struct PrivateTravel {
        std::unique_ptr<VertexElementTravel> travel;
        VerificaStruct counts;
    };

    template <class Build>
    void buildPrivateTravels(Build build);
    void dropOwnTables();
    bool matchesStore() const;

    const VertexElements* mStore;
    std::unordered_map<const VertexElement*, PrivateTravel> mTravels;
    std::mutex mDropMutex;
};
