#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/math/vectors.h"

namespace seam {

using Triangle = std::array<std::uint32_t, 3>;

/// Triangles whose corners are indices of welded vertices: the same point is always the same vertex.
struct Soup {
    std::vector<FVector3D> vertices;
    std::vector<Triangle> triangles;    // the given ones in their order, then those added
    std::vector<std::size_t> replaced;  // triangles that were changed in place
    std::vector<std::size_t> dropped;   // triangles whose edges all cancel out, left as a single point
};

/// Welds the corners, three for each triangle, into a soup; -0 and 0 are one point.
Soup weld(std::span<const FVector3D> corners);

/// Writes the soup over the corners that it was welded from, of which the first `given` triangles are still in place.
void writeBack(const Soup& soup, std::size_t given, std::vector<FVector3D>& corners);

/// Leaves triangle `t` as a single point, to be left out when the soup is written back.
inline void drop(Soup& soup, std::size_t t) {
    soup.triangles[t] = {soup.triangles[t][0], soup.triangles[t][0], soup.triangles[t][0]};
    soup.dropped.push_back(t);
}

inline bool isDegenerate(const Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; }

/// The same key for an edge either way round.
inline std::uint64_t edgeKey(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
}

inline DVector3D at(const Soup& soup, std::uint32_t vertex) { return DVector3D(soup.vertices[vertex]); }

/// The triangle's normal, as long as twice its area.
inline DVector3D facingOf(const Soup& soup, const Triangle& t) {
    return DVector3D::crossProduct(at(soup, t[1]) - at(soup, t[0]), at(soup, t[2]) - at(soup, t[0]));
}

}  // namespace seam
