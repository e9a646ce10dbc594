#pragma once

#include <optional>

#include "foundation/rw_mutex.h"

/// What a triangle store knows of the model that embeds it.
class MeshOwner {
public:
    /// The model lock. Face iterators hold it shared for their whole life; whoever edits the mesh holds it
    /// exclusively. It is taken before the store's own lock, never after.
    virtual RWMutex& meshLock() const = 0;

protected:
    ~MeshOwner() = default;
};

/// Holds the model lock shared; without an owner it holds nothing.
inline std::optional<RWMutex::ReadMutex> lockForReading(const MeshOwner* owner) {
    if (owner == nullptr) return std::nullopt;
    return std::optional<RWMutex::ReadMutex>(std::in_place, owner->meshLock());
}
