#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "foundation/math/vectors.h"

/// The triangles of a wall that lie flat in one layer, held until the wall on the layer's other side is made. Where
/// the strip below a layer and the strip or cap above it both cover a triangle, facing each other, the cavity has no
/// height there: the two would be a face lying on its own reverse, and neither belongs to the wall.
///
/// Corners are matched exactly. Three corners for each triangle, in their winding. One thread.
class LayerFlats {
public:
    /// Moves the triangles of `corners` that lie flat at `z` into the held ones, in their order; the others stay.
    void hold(std::vector<FVector3D>& corners, float z);
    /// Takes out of `corners` each flat triangle at `z` that is the reverse of a held one, and that one with it.
    void cancel(std::vector<FVector3D>& corners, float z);
    /// Cancels each held triangle that is the reverse of one that `other` holds, on both sides.
    void cancel(LayerFlats& other);
    /// Appends what is still held to `wall`, in the order held, and holds nothing more.
    void release(std::vector<FVector3D>& wall);

private:
    using Triangle = std::array<FVector3D, 3>;
    /// The corners from the least one on, so that a triangle has one key however its corners are rotated.
    using Key = std::array<float, 9>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    static Key keyOf(const Triangle& triangle);
    static Triangle reversed(const Triangle& triangle) { return {triangle[2], triangle[1], triangle[0]}; }
    /// Cancels the held copy of the reverse of `triangle`, if there is one.
    bool cancelReverseOf(const Triangle& triangle);

    std::vector<Triangle> held_;
    std::vector<bool> cancelled_;                                        // by held triangle
    std::unordered_map<Key, std::vector<std::size_t>, KeyHash> heldAt_;  // the held ones not cancelled, by key
};
