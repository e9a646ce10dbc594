#include "support/points/island_starts.h"

#include <algorithm>
#include <cfloat>
#include <numeric>

#include "geometry/vexa_math_helper.h"
#include "support/points/surface_index.h"

namespace {

constexpr float kLevel = 0.002f;  // mm; vertices this close in height form a level patch

/// The welded mesh, and the faces round each vertex.
class VertexFans {
public:
    explicit VertexFans(const SurfaceIndex& surface) {
        surface.weldInto(mesh);
        start.resize(mesh.vertices.size() + 2);
        for (const std::uint32_t vertex : mesh.indices) ++start[vertex + 2];
        std::partial_sum(start.begin(), start.end(), start.begin());
        faces.resize(mesh.indices.size());
        for (std::size_t word = 0; word < faces.size(); ++word) {
            faces[start[mesh.indices[word] + 1]++] = static_cast<std::uint32_t>(word / 3);
        }
    }

    std::size_t vertexCount() const { return mesh.vertices.size(); }
    const FVector3D& position(std::uint32_t vertex) const { return mesh.vertices[vertex]; }
    std::span<const std::uint32_t> facesAt(std::uint32_t vertex) const {
        return {faces.data() + start[vertex], faces.data() + start[vertex + 1]};
    }
    std::span<const std::uint32_t, 3> cornersOf(std::uint32_t face) const {
        return std::span<const std::uint32_t, 3>(mesh.indices.data() + 3 * std::size_t{face}, 3);
    }
    /// A strict order, so that every patch has exactly one lowest vertex.
    bool isBelow(std::uint32_t a, std::uint32_t b) const {
        return std::tie(position(a).z, a) < std::tie(position(b).z, b);
    }

private:
    VertexElement mesh;
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> faces;
};

/// The vertices that are below all their neighbours, lowest first.
std::vector<std::uint32_t> localMinima(const VertexFans& fans) {
    std::vector<std::uint32_t> minima;
    for (std::uint32_t vertex = 0; vertex < fans.vertexCount(); ++vertex) {
        const auto leadsDown = [&](std::uint32_t face) {
            return std::ranges::any_of(fans.cornersOf(face), [&](auto corner) { return fans.isBelow(corner, vertex); });
        };
        if (std::ranges::none_of(fans.facesAt(vertex), leadsDown)) minima.push_back(vertex);
    }
    std::ranges::sort(minima, [&fans](auto a, auto b) { return fans.isBelow(a, b); });
    return minima;
}

/// Floods the patches round minima, which must come lowest first. No vertex is flooded twice.
class PatchFlood {
public:
    explicit PatchFlood(const VertexFans& mesh) : fans(mesh), floodedFrom(mesh.vertexCount(), kDry) {}

    /// The vertices that are level with `minimum` and joined to it; empty when they lead on to a lower place.
    std::vector<std::uint32_t> patchOf(std::uint32_t minimum) {
        if (floodedFrom[minimum] != kDry) return {};
        std::vector<std::uint32_t> patch{minimum};
        floodedFrom[minimum] = minimum;
        for (std::size_t next = 0; next < patch.size(); ++next) {
            for (const std::uint32_t face : fans.facesAt(patch[next])) {
                for (const std::uint32_t vertex : fans.cornersOf(face)) {
                    if (floodedFrom[vertex] == minimum) continue;
                    if (fans.position(vertex).z > fans.position(minimum).z + kLevel) continue;
                    if (floodedFrom[vertex] != kDry || fans.isBelow(vertex, minimum)) return {};
                    floodedFrom[vertex] = minimum;
                    patch.push_back(vertex);
                }
            }
        }
        return patch;
    }

private:
    static constexpr std::uint32_t kDry = UINT32_MAX;

    const VertexFans& fans;
    std::vector<std::uint32_t> floodedFrom;
};

/// The place of a patch that is nearest to the middle of its box: on a face if it has any, else on an edge.
FVector3D middleOf(const std::vector<std::uint32_t>& patch, const VertexFans& fans, const SurfaceIndex& surface) {
    BoundBox box;
    for (const std::uint32_t vertex : patch) box.combine(fans.position(vertex));
    const FVector3D middle = box.center();
    const auto isLevel = [&box](const FVector3D& corner) { return corner.z <= box.max.z; };

    FVector3D best = fans.position(patch.front());
    std::pair<bool, float> bestRank{true, FLT_MAX};
    const auto consider = [&](const FVector3D& place, bool onEdge) {
        if (const std::pair rank(onEdge, place.distanceToPoint(middle)); rank < bestRank) {
            bestRank = rank;
            best = place;
        }
    };
    for (const std::uint32_t vertex : patch) {
        for (const std::uint32_t number : fans.facesAt(vertex)) {
            const SurfaceIndex::Face& face = surface.faces()[number];
            FVector3D nearest;
            if (std::ranges::all_of(face.corners, isLevel)) {
                // The nearest point of a face beside the middle is on the patch's rim, where a tip holds badly.
                const bool holdsMiddle =
                    VexaMathHelper::pntDistTri(middle, face.corners.data(), face.normal(), nearest) <= kLevel;
                consider(holdsMiddle ? nearest : (face.corners[0] + face.corners[1] + face.corners[2]) / 3, false);
                continue;
            }
            for (const FVector3D& corner : face.corners) {
                if (!isLevel(corner) || corner == fans.position(vertex)) continue;
                VexaMathHelper::nearestPntOnSeg(middle, fans.position(vertex), corner, nearest);
                consider(nearest, /*onEdge=*/true);
            }
        }
    }
    return best;
}

}  // namespace

std::vector<FVector3D> findIslandStarts(const SurfaceIndex& surface) {
    const VertexFans fans(surface);
    PatchFlood flood(fans);
    std::vector<FVector3D> starts;
    for (const std::uint32_t minimum : localMinima(fans)) {
        const std::vector<std::uint32_t> patch = flood.patchOf(minimum);
        if (patch.empty()) continue;
        // Material underneath makes it the bottom of a dent, or of a shell that rests in another.
        const auto restsOnMaterial = [&](const FVector3D& place) {
            return surface.encloses({place.x, place.y, fans.position(minimum).z - kLevel});
        };
        if (std::ranges::any_of(patch, restsOnMaterial, [&fans](auto vertex) { return fans.position(vertex); }))
            continue;
        if (const FVector3D start = middleOf(patch, fans, surface); !restsOnMaterial(start)) starts.push_back(start);
    }
    return starts;
}
