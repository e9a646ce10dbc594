// How the Delaunay triangulation scales from 20,000 to 200,000 points; ten times the points may take twenty times as
// long.

#include <cmath>
#include <random>

#include "bench/report.h"
#include "geometry/triangulation/delaunay_triangulate.h"
#include "tests/kit/polygons.h"

namespace {

kit::GridRing scattered(int count) {
    std::mt19937 random(1);
    std::uniform_int_distribution coordinate(-100'000, 100'000);
    kit::GridRing points(count);
    for (PairInt& p : points) p = {coordinate(random), coordinate(random)};
    return points;
}

kit::GridRing rowByRow(int count) {
    const int side = static_cast<int>(std::sqrt(count));
    kit::GridRing points;
    for (int i = 0; i < count; ++i) points.emplace_back(i % side * 100, i / side * 100);
    return points;
}

kit::GridRing alongACircle(int count) { return kit::regularPolygon(count, {0, 0}, 1'000'000); }

double secondsToTriangulate(const kit::GridRing& points) {
    const auto triangulate = [&] {
        DelaunayTriangulate delaunay(1);
        int index = 0;
        for (const PairInt& p : points) delaunay.addPnt(p, index);
        delaunay.triangulate();
    };
    return bench::seconds(triangulate, /*runs=*/3);
}

void measure(const std::string& layout, kit::GridRing (*make)(int)) {
    const double few = secondsToTriangulate(make(20'000));
    const double many = secondsToTriangulate(make(200'000));
    bench::reportTime("Delaunay, 200,000 points " + layout, many);
    bench::reportFigure("  against 20,000 (at most 20)", many / few, "times");
}

}  // namespace

int main() {
    measure("scattered", scattered);
    measure("row by row", rowByRow);
    measure("along a circle", alongACircle);
}
