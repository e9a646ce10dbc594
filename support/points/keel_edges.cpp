#include "support/points/keel_edges.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "driver/parallel_for.h"
#include "support/points/surface_index.h"

namespace {

constexpr std::size_t kFacesPerTask = 4096;

/// A side of a face: the edge from its corner `corner` to the next.
struct FaceSide {
    std::uint64_t key;  // the same for both sides of an edge, whichever way round
    std::uint32_t face;
    std::uint32_t corner;
};

std::uint64_t edgeKey(const FVector3D& a, const FVector3D& b) {
    const auto hashOf = [](const FVector3D& p) {
        // Adding zero turns -0 into 0: corners compare as equal bits.
        const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value + 0.0f)}; };
        std::uint64_t h =
            bits(p.x) * 0x9E3779B97F4A7C15ull ^ bits(p.y) * 0xC2B2AE3D27D4EB4Full ^ bits(p.z) * 0x165667B19E3779F9ull;
        return h ^ (h >> 29);
    };
    const std::uint64_t one = hashOf(a), other = hashOf(b);
    return (std::min(one, other) * 0xD6E8FEB86659FD93ull) ^ std::max(one, other);
}

/// The sides in groups of equal keys, by a counting sort on the key's low bits; `start` gets each bucket's first.
void groupByKey(std::vector<FaceSide>& sides, std::vector<std::uint32_t>& start) {
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(sides.size(), 1));
    start.assign(buckets + 1, 0);
    for (const FaceSide& side : sides) ++start[(side.key & (buckets - 1)) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<FaceSide> grouped(sides.size());
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (const FaceSide& side : sides) grouped[next[side.key & (buckets - 1)]++] = side;
    sides.swap(grouped);
}

/// The sides, as bits 0 to 2, along which a face may flank a keel: the face looks down and falls away from the side
/// across it, and rises from it, and the side runs level enough. Without a square root: this sees every face.
std::uint8_t flankingSides(const SurfaceIndex::Face& face) {
    const auto& corners = face.corners;
    const FVector3D normal = FVector3D::crossProduct(corners[1] - corners[0], corners[2] - corners[0]);
    const float normalSquared = normal.lengthSquared();
    const float rise = kKeelRise * kKeelRise;
    if (!(normal.z < 0) || normal.x * normal.x + normal.y * normal.y <= rise * normalSquared) return 0;
    std::uint8_t sides = 0;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const FVector3D run = corners[(corner + 1) % 3] - corners[corner];
        const FVector3D inward = corners[(corner + 2) % 3] - corners[corner];
        const float runSquared = run.lengthSquared();
        const float levelSquared = run.x * run.x + run.y * run.y;
        const float across = run.x * normal.y - run.y * normal.x;
        if (levelSquared >= rise * runSquared && across * across > rise * levelSquared * normalSquared &&
            inward.z * runSquared - run.z * FVector3D::dotProduct(inward, run) > 0) {
            sides |= static_cast<std::uint8_t>(1u << corner);
        }
    }
    return sides;
}

}  // namespace

std::vector<KeelEdge> findKeelEdges(const SurfaceIndex& surface) {
    const auto& faces = surface.faces();
    std::vector<std::uint8_t> flanks(faces.size());
    const std::size_t batches = faces.size() / kFacesPerTask + 1;
    std::vector<std::uint32_t> first(batches + 1);
    qel::parallelFor(batches, [&](std::size_t batch) {
        for (std::size_t i = batch * kFacesPerTask; i < std::min((batch + 1) * kFacesPerTask, faces.size()); ++i) {
            flanks[i] = flankingSides(faces[i]);
            first[batch + 1] += static_cast<std::uint32_t>(std::popcount(flanks[i]));
        }
    });
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::vector<FaceSide> sides(first.back());
    qel::parallelFor(batches, [&](std::size_t batch) {
        std::uint32_t next = first[batch];
        for (std::size_t i = batch * kFacesPerTask; i < std::min((batch + 1) * kFacesPerTask, faces.size()); ++i) {
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                if (!(flanks[i] & (1u << corner))) continue;
                const auto& corners = faces[i].corners;
                sides[next++] = {edgeKey(corners[corner], corners[(corner + 1) % 3]), static_cast<std::uint32_t>(i),
                                 corner};
            }
        }
    });
    std::vector<std::uint32_t> start;
    groupByKey(sides, start);

    std::vector<KeelEdge> keels;
    const auto addIfKeel = [&](const FaceSide& side, const FaceSide& opposite) {
        const SurfaceIndex::Face& one = faces[side.face];
        const SurfaceIndex::Face& other = faces[opposite.face];
        const FVector3D& from = one.corners[side.corner];
        const FVector3D& to = one.corners[(side.corner + 1) % 3];
        if (other.corners[opposite.corner] != to || other.corners[(opposite.corner + 1) % 3] != from) return;
        // The two faces fall away from the edge to either side, and the edge is the lowest place across them.
        const FVector3D oneNormal = one.normal(), otherNormal = other.normal();
        const FVector3D run = (to - from).normalized();
        FVector2D across = FVector2D(-run.y, run.x).normalized();
        if (FVector2D::dotProduct(across, FVector2D(oneNormal)) < 0) across = -across;
        if (FVector2D::dotProduct(across, FVector2D(oneNormal)) <= kKeelRise ||
            FVector2D::dotProduct(across, FVector2D(otherNormal)) >= -kKeelRise) {
            return;
        }
        if (FVector3D::dotProduct(oneNormal, other.corners[(opposite.corner + 2) % 3] - from) >= 0) return;
        keels.push_back({from, to, FVector2D(run).length(), std::max(-oneNormal.z, -otherNormal.z)});
    };
    for (std::size_t bucket = 0; bucket + 1 < start.size(); ++bucket) {
        for (std::uint32_t i = start[bucket]; i < start[bucket + 1]; ++i) {
            // An edge of two faces, not of more.
            std::uint32_t same = 0, match = 0;
            for (std::uint32_t j = start[bucket]; j < start[bucket + 1]; ++j) {
                if (j != i && sides[j].key == sides[i].key) ++same, match = j;
            }
            if (same == 1 && match > i) addIfKeel(sides[i], sides[match]);
        }
    }
    return keels;
}
