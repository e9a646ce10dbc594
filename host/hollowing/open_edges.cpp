#include "host/hollowing/open_edges.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "driver/parallel_for.h"
#include "foundation/mesh/vertex_elements.h"
#include "hollow/seams/edge_balance.h"

namespace {

constexpr std::size_t kFacesPerRange = 1 << 16;  // a thread's share of the faces at a time

/// Calls `visit(from, to)` for each edge of each live face of the block from `first` to `last`, as the face runs it.
template <class Visit>
void forEachRun(const VertexElement& block, int first, int last, Visit visit) {
    for (int face = first; face < last; ++face) {
        if (block.isDeleted(face)) continue;
        std::array<std::uint32_t, 3> ends{};
        for (int k = 0; k < 3; ++k) ends[k] = VertexElement::positionOf(block.indices[3 * face + k]);
        for (int k = 0; k < 3; ++k) visit(ends[k], ends[(k + 1) % 3]);
    }
}

template <class Visit>
void forEachRun(const VertexElement& block, Visit visit) {
    forEachRun(block, 0, block.faceCount(), visit);
}

/// A hash that scatters neighbouring numbers over all 64 bits.
std::uint64_t scattered(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

/// Whether every edge is run as often one way as the other. Each run adds a value that running the edge the other way
/// takes off again, so a closed mesh adds up to 0 exactly; an open one could add up to 0 as well only by a coincidence
/// of 64-bit hashes. One pass over the faces, with no table; the sums of ranges of faces add up in any order.
bool isBalanced(const VertexElement& block) {
    const auto faces = static_cast<std::size_t>(block.faceCount());
    std::vector<std::uint64_t> sums((faces + kFacesPerRange - 1) / kFacesPerRange);
    qel::parallelRanges(faces, kFacesPerRange, [&](std::size_t first, std::size_t last) {
        std::uint64_t sum = 0;
        forEachRun(block, static_cast<int>(first), static_cast<int>(last), [&](std::uint64_t from, std::uint64_t to) {
            sum += scattered(from << 32 | to) - scattered(to << 32 | from);
        });
        sums[first / kFacesPerRange] = sum;
    });
    return std::accumulate(sums.begin(), sums.end(), std::uint64_t{0}) == 0;
}

/// For a block, whose equal corners share their vertex already: each edge is filed under its lower vertex, with its
/// higher vertex and the way it is run in the lowest bit, so that each vertex's short run tells its edges.
std::size_t openEdgesOfBlock(const VertexElement& block) {
    if (isBalanced(block)) return 0;
    const std::size_t vertexCount = block.vertices.size();
    std::vector<std::uint32_t> runAt(vertexCount + 1);
    forEachRun(block, [&](std::uint32_t from, std::uint32_t to) {
        if (from != to) ++runAt[std::min(from, to)];
    });
    std::partial_sum(runAt.begin(), runAt.end(), runAt.begin());
    std::vector<std::uint32_t> filed(runAt.back());
    forEachRun(block, [&](std::uint32_t from, std::uint32_t to) {
        if (from != to)
            filed[--runAt[std::min(from, to)]] = std::max(from, to) << 1 | static_cast<std::uint32_t>(from < to);
    });

    std::size_t open = 0;
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        const std::span run = std::span(filed).subspan(runAt[vertex], runAt[vertex + 1] - runAt[vertex]);
        std::ranges::sort(run);
        for (std::size_t first = 0; first < run.size();) {
            std::size_t end = first;
            int balance = 0;
            for (; end < run.size() && run[end] >> 1 == run[first] >> 1; ++end) balance += (run[end] & 1) ? 1 : -1;
            open += balance != 0;
            first = end;
        }
    }
    return open;
}

}  // namespace

std::size_t countOpenEdges(const VertexElements& mesh) {
    if (mesh.size() == 1) return openEdgesOfBlock(*mesh.elements().front());
    // Blocks share no vertices, so their corners are welded first.
    std::vector<FVector3D> corners;
    corners.reserve(3 * mesh.triangleSize());
    for (const auto& block : mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            if (block->isDeleted(face)) continue;
            const std::array<FVector3D, 3> triangle = block->corners(face);
            corners.insert(corners.end(), triangle.begin(), triangle.end());
        }
    }
    return seam::EdgeBalance(seam::weld(corners)).openEdges().size();
}
