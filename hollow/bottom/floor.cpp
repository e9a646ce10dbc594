// The floor under an open bottom.

#include "hollow/bottom/floor.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"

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
    const auto onPlate = [&](const PairInt& point) { return FVector3D(fromGrid(point, scale), plate); };
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        mesh.triangle(onPlate(corners[i + 2]), onPlate(corners[i + 1]), onPlate(corners[i]));
    }
}
