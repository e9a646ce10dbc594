#include "support/structure/raft/raft_plates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "foundation/numeric_cast.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "support/structure/raft/raft_support.h"

namespace {

constexpr double kGridPerMm = 1000;    // of the triangulation
constexpr float kNarrowestBar = 0.1f;  // mm
constexpr float kSmallestHole = 0.2f;  // mm; smaller ones would close in printing, so the plate stays solid
// Twice what a plate of 220 x 125 mm holds at the finest grid; more would exhaust the memory, not fit a printer.
constexpr double kMostHoles = 600'000;

using Path = std::vector<FVector2D>;

BoundBox2D boxOf(const ConvexRing& ring) { return BoundBox2D(Path(ring.begin(), ring.end())); }

/// The first path is the outline, the others are holes in it.
std::vector<FVector3D> extrude(const std::vector<Path>& paths, float bottom, float top) {
    Triangulate plane(kGridPerMm, /*alternativeMode=*/false);
    plane.triangulatePathsStrict(paths, /*rebuild=*/true);
    std::vector<int> ids;
    Path pnts;
    plane.getTrisByType(ids, TriangulateTri::kSolid);
    plane.getTrisByType(pnts, TriangulateTri::kSolid);

    const auto next = [](std::size_t i) { return i % 3 == 2 ? i - 2 : i + 1; };
    std::unordered_set<std::uint64_t> edges;
    for (std::size_t i = 0; i < ids.size(); ++i) edges.insert(VexaMathHelper::edgeKey2(ids[i], ids[next(i)]));

    std::vector<FVector3D> corners;
    for (std::size_t i = 0; i < ids.size(); i += 3) {
        corners.insert(corners.end(), {{pnts[i], top}, {pnts[i + 1], top}, {pnts[i + 2], top}});
        corners.insert(corners.end(), {{pnts[i], bottom}, {pnts[i + 2], bottom}, {pnts[i + 1], bottom}});
    }
    // Walls go on the edges that have a triangle on one side only, so they meet the caps however those were rounded.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (edges.contains(VexaMathHelper::edgeKey2(ids[next(i)], ids[i]))) continue;
        const FVector2D a = pnts[i];
        const FVector2D b = pnts[next(i)];
        corners.insert(corners.end(), {{a, bottom}, {b, bottom}, {b, top}, {a, bottom}, {b, top}, {a, top}});
    }
    return corners;
}

/// Copies of one hole in rows along x.
struct HolePattern {
    ConvexRing hole;  ///< round the origin
    DVector2D pitch;
    double stagger = 0;  ///< of every other row, along x
};

/// `outline` with every hole of the pattern that leaves a border of `bar`. The pattern is centred on its box.
std::vector<FVector3D> gridPlate(const ConvexRing& outline, const HolePattern& pattern, double bar, float ground,
                                 const RaftSupport& plate) {
    constexpr double kSlack = 1e-4;  // mm; lets a hole fit exactly
    std::vector<Path> paths{Path(outline.begin(), outline.end())};
    const ConvexRing room = offsetRing(outline, kSlack - bar);
    if (!room.empty() && plate.gridPolyLen >= kSmallestHole) {
        const BoundBox2D box = boxOf(room);
        const DVector2D travel(box.size() - boxOf(pattern.hole).size());
        const double places =
            (std::floor(travel.x / pattern.pitch.x) + 2) * (std::floor(travel.y / pattern.pitch.y) + 1);
        if (places > kMostHoles) {
            throw std::runtime_error("the raft grid would have " + std::to_string(std::llround(places)) +
                                     " holes, more than " + std::to_string(std::llround(kMostHoles)) +
                                     ": make them larger or the raft smaller");
        }
        const int columns = truncateTo(std::floor(travel.x / pattern.pitch.x)) + 1;
        const int rows = truncateTo(std::floor(travel.y / pattern.pitch.y)) + 1;
        for (int row = 0; row < rows; ++row) {
            const double y = (row - (rows - 1) / 2.0) * pattern.pitch.y;
            for (int column = -1; column < columns; ++column) {
                const double x = (column - (columns - 1) / 2.0) * pattern.pitch.x + row % 2 * pattern.stagger;
                ConvexRing hole = pattern.hole;
                for (DVector2D& corner : hole) corner += DVector2D(box.center()) + DVector2D(x, y);
                const auto fits = [&](const DVector2D& corner) { return ringContains(room, corner); };
                if (std::ranges::all_of(hole, fits)) paths.emplace_back(hole.rbegin(), hole.rend());
            }
        }
    }
    return extrude(paths, ground, ground + plate.thickness);
}

double barWidthOf(const RaftSupport& plate) { return std::max(kNarrowestBar, plate.gridWidth); }

ConvexRing rectangle(const DVector2D& min, const DVector2D& max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

}  // namespace

std::vector<FVector3D> trayTriangles(const ConvexRing& outline, float ground, const RaftSupport& plate) {
    constexpr float kFlattestWall = 10;  // degrees
    // Even an upright wall leans out this much over the plate's thickness, or the tray would pass for a grid plate.
    constexpr double kLeastLean = 0.02;  // mm
    const double upright = 1 / std::tan(qel::degreesToRadians(double{std::clamp(plate.angle, kFlattestWall, 90.0f)}));
    const double lean = std::max(upright, kLeastLean / plate.thickness);
    const auto outside = [&](float height) { return offsetRing(outline, height * lean); };
    const auto inside = [&](float height) { return offsetRing(outline, height * lean - plate.thickness); };

    const ConvexRing floor = inside(plate.thickness);
    const bool hasRim = plate.height > plate.thickness && !floor.empty();
    const float height = hasRim ? plate.height : plate.thickness;
    const float brimZ = ground + height;
    const ConvexRing brim = outside(height);

    std::vector<FVector3D> corners;
    appendCap(outline, ground, /*facingUp=*/false, corners);
    appendBand(outline, ground, brim, brimZ, corners);
    if (!hasRim) {
        appendCap(brim, brimZ, /*facingUp=*/true, corners);
        return corners;
    }
    const ConvexRing mouth = inside(height);
    const float floorZ = ground + plate.thickness;
    appendBand(brim, brimZ, mouth, brimZ, corners);
    appendBand(mouth, brimZ, floor, floorZ, corners);
    appendCap(floor, floorZ, /*facingUp=*/true, corners);
    return corners;
}

std::vector<FVector3D> crossGridTriangles(const ConvexRing& outline, float ground, const RaftSupport& plate) {
    const BoundBox2D box = boxOf(outline);
    const double bar = barWidthOf(plate);
    const DVector2D half = DVector2D(plate.gridPolyLen, plate.gridPolyLen) / 2;
    const double pitch = plate.gridPolyLen + bar;
    return gridPlate(rectangle(DVector2D(box.min), DVector2D(box.max)), {rectangle(-half, half), {pitch, pitch}}, bar,
                     ground, plate);
}

std::vector<FVector3D> hexagonalGridTriangles(const ConvexRing& outline, float ground, const RaftSupport& plate) {
    constexpr double kCos30 = std::numbers::sqrt3 / 2;
    const double bar = barWidthOf(plate);
    const double side = plate.gridPolyLen;
    const double flat = side * kCos30;
    const ConvexRing hexagon{{0, -side}, {flat, -side / 2}, {flat, side / 2},
                             {0, side},  {-flat, side / 2}, {-flat, -side / 2}};
    const double pitch = 2 * flat + bar;
    return gridPlate(outline, {hexagon, {pitch, pitch * kCos30}, pitch / 2}, bar, ground, plate);
}
