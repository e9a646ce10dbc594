#include "hollow/seams/surplus_faces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "geometry/triangulation/point_key_index.h"

namespace seam {

bool dropSurplusFaces(Soup& soup, EdgeBalance& balance, const std::vector<OpenEdge>& open) {
    PointKeyIndex openAt;  // by edge
    std::vector<int> excess;
    for (const OpenEdge& edge : open) {
        openAt.set(edgeKey(edge.low, edge.high), static_cast<int>(excess.size()));
        excess.push_back(edge.excess);
    }
    // Where the edge is run more often this way than back, how much more.
    const auto surplusAt = [&](std::uint32_t from, std::uint32_t to) -> int* {
        const int at = openAt.find(edgeKey(from, to));
        if (at == PointKeyIndex::kAbsent || (from < to ? excess[at] : -excess[at]) < 1) return nullptr;
        return &excess[at];
    };
    const auto dropSurplus = [&](std::size_t i) {
        const Triangle& t = soup.triangles[i];
        for (int k = 0; k < 3; ++k) {
            if (int* surplus = surplusAt(t[k], t[(k + 1) % 3])) *surplus -= t[k] < t[(k + 1) % 3] ? 1 : -1;
        }
        balance.run(t, -1);
        drop(soup, i);
    };

    // Those with two such edges, by their third one.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byOtherEdge;
    bool any = false;
    for (std::size_t i = 0; i < soup.triangles.size(); ++i) {
        const Triangle& t = soup.triangles[i];
        if (isDegenerate(t)) continue;
        int other = -1, surplus = 0;
        for (int k = 0; k < 3; ++k) {
            if (surplusAt(t[k], t[(k + 1) % 3])) {
                ++surplus;
            } else {
                other = k;
            }
        }
        if (surplus == 3) {
            dropSurplus(i);
            any = true;
        } else if (surplus == 2) {
            byOtherEdge[edgeKey(t[other], t[(other + 1) % 3])].push_back(i);
        }
    }
    const auto runs = [](const Triangle& t, std::uint32_t from, std::uint32_t to) {
        for (int k = 0; k < 3; ++k) {
            if (t[k] == from && t[(k + 1) % 3] == to) return true;
        }
        return false;
    };
    const auto stillSpare = [&](std::size_t i) {
        const Triangle& t = soup.triangles[i];
        int spare = 0;
        for (int k = 0; k < 3; ++k) spare += surplusAt(t[k], t[(k + 1) % 3]) != nullptr;
        return spare == 2;
    };
    // The edges in the order of their keys, not of the hash, so that the same soup always loses the same faces.
    std::vector<std::uint64_t> edges;
    for (const auto& [edge, triangles] : byOtherEdge) edges.push_back(edge);
    std::ranges::sort(edges);
    for (const std::uint64_t edge : edges) {
        const std::vector<std::size_t>& triangles = byOtherEdge[edge];
        const auto low = static_cast<std::uint32_t>(edge >> 32), high = static_cast<std::uint32_t>(edge);
        // A pair that runs its shared edge both ways, and still has all four outer ones to spare.
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            for (std::size_t j = i + 1; j < triangles.size() && stillSpare(triangles[i]); ++j) {
                const Triangle &a = soup.triangles[triangles[i]], &b = soup.triangles[triangles[j]];
                if (runs(a, low, high) == runs(b, low, high) || !stillSpare(triangles[j])) continue;
                dropSurplus(triangles[i]);
                dropSurplus(triangles[j]);
                any = true;
                break;
            }
        }
    }
    return any;
}

namespace {

struct Face {
    std::array<std::uint32_t, 3> corners;  // ascending
    bool turned;                           // the corners run the other way round than ascending
    std::uint32_t index;

    auto key() const { return std::tuple(corners[0], corners[1], corners[2], turned, index); }
};

Face faceOf(const Soup& soup, std::size_t i) {
    const Triangle& t = soup.triangles[i];
    const int first = static_cast<int>(std::ranges::min_element(t) - t.begin());
    Face face{t, t[(first + 1) % 3] > t[(first + 2) % 3], static_cast<std::uint32_t>(i)};
    std::ranges::sort(face.corners);
    return face;
}

/// The faces that have the same corners as another one, each once, by their key.
std::vector<Face> facesOnOthers(const Soup& soup) {
    // Faces with the same corners have the same lowest one: they are found among the few faces of each vertex.
    std::vector<std::uint32_t> firstOf(soup.vertices.size() + 1, 0);
    const auto lowest = [&](const Triangle& t) { return std::min({t[0], t[1], t[2]}); };
    for (const Triangle& t : soup.triangles) {
        if (!isDegenerate(t)) ++firstOf[lowest(t) + 1];
    }
    std::partial_sum(firstOf.begin(), firstOf.end(), firstOf.begin());
    std::vector<std::uint32_t> byLowest(firstOf.back());
    std::vector<std::uint32_t> next(firstOf.begin(), firstOf.end() - 1);
    for (std::size_t i = 0; i < soup.triangles.size(); ++i) {
        const Triangle& t = soup.triangles[i];
        if (!isDegenerate(t)) byLowest[next[lowest(t)]++] = static_cast<std::uint32_t>(i);
    }

    std::vector<Face> faces;
    std::vector<Face> around;
    for (std::size_t vertex = 0; vertex + 1 < firstOf.size(); ++vertex) {
        if (firstOf[vertex + 1] - firstOf[vertex] < 2) continue;
        around.clear();
        for (std::uint32_t k = firstOf[vertex]; k < firstOf[vertex + 1]; ++k)
            around.push_back(faceOf(soup, byLowest[k]));
        std::ranges::sort(around, {}, &Face::corners);
        for (std::size_t begin = 0, end = 0; begin < around.size(); begin = end) {
            while (end < around.size() && around[end].corners == around[begin].corners) ++end;
            if (end - begin > 1) faces.insert(faces.end(), around.begin() + begin, around.begin() + end);
        }
    }
    std::ranges::sort(faces, {}, &Face::key);
    return faces;
}

}  // namespace

std::size_t dropFacesOnTheirReverse(Soup& soup) {
    const std::vector<Face> faces = facesOnOthers(soup);
    const std::size_t before = soup.dropped.size();
    for (std::size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
        while (end < faces.size() && faces[end].corners == faces[begin].corners) ++end;
        // Ascending first, then turned: pair them off from the middle out.
        std::size_t ascending = begin;
        while (ascending < end && !faces[ascending].turned) ++ascending;
        for (std::size_t a = ascending, b = ascending; a > begin && b < end; ++b) {
            for (const std::uint32_t i : {faces[--a].index, faces[b].index}) drop(soup, i);
        }
    }
    return (soup.dropped.size() - before) / 2;
}

}  // namespace seam
