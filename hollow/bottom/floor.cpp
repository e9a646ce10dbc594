// The floor under an open bottom.

#include "hollow/bottom/floor.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/solid/turned_faces.h"

namespace {

constexpr int kFinestStep = -20;  // the floor's grid steps are 2^-20 mm or coarser
constexpr int kFloatDigits = 24;  // bits of a float's significand

}  // namespace

double floorScaleOf(const std::vector<std::vector<FVector2D>>& rings) {
    float reach = 1;
    for (const FVector2D& point : rings | std::views::join) {
        reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    }
    int exponent = 0;
    std::frexp(reach, &exponent);  // reach < 2^exponent
    return std::ldexp(1.0, std::min(kFloatDigits - exponent, -kFinestStep));
}

FVector2D onFloorGrid(const FVector2D& point, double scale) { return fromGrid(toGrid(point, scale), scale); }

void appendFloor(VertexElements& mesh, const std::vector<std::vector<FVector2D>>& rings, float plate, double scale) {
    Triangulate floor(scale, false);
    std::vector<PairInt> corners;
    floor.triangulatePathsStrict(rings, /*rebuild=*/true);
    floor.getTrisByType(corners, TriangulateTri::kSolid);

    std::vector<FVector3D> points;
    std::unordered_map<std::uint64_t, int> indexOf;
    const auto indexAt = [&](const PairInt& point) {
        const auto [entry, added] = indexOf.try_emplace(VexaMathHelper::pntKey(point), static_cast<int>(points.size()));
        if (added) points.emplace_back(fromGrid(point, scale), plate);
        return entry->second;
    };
    std::vector<std::array<int, 3>> faces;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        faces.push_back({indexAt(corners[i]), indexAt(corners[i + 1]), indexAt(corners[i + 2])});
    }
    // Points of a ring that lie in line on the wall's grid lie nearly in line on the floor's, and the triangulation
    // may take three of them for a face; placing the model could then turn it over. The rings' sides stay, as the
    // bands stand on them.
    std::unordered_set<std::uint64_t> sides;
    const std::vector<PairInt>& noded = floor.nodedSegments;
    for (std::size_t k = 0; k + 1 < noded.size(); k += 2) {
        const auto from = indexOf.find(VexaMathHelper::pntKey(noded[k]));
        const auto to = indexOf.find(VexaMathHelper::pntKey(noded[k + 1]));
        if (from != indexOf.end() && to != indexOf.end()) {
            sides.insert(VexaMathHelper::edgeKey(from->second, to->second));
        }
    }
    relayTurnedFaces(points, faces, sides, kPlacingDrift);
    for (const auto& [a, b, c] : faces) mesh.triangle(points[c], points[b], points[a]);
}
