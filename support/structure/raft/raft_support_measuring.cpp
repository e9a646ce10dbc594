// Reads the values that a raft was built with back from its triangles.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/polygon/paths_containment.h"
#include "geometry/triangulation/delaunay_triangulate.h"
#include "slicing/contour/xy_path.h"
#include "support/structure/raft/raft_support.h"

namespace {

constexpr float kTolerance = 0.002f;  // mm

using Triangle = std::array<FVector3D, 3>;

struct ZRange {
    float low = 0;
    float high = 0;
};

std::vector<Triangle> trianglesOf(const VertexElements& mesh) {
    std::vector<Triangle> triangles;
    for (const auto& block : mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) triangles.push_back(block->corners(face));
    }
    return triangles;
}

ZRange zRangeOf(const Triangle& t) { return {std::min({t[0].z, t[1].z, t[2].z}), std::max({t[0].z, t[1].z, t[2].z})}; }

/// The underside and the floor of the plate: the two horizontal levels with the most area.
std::optional<ZRange> findPlate(const std::vector<Triangle>& triangles) {
    struct Level {
        float z = 0;
        double area = -1;
    };
    std::vector<Level> levels;
    for (const auto& [a, b, c] : triangles) {
        if (a.z != b.z || a.z != c.z) continue;
        auto level = std::ranges::find(levels, a.z, &Level::z);
        if (level == levels.end()) level = levels.insert(level, {a.z, 0});
        level->area += std::abs(FVector2D::crossProduct(FVector2D(b - a), FVector2D(c - a)));
    }

    Level first;
    Level second;
    for (const Level& level : levels) {
        Level& smaller = first.area < second.area ? first : second;
        if (level.area > smaller.area) smaller = level;
    }
    if (first.area <= 0 || second.area <= 0) return std::nullopt;
    return ZRange{std::min(first.z, second.z), std::max(first.z, second.z)};
}

float areaRatioOf(BoundBox2D raftBox, const BoundBox2D& reference) {
    constexpr float kLeastExtent = 0.01f;  // mm
    if (raftBox.isEmpty()) return 0;
    raftBox.combine(reference);
    const FVector2D base = componentMax(reference.size(), {kLeastExtent, kLeastExtent});
    return 100 * std::max(raftBox.size().x / base.x, raftBox.size().y / base.y);
}

/// The median slope of the faces beside the plate, in degrees. Grows `underside` by the plate's lower face.
float measureTray(const std::vector<Triangle>& triangles, ZRange plate, BoundBox2D& underside) {
    std::vector<double> slopes;
    for (const Triangle& t : triangles) {
        const ZRange span = zRangeOf(t);
        if (span.high - span.low < kTolerance) {
            if (std::abs(span.low - plate.low) >= kTolerance) continue;
            for (const FVector3D& corner : t) underside.combine(corner);
        } else if (span.low <= plate.high && span.high >= plate.low) {
            slopes.push_back(
                std::acos(std::clamp<double>(std::abs(FVector3D::normal(t[0], t[1], t[2]).z), 0.01, 0.99)));
        }
    }
    if (slopes.empty()) return 90;
    std::ranges::sort(slopes);
    return static_cast<float>(qel::radiansToDegrees(slopes[slopes.size() / 2]));
}

/// The holes at height `z` that have `pointCount` points. Grows `walls` by every face at that height.
XYPath::Paths findHoles(const VertexElements& mesh, float z, std::size_t pointCount, BoundBox2D& walls) {
    XYPath::Segments segments;
    FVector3D corners[3];
    const auto buckets = mesh.newPreProcessSlice(/*axis=*/2, /*height=*/0.01);
    for (const auto faces = buckets->begin(); faces->getSliceVertexNormaFlagTravel(z, corners, nullptr, nullptr);) {
        for (const FVector3D& corner : corners) walls.combine(corner);
        XYPath::triSlice(corners, z, segments);
    }
    XYPath::Paths paths;
    if (!segments.empty()) XYPath::segsToPath(segments, paths, {}, /*joinOpen=*/true);

    PathsContainment nesting;
    nesting.determineContainment(paths, /*keep=*/true, /*useGiven=*/false, {});
    XYPath::Paths holes;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (nesting.parent[i] != static_cast<int>(i) && paths[i].size() == pointCount)
            holes.push_back(std::move(paths[i]));
    }
    return holes;
}

FVector2D meanOf(const std::vector<FVector2D>& points) {
    FVector2D sum;
    for (const FVector2D& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

/// The distance between neighbouring holes of one row, or 0.
float holePitch(const XYPath::Paths& holes) {
    constexpr float kGridPerMm = 200;
    constexpr std::size_t kSamples = 3;
    if (holes.size() <= 2) return 0;

    std::vector<FVector2D> centres;
    for (const auto& hole : holes) centres.push_back(meanOf(hole));
    DelaunayTriangulate delaunay(kGridPerMm);
    std::vector<int> pointOfCentre;
    delaunay.triangulate(centres, pointOfCentre);
    std::vector<FVector2D> corners;
    delaunay.getResultTris(corners);

    std::vector<float> pitches;
    for (std::size_t first = 0; first < corners.size() && pitches.size() < kSamples; first += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const FVector2D edge = corners[first + (k + 1) % 3] - corners[first + k];
            if (std::abs(edge.y) >= kTolerance) continue;
            pitches.push_back(std::abs(edge.x));
            break;
        }
    }
    return pitches.empty() ? 0 : std::ranges::min(pitches);
}

}  // namespace

void RaftSupport::updateInfo(const BoundBox2D& reference) {
    updateInfo();
    const ShapeCode shape = getShape();
    const std::vector<Triangle> triangles = trianglesOf(mesh);

    FVector3D min;
    FVector3D max;
    if (!triangles.empty()) mesh.calculateModelSize(min, max);
    const ZRange plate = findPlate(triangles).value_or(ZRange{min.z, max.z});
    height = max.z - min.z;
    thickness = plate.high - plate.low;
    angle = gridPolyLen = gridWidth = 0;

    BoundBox2D raftBox;
    if (shape == ShapeCode::SkateRaft) {
        angle = measureTray(triangles, plate, raftBox);
    } else if (shape == ShapeCode::CrossGridRaft || shape == ShapeCode::HexagonalGridRaft) {
        // A wall of two triangles is cut at its end and in its middle, and a path repeats its first point.
        const std::size_t sides = shape == ShapeCode::CrossGridRaft ? 4 : 6;
        const XYPath::Paths holes = findHoles(mesh, (plate.low + plate.high) / 2, 2 * sides + 1, raftBox);
        if (!holes.empty()) gridPolyLen = 2 * holes[0][0].distanceToPoint(holes[0][1]);
        gridWidth = holePitch(holes);
    }
    areaRatio = areaRatioOf(raftBox, reference);
}
