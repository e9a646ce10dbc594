#pragma once

// Exact arithmetic on the grid of a boolean.

#include <algorithm>
#include <array>
#include <vector>

#include "geometry/vexa_math_helper.h"

inline QelTripleInt gridStep(const QelTripleInt& from, const QelTripleInt& to) {
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

inline TripleInt64 gridNormal(const std::array<QelTripleInt, 3>& corners) {
    return VexaMathHelper::crossProduct(gridStep(corners[0], corners[1]), gridStep(corners[0], corners[2]));
}

/// The sign of the dot product of two vectors of any integer type.
template <class A, class B>
int dotSign(const A& a, const B& b) {
    const __int128_t dot = __int128_t{a.x} * b.x + __int128_t{a.y} * b.y + __int128_t{a.z} * b.z;
    return (dot > 0) - (dot < 0);
}

/// The key of the side from corner `k` to the next.
inline std::uint64_t sideKey(const std::array<int, 3>& pnt, int k) {
    return VexaMathHelper::edgeKey(pnt[k], pnt[(k + 1) % 3]);
}

/// The two points of an edge key, the smaller first.
inline std::array<int, 2> endsOf(std::uint64_t key) {
    std::array<int, 2> ends{};
    VexaMathHelper::revEdgeKey(key, ends[0], ends[1]);
    return ends;
}

/// For sets of a few point indices.
inline void insertOnce(std::vector<int>& set, int pnt) {
    if (std::ranges::find(set, pnt) == set.end()) set.push_back(pnt);
}
