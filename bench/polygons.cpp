// The union as the slicer uses it, and the constrained triangulation as the hollowing does, for each input point.

#include "tests/kit/polygons.h"

#include "bench/report.h"
#include "geometry/polygon/path_bool_op.h"

namespace {

using kit::GridRings;

template <class Work>
void reportPerPoint(const std::string& what, const GridRings& rings, Work work) {
    double points = 0;
    for (const kit::GridRing& ring : rings) points += static_cast<double>(ring.size());
    bench::reportFigure(what, bench::seconds(work, /*runs=*/20) * 1e9 / points, "ns a point");
}

void measureUnion(const std::string& what, const GridRings& rings) {
    PathBoolOp engine(500, false);
    reportPerPoint("Union, " + what, rings,
                   [&] { engine.unionOpInt_slice(rings, PathBoolOpRetainMethod::All, /*filter=*/false, 0, 0); });
}

GridRings discs(int perSide, int pitch) {
    GridRings rings;
    for (int i = 0; i < perSide * perSide; ++i)
        rings.push_back(kit::regularPolygon(24, PairInt(i % perSide, i / perSide) * pitch, 300));
    return rings;
}

}  // namespace

int main() {
    std::mt19937 random(1);
    const GridRings contour = {kit::randomStar(random, 5000, {0, 0}, 20'000, 20'030),
                               kit::reversedRing(kit::randomStar(random, 2000, {0, 0}, 9000, 9030))};
    measureUnion("a contour with a hole", contour);
    measureUnion("two contours that cross", {contour[0], kit::randomStar(random, 5000, {9000, 0}, 20'000, 20'030)});
    measureUnion("1,600 discs apart", discs(40, 1000));
    measureUnion("1,600 discs that overlap", discs(40, 500));

    Triangulate triangulator(1, false);
    const kit::FloatRings floats = kit::toFloatRings(contour);
    reportPerPoint("Constrained triangulation, a contour with a hole", contour,
                   [&] { triangulator.triangulatePathsStrict(floats, /*rebuild=*/true); });
}
