#pragma once

#include <functional>
#include <memory>

#include "foundation/rw_mutex.h"
#include "slicing/layer/cache_abstract.h"
#include "slicing/layer/slicer_layer.h"

/// Holds the contours of one layer, and hands them out only inside a read or write bracket.
class SingleSlicePath : public CacheAbstract {
public:
    /// `onChanged` is called after every `setData`, inside the write bracket.
    static std::shared_ptr<SingleSlicePath> Create(std::function<void()> onChanged);

    void beginRead() { lock.readLock(); }
    void endRead() { lock.readUnLock(); }
    void beginWrite() { lock.writeLock(); }
    void endWrite() { lock.writeUnLock(); }
    /// The same brackets, closed at the end of the scope.
    [[nodiscard]] RWMutex::ReadMutex reading() { return RWMutex::ReadMutex(lock); }
    [[nodiscard]] RWMutex::WriteMutex writing() { return RWMutex::WriteMutex(lock); }

    /// Null without contours, and outside a bracket.
    SlicerLayer* getData();
    /// Takes `contours` over; outside a write bracket it is refused and stays the caller's.
    void setData(SlicerLayer* contours);

    /// Whether no list holds a contour. Not to be called inside a write bracket.
    bool empty();

    // These three take no lock.
    void freeMemeory();
    bool serialization(std::fstream& stream, long long& offset, long long& size) override;
    bool deserialization(std::fstream& stream, long long offset, long long size) override;

private:
    explicit SingleSlicePath(std::function<void()> changed) : onChanged(std::move(changed)) {}

    RWMutex lock;
    std::unique_ptr<SlicerLayer> layer;
    std::function<void()> onChanged;
};
