// Square pillars along the three axes of the grid, cut to the cavity.

#include <algorithm>

#include "geometry/vexa_math_helper.h"
#include "hollow/lattice/fill_inner_cross.h"

namespace {

constexpr int kFirstLevel = 2;  // the z cell of the lowest pillars along x and y

/// The two other axes, in the order in which tables and maps are indexed.
constexpr int kAcross[3][2] = {{1, 2}, {0, 2}, {0, 1}};

/// The corners of a box's start cap, counter-clockwise from outside: 1 for the high side of each axis across.
constexpr int kCapCorners[3][4][2] = {
    {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}};

constexpr FVector3D kSideNormals[3][4] = {{{0, 0, 1}, {0, 1, 0}, {0, 0, -1}, {0, -1, 0}},
                                          {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}},
                                          {{0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}}};

}  // namespace

void FillInnerCross::fill(Grid* cavityGrid, IntervalTable& alongX, IntervalTable& alongY, IntervalTable& alongZ,
                          std::vector<DigEmptyTri>& out) {
    triTag = 0;
    grid = cavityGrid;
    intervalsX = &alongX;
    intervalsY = &alongY;
    intervalsZ = &alongZ;
    const float percent = density >= 1 ? std::min(density, 100.0f) : 1;
    pillarPitch = truncateTo(100 / percent + 100 / percent);

    const int period = pillarPitch + pillarThick;
    const auto onPillar = [&](int axis, int cell) {
        const int fromFirst = axis == 2 ? cell - kFirstLevel : cell;
        return fromFirst >= 0 && fromFirst % period < pillarThick;
    };
    const int counts[3] = {grid->nx, grid->ny, grid->nz};
    IntervalTable* const tables[3] = {intervalsX, intervalsY, intervalsZ};
    for (int axis = 0; axis < 3; ++axis) {
        const auto [u, v] = kAcross[axis];
        for (int i = 0; i < counts[u]; ++i) {
            if (!onPillar(u, i)) continue;
            for (int j = 0; j < counts[v]; ++j) {
                if (onPillar(v, j)) fillOneColumnInnerOutline_(axis, i, j, (*tables[axis])[i][j], out);
            }
        }
    }
}

void FillInnerCross::fillOneColumnInnerOutline_(int axis, int i, int j, std::vector<FillInnerInterval>& markers,
                                                std::vector<DigEmptyTri>& out) const {
    std::sort(markers.begin(), markers.end());
    std::vector<FillInnerInterval> runs;
    filterOneColumnIntervals(markers, runs);

    const double cell = grid->dx;
    const double inset = insets[axis];
    const auto [u, v] = kAcross[axis];
    // A coordinate is a cell face first, then moved off it, each step rounded in double.
    const auto corner = [&](int face, double reach, const int* high) {
        DVector3D point(grid->origin);
        point[axis] += face * cell;
        point[axis] += reach * cell;
        point[u] += (i + high[0]) * cell;
        point[u] += high[0] ? -inset : inset;
        point[v] += (j + high[1]) * cell;
        point[v] += high[1] ? -inset : inset;
        return FVector3D(point);
    };
    FVector3D forward;
    forward[axis] = 1;

    for (std::size_t run = 0; run + 1 < runs.size(); run += 2) {
        // The faces between the run and its boundary cells.
        const int startFace = runs[run].idx + 1;
        const int endFace = runs[run + 1].idx;
        constexpr int kLowEdge[2] = {0, 0};
        if (!checkSegInSpeCavity_(corner(startFace, -reachIntoWall, kLowEdge),
                                  corner(endFace, reachIntoWall, kLowEdge)))
            continue;

        FVector3D p[4];
        FVector3D q[4];
        for (int k = 0; k < 4; ++k) {
            p[k] = corner(startFace, -reachIntoWall, kCapCorners[axis][k]);
            q[k] = corner(endFace, reachIntoWall, kCapCorners[axis][k]);
        }
        genTrisCommon_(p[0], p[1], p[2], p[3], -forward, out);
        genTrisCommon_(q[3], q[2], q[1], q[0], forward, out);
        for (int k = 0; k < 4; ++k)
            genTrisCommon_(p[k], q[k], q[(k + 1) % 4], p[(k + 1) % 4], kSideNormals[axis][k], out);
    }
}

bool FillInnerCross::checkSegInSpeCavity_(const FVector3D& a, const FVector3D& b) const {
    if (speCellKeys.empty()) return true;
    const auto isCavityCell = [&](std::uint64_t key) { return VexaMathHelper::biFindCellIdx(speCellKeys, key) >= 0; };
    std::vector<DVector3D> samples;
    VexaMathHelper::sampleSeg(DVector3D(a), DVector3D(b), speGrid.sampleStep, samples);
    return std::ranges::any_of(samples, [&](const DVector3D& sample) {
        const std::uint64_t key = speGrid.getPntCellIdx_(speRotation.rotatedVector(sample));
        return isCavityCell(key) ||
               std::any_of(speGrid.nbOffsets.begin(), speGrid.nbOffsets.begin() + CellKeyGrid::kFaceNeighbours,
                           [&](std::int64_t offset) { return isCavityCell(key + offset); });
    });
}

void FillInnerCross::genTrisCommon_(const FVector3D& a, const FVector3D& b, const FVector3D& c, const FVector3D& d,
                                    const FVector3D& normal, std::vector<DigEmptyTri>& out) const {
    out.push_back({a, b, c, normal, false, triTag});
    out.push_back({c, d, a, normal, false, triTag});
}
