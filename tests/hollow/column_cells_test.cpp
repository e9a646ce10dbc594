#include <gmock/gmock.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <span>
#include <string>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/columns/cell_surfaces.h"
#include "hollow/columns/column_tubes.h"
#include "hollow/columns/outline_strip.h"
#include "hollow/lattice/column_prepro.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/support_fixtures.h"

namespace {

using Outline = std::vector<FVector2D>;

Outline circle(float radius, int count, const FVector2D& centre = {}) {
    Outline outline;
    VexaMathHelper::genCircle(radius, count, outline);
    for (FVector2D& point : outline) point += centre;
    return outline;
}

/// Closed at both ends by fans; an outline of the lower end is turned round.
kit::Triangles withLids(kit::Triangles faces, const Outline& lower, const Outline& upper) {
    for (std::size_t k = 2; k < lower.size(); ++k) faces.push_back({{{lower[0], 0}, {lower[k - 1], 0}, {lower[k], 0}}});
    for (std::size_t k = 2; k < upper.size(); ++k) faces.push_back({{{upper[0], 1}, {upper[k], 1}, {upper[k - 1], 1}}});
    return faces;
}

/// The strip between two outlines, with lids, is closed, and no two of its faces cross.
void expectClosedAndUncrossed(const Outline& lower, const Outline& upper, const OutlineStrip::Marks& lowerMarks,
                              const OutlineStrip::Marks& upperMarks) {
    std::vector<DigEmptyTri> tris;
    OutlineStrip(lower, 0, upper, 1, lowerMarks, upperMarks).appendTo(tris);
    const kit::Triangles strip = trianglesOf(tris);
    EXPECT_TRUE(kit::isClosed(withLids(strip, lower, upper)));
    for (std::size_t i = 0; i < strip.size(); ++i) {
        for (std::size_t j = i + 1; j < strip.size(); ++j) {
            EXPECT_FALSE(kit::facesCross(strip[i], strip[j])) << i << " " << j;
        }
    }
}

TaskProbe::Result runColumns(TaskProbe& task, float size = 8, float gap = 1.2f) {
    task.columnPrepass()->init(task.models, size, gap);
    task.run();
    task.columnPrepass()->clear();
    return task.results.at(0);
}

/// The cells of `solid` over an open bottom, with the base cut round their feet.
TaskProbe::Result runOpenColumns(const kit::Triangles& solid, InfillKind kind) {
    TaskProbe task;
    task.add(solid);
    task.infillKind = kind;
    task.bottomMode = BottomMode::Open;
    return runColumns(task);
}

/// The faces of a solid standing on z = 0 but those of its base, which open cells replace.
kit::Triangles withoutBase(kit::Triangles solid) {
    std::erase_if(solid, [](const kit::Triangle& face) { return face[0].z == 0 && face[1].z == 0 && face[2].z == 0; });
    return solid;
}

/// The voxels of a slab that lie inside a closed surface, by the parity of crossings of a vertical ray through each
/// voxel's centre.
struct SlabVoxels {
    FVector2D origin;
    float step;
    int nx, ny, nz;
    float z0;
    std::vector<char> inside = {};

    int index(int i, int j, int k) const { return (k * ny + j) * nx + i; }
};

SlabVoxels voxelise(const kit::Triangles& faces, const BoundBox& box, float z0, float z1, float step) {
    // Centres sit off any round value, so that no ray runs along a vertical wall or through an edge.
    constexpr float kNudge = 0.0137f;
    SlabVoxels slab{{box.min.x + kNudge, box.min.y + kNudge},
                    step,
                    static_cast<int>((box.max.x - box.min.x) / step),
                    static_cast<int>((box.max.y - box.min.y) / step),
                    static_cast<int>((z1 - z0) / step),
                    z0};
    std::vector<std::vector<float>> crossings(static_cast<std::size_t>(slab.nx) * slab.ny);
    for (const kit::Triangle& face : faces) {
        const auto& [a, b, c] = face;
        const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(det) < 1e-12) continue;  // a vertical face meets no vertical ray
        const int i0 = std::max(0, static_cast<int>((std::min({a.x, b.x, c.x}) - slab.origin.x) / step - 1));
        const int j0 = std::max(0, static_cast<int>((std::min({a.y, b.y, c.y}) - slab.origin.y) / step - 1));
        const int i1 = std::min(slab.nx - 1, static_cast<int>((std::max({a.x, b.x, c.x}) - slab.origin.x) / step));
        const int j1 = std::min(slab.ny - 1, static_cast<int>((std::max({a.y, b.y, c.y}) - slab.origin.y) / step));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                const double x = slab.origin.x + (i + 0.5) * step, y = slab.origin.y + (j + 0.5) * step;
                const double u = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / det;
                const double v = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / det;
                if (u < 0 || v < 0 || u + v > 1) continue;
                crossings[j * slab.nx + i].push_back(static_cast<float>(a.z + u * (b.z - a.z) + v * (c.z - a.z)));
            }
        }
    }
    slab.inside.assign(static_cast<std::size_t>(slab.nx) * slab.ny * slab.nz, 0);
    for (int j = 0; j < slab.ny; ++j) {
        for (int i = 0; i < slab.nx; ++i) {
            const std::vector<float>& column = crossings[j * slab.nx + i];
            for (int k = 0; k < slab.nz; ++k) {
                const float z = z0 + (k + 0.5f) * step;
                slab.inside[slab.index(i, j, k)] =
                    static_cast<char>(std::ranges::count_if(column, [z](float c) { return c < z; }) % 2);
            }
        }
    }
    return slab;
}

/// The width along x and y of every set of inside voxels that meet face to face.
std::vector<FVector2D> floodWidths(const SlabVoxels& slab) {
    std::vector<FVector2D> widths;
    std::vector<char> seen(slab.inside.size(), 0);
    for (int start = 0; start < std::ssize(slab.inside); ++start) {
        if (!slab.inside[start] || seen[start]) continue;
        int lowX = slab.nx, highX = -1, lowY = slab.ny, highY = -1;
        std::vector<int> front{start};
        seen[start] = 1;
        while (!front.empty()) {
            const int at = front.back();
            front.pop_back();
            const int i = at % slab.nx, j = at / slab.nx % slab.ny, k = at / (slab.nx * slab.ny);
            lowX = std::min(lowX, i), highX = std::max(highX, i), lowY = std::min(lowY, j), highY = std::max(highY, j);
            const int steps[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
            for (const auto& [di, dj, dk] : steps) {
                const int ni = i + di, nj = j + dj, nk = k + dk;
                if (ni < 0 || nj < 0 || nk < 0 || ni >= slab.nx || nj >= slab.ny || nk >= slab.nz) continue;
                const int next = slab.index(ni, nj, nk);
                if (slab.inside[next] && !seen[next]) seen[next] = 1, front.push_back(next);
            }
        }
        widths.emplace_back((highX - lowX + 1) * slab.step, (highY - lowY + 1) * slab.step);
    }
    return widths;
}

/// The plan of an upright face of a cell: its horizontal extent, and the unit normal towards the cell.
struct CellSide {
    FVector2D a, b, inward;
};

/// Each upright face once, however many layers it spans.
std::vector<CellSide> uprightSides(const kit::Triangles& faces) {
    std::map<std::array<float, 4>, CellSide> sides;
    for (const auto& [p, q, r] : faces) {
        const FVector3D normal = FVector3D::crossProduct(q - p, r - p);
        const float length = normal.length();
        if (length == 0 || std::abs(normal.z) > 1e-3f * length) continue;
        // The two corners farthest apart in plan span the face.
        const FVector2D plan[3] = {FVector2D(p), FVector2D(q), FVector2D(r)};
        std::array<FVector2D, 2> ends{plan[0], plan[1]};
        for (const auto& [i, j] : {std::pair(0, 2), {1, 2}}) {
            if (plan[i].distanceToPoint(plan[j]) > ends[0].distanceToPoint(ends[1])) ends = {plan[i], plan[j]};
        }
        std::ranges::sort(ends, {}, [](const FVector2D& v) { return std::pair(v.x, v.y); });
        sides.try_emplace({ends[0].x, ends[0].y, ends[1].x, ends[1].y},
                          CellSide{ends[0], ends[1], FVector2D(normal.x, normal.y) / length});
    }
    std::vector<CellSide> out;
    out.reserve(sides.size());
    for (const auto& [key, side] : sides) out.push_back(side);
    return out;
}

/// The faces with `point` put into their edge from `a` to `b`, either way round.
kit::Triangles splitEdge(const kit::Triangles& faces, const FVector3D& a, const FVector3D& b, const FVector3D& point) {
    kit::Triangles split;
    for (const kit::Triangle& face : faces) {
        const auto runs = [&](int edge) {
            const FVector3D &from = face[edge], &to = face[(edge + 1) % 3];
            return (from == a && to == b) || (from == b && to == a);
        };
        int edge = 0;
        while (edge < 3 && !runs(edge)) ++edge;
        if (edge == 3) {
            split.push_back(face);
            continue;
        }
        const FVector3D &from = face[edge], &to = face[(edge + 1) % 3], &apex = face[(edge + 2) % 3];
        split.insert(split.end(), {{from, point, apex}, {point, to, apex}});
    }
    return split;
}

/// A box on z = 0 whose every face is divided into `n` by `n` squares, each cut along a diagonal.
kit::Triangles dividedBox(const FVector3D& size, int n) {
    kit::Triangles faces;
    const auto face = [&](const FVector3D& origin, const FVector3D& u, const FVector3D& v) {
        const auto at = [&](int i, int j) {
            return origin + u * (static_cast<float>(i) / n) + v * (static_cast<float>(j) / n);
        };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
                faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    };
    const FVector3D x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    face({}, y, x);
    face(z, x, y);
    face({}, x, z);
    face(y, z, x);
    face({}, z, y);
    face(x, y, z);
    return faces;
}

/// Open cells of `solid`, which stands on z = 0: the base round their feet meets the model's sides without a seam to
/// close, has no face without area, and faces down all over.
void expectBaseLaidOnTheRim(const kit::Triangles& solid, InfillKind kind) {
    const TaskProbe::Result result = runOpenColumns(solid, kind);
    ASSERT_EQ(result.code, DigEmptyBase::kHollowed) << result.message;
    const kit::Triangles whole = kit::joined(withoutBase(solid), trianglesOf(result.lattice));
    EXPECT_EQ(kit::openEdgeCount(whole), 0);
    int facingUp = 0;
    for (const kit::Triangle& face : whole) {
        const FVector3D normal = FVector3D::crossProduct(face[1] - face[0], face[2] - face[0]);
        ASSERT_GT(normal.length(), 0);
        if (face[0].z == 0 && face[1].z == 0 && face[2].z == 0 && normal.z >= 0) ++facingUp;
    }
    EXPECT_EQ(facingUp, 0);
}

/// A block 2 `half` x 20 x 10 mm whose underside is flat up to x = `flatTo` and from there rises in one plane to
/// `rise` (mm) at x = `half`, each part of it two triangles, turned by `degrees` about the upright axis.
kit::Triangles blockOnASlope(float half, float flatTo, float rise, double degrees) {
    std::vector<FVector2D> profile = {{-half, 0}, {flatTo, 0}, {half, rise}, {half, 10}, {-half, 10}};  // (x, z)
    if (flatTo == -half) profile.erase(profile.begin());
    const auto at = [](const FVector2D& p, float y) { return FVector3D(p.x, y, p.y); };
    kit::Triangles faces;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const FVector2D &a = profile[k], &b = profile[(k + 1) % profile.size()];
        faces.push_back({at(a, -10), at(b, -10), at(b, 10)});
        faces.push_back({at(a, -10), at(b, 10), at(a, 10)});
        if (k >= 1 && k + 1 < profile.size()) {
            for (const float y : {-10.f, 10.f}) faces.push_back({at(profile[0], y), at(a, y), at(b, y)});
        }
    }
    // Convex: each face looks away from the middle.
    const FVector3D middle(0, 0, 5);
    for (kit::Triangle& face : faces) {
        const FVector3D normal = FVector3D::crossProduct(face[1] - face[0], face[2] - face[0]);
        if (FVector3D::dotProduct(normal, face[0] - middle) < 0) std::swap(face[1], face[2]);
    }
    return kit::rotated(faces, {0, 0, 1}, degrees);
}

/// The faces of a solid but those that face down, which open cells replace with their base.
kit::Triangles withoutUnderside(kit::Triangles solid) {
    std::erase_if(solid, [](const kit::Triangle& face) {
        const DVector3D normal =
            DVector3D::crossProduct(DVector3D(face[1]) - DVector3D(face[0]), DVector3D(face[2]) - DVector3D(face[0]));
        return normal.z < -0.99 * normal.length();
    });
    return solid;
}

/// Two outlines of a cell, with the vertices that stand at the cell's corners.
struct MarkedOutlines {
    const char* name;
    Outline lower, upper;
    std::vector<std::pair<int, int>> lowerCorners, upperCorners;  // vertex, corner
};

void expectEachClosedAndUncrossed(std::span<const MarkedOutlines> cases) {
    for (const MarkedOutlines& c : cases) {
        SCOPED_TRACE(c.name);
        OutlineStrip::Marks lowerMarks(c.lower.size(), HollowHexPaths::kNoCorner);
        OutlineStrip::Marks upperMarks(c.upper.size(), HollowHexPaths::kNoCorner);
        for (const auto& [vertex, corner] : c.lowerCorners) lowerMarks[vertex] = corner;
        for (const auto& [vertex, corner] : c.upperCorners) upperMarks[vertex] = corner;
        expectClosedAndUncrossed(c.lower, c.upper, lowerMarks, upperMarks);
    }
}

}  // namespace

TEST(OutlineStrip, JoinsAnyTwoOutlinesWithoutAGap) {
    const std::pair<Outline, Outline> cases[] = {{circle(2, 4), circle(2, 4)},
                                                 {circle(2, 3), circle(3, 12)},
                                                 {circle(3, 12), circle(2, 3)},
                                                 {circle(0.1f, 5, {1, 0}), circle(9, 3)},
                                                 {circle(0.1f, 9), circle(50, 3, {1, 1})},
                                                 {circle(50, 3, {1, 1}), circle(0.1f, 9)}};
    for (const auto& [lower, upper] : cases) {
        std::vector<DigEmptyTri> tris;
        OutlineStrip(lower, 0, upper, 1).appendTo(tris);
        EXPECT_EQ(tris.size(), lower.size() + upper.size());
        EXPECT_TRUE(kit::isClosed(withLids(trianglesOf(tris), lower, upper)));
    }
}

TEST(OutlineStrip, LaysEachTriangleWithTheCornersInTheOrderOfItsStep) {
    // Worked through the stitch's rules by hand: two equal squares take one quad an edge, the forward and the backward
    // front in turn; a triangle inside a pentagon ends with the pentagon's last edge fanned to where the fronts met.
    // A triangle is written as its three corners, "a2" being vertex 2 of the lower outline and "b2" of the upper.
    const Outline square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Outline triangle = {{0, 0}, {1, 0}, {0, 1}};
    const Outline pentagon = {{3.2f, 0}, {1.13f, 2.85f}, {-2.23f, 1.76f}, {-2.23f, -1.76f}, {1.13f, -2.85f}};
    const std::tuple<const char*, Outline, Outline, std::string> cases[] = {
        {"squares", square, square, "a1a0b0 b1a1b0 b0a0a3 b0a3b3 a2a1b1 b2a2b1 b3a3a2 b3a2b2"},
        {"triangle in a pentagon", triangle, pentagon, "a1b4b0 b4a1a0 b4a0b3 a2a1b0 b1a2b0 b3a0a2 b3a2b2 b1b2a2"},
    };
    for (const auto& [name, lower, upper, expected] : cases) {
        SCOPED_TRACE(name);
        std::vector<DigEmptyTri> tris;
        OutlineStrip(lower, 0, upper, 1).appendTo(tris);
        std::string laid;
        for (const DigEmptyTri& tri : tris) {
            if (!laid.empty()) laid += ' ';
            for (const FVector3D& corner : {tri.pnt0, tri.pnt1, tri.pnt2}) {
                const Outline& outline = corner.z == 0 ? lower : upper;
                const auto vertex = std::ranges::find(outline, FVector2D(corner.x, corner.y)) - outline.begin();
                laid += (corner.z == 0 ? 'a' : 'b') + std::to_string(vertex);
            }
        }
        EXPECT_EQ(laid, expected);
    }
}

TEST(OutlineStrip, GivesUpASideOnlyWhereItsTrianglesFormThatFace) {
    // Both outlines run along the side from (0, 0) to (4, 0). Where the strip passes that side askew, its two triangles
    // there reach to other vertices; a flat face in their place would leave the strip open beside it. The askew pair is
    // a sliver of a hexagonal column over a grooved base, turned and scaled so that the side lies along the x axis.
    const Outline square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Outline notched = {{0, 0}, {4, 0}, {1.517f, 1.931f}, {-3.448f, 6.069f}};
    const Outline triangle = {{0, 0}, {4, 0}, {-3.31f, 5.793f}};
    const kit::Triangles face = {{{{4, 0, 1}, {4, 0, 0}, {0, 0, 0}}}, {{{4, 0, 1}, {0, 0, 0}, {0, 0, 1}}}};
    const auto onSide = [](const kit::Triangle& t) {
        const auto has = [&](const FVector3D& point) { return std::ranges::find(t, point) != t.end(); };
        return std::ranges::any_of(std::array{0.f, 1.f}, [&](float z) { return has({0, 0, z}) && has({4, 0, z}); });
    };
    const std::tuple<const char*, Outline, Outline, bool> cases[] = {
        {"square", square, square, true},
        {"askew", triangle, notched, false},
    };
    for (const auto& [name, lower, upper, fits] : cases) {
        SCOPED_TRACE(name);
        std::vector<DigEmptyTri> whole;
        OutlineStrip(lower, 0, upper, 1).appendTo(whole);
        kit::Triangles flatFace = trianglesOf(whole);
        EXPECT_EQ(std::erase_if(flatFace, onSide), 2u);
        EXPECT_EQ(kit::unpairedRunCount(withLids(kit::joined(flatFace, face), lower, upper)) == 0, fits);

        OutlineStrip strip(lower, 0, upper, 1);
        EXPECT_EQ(strip.removeFace(0, 0), fits);
        std::vector<DigEmptyTri> kept;
        strip.appendTo(kept);
        EXPECT_TRUE(
            kit::isClosed(withLids(fits ? kit::joined(trianglesOf(kept), face) : trianglesOf(kept), lower, upper)));
    }
}

TEST(OutlineStrip, RunsFromEachUprightEdgeOfTheColumnToTheNext) {
    // A hexagonal column of a star-shaped prism's cavity, cut at two layers by the cavity's wall, which bends into it
    // between the column's corners 1 and 5. Stitched once round from where the outlines differ most, the strip passes
    // the corners askew and folds through itself.
    const Outline lower = {{2.86f, 5.845f},  {2.86f, 6.56f},   {2.565f, 6.285f}, {2.1f, 5.855f},
                           {1.64f, 5.425f},  {1.18f, 5},       {-1.175f, 5},     {-1.615f, 5.405f},
                           {-2.86f, 6.565f}, {-2.86f, 5.845f}, {0, 4.19f}};
    const Outline upper = {{2.86f, 5.845f},  {2.86f, 6.565f},  {2.105f, 5.86f},   {1.64f, 5.43f},  {1.18f, 5},
                           {0.235f, 5},      {-0.23f, 4.995f}, {-1.175f, 4.995f}, {-1.65f, 5.44f}, {-2.13f, 5.885f},
                           {-2.61f, 6.325f}, {-2.86f, 6.56f},  {-2.86f, 5.845f},  {0, 4.19f}};
    OutlineStrip::Marks lowerMarks(lower.size(), HollowHexPaths::kNoCorner);
    OutlineStrip::Marks upperMarks(upper.size(), HollowHexPaths::kNoCorner);
    lowerMarks[0] = upperMarks[0] = 1;
    lowerMarks[9] = upperMarks[12] = 5;
    lowerMarks[10] = upperMarks[13] = 0;
    expectClosedAndUncrossed(lower, upper, lowerMarks, upperMarks);
}

TEST(OutlineStrip, LaysNoEdgeAcrossTheBandTwiceWhereOneOutlineWouldBeFannedWholeToOneVertex) {
    // A column cut by the wall over a low cone: the lower piece is a sliver along the wall, the upper one a small piece
    // at the corner (-3.46, 7.19) that both share. Once round from where they differ most, the fronts use up the
    // upper outline while standing on that corner, and every lower edge reaches one upper vertex: two fans that would
    // meet along one edge across the band, run twice each way.
    const Outline lower = {{-0.98f, 8.625f}, {-1.12f, 8.605f},  {-1.41f, 8.56f},  {-1.695f, 8.515f}, {-1.97f, 8.445f},
                           {-2.245f, 8.38f}, {-2.52f, 8.31f},   {-3.06f, 8.12f},  {-3.325f, 8.025f}, {-3.58f, 7.905f},
                           {-3.83f, 7.785f}, {-4.085f, 7.665f}, {-4.18f, 7.605f}, {-3.46f, 7.19f}};
    const Outline upper = {{-3.035f, 7.435f}, {-3.065f, 7.425f}, {-3.305f, 7.31f}, {-3.505f, 7.215f}, {-3.46f, 7.19f}};
    OutlineStrip::Marks lowerMarks(lower.size(), HollowHexPaths::kNoCorner);
    OutlineStrip::Marks upperMarks(upper.size(), HollowHexPaths::kNoCorner);
    lowerMarks.back() = upperMarks.back() = 0;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        std::vector<DigEmptyTri> tris;
        OutlineStrip(lower, 0, upper, 1, marked ? lowerMarks : OutlineStrip::Marks{},
                     marked ? upperMarks : OutlineStrip::Marks{})
            .appendTo(tris);
        EXPECT_EQ(tris.size(), lower.size() + upper.size());
        EXPECT_TRUE(kit::isClosed(withLids(trianglesOf(tris), lower, upper)));
    }
}

TEST(OutlineStrip, StartsFromTheOneUprightEdgeOfTheColumnWhereOnceRoundItWouldBeTwoFans) {
    // A sliver of a column at its corner (3.46, -8.69), on two layers of a leaning cube's cavity. Once round from
    // where they differ most, the fronts use up the lower outline first and the upper one is fanned whole to one of
    // its vertices; moving an edge of those fans makes the strip cross itself.
    const Outline lower = {{3.46f, -8.69f}, {3.405f, -8.72f}, {3.53f, -8.75f}, {3.585f, -8.76f}};
    const Outline upper = {{3.46f, -8.69f}, {3.375f, -8.74f}, {3.64f, -8.795f}};
    const OutlineStrip::Marks lowerMarks = {3, -1, -1, -1};
    const OutlineStrip::Marks upperMarks = {3, -1, -1};
    expectClosedAndUncrossed(lower, upper, lowerMarks, upperMarks);
}

TEST(OutlineStrip, StandsUprightAtThePointsBothOutlinesShareWhereFromElsewhereItWouldFold) {
    // Square columns over an open bottom under a wedge's sloping top, which moves the cut between two layers.
    // "stretch": the upper piece keeps the lower one's cut along the wall below and loses corner 1 to the slope. The
    // neighbours that differ most pair a vertex of the new cut with one of the shared stretch, and from there the
    // fronts lay that stretch askew, fanned to vertices across the band.
    // "foot": a cell's first band, from its foot to a small piece at corner 3, the one point that both share. Once
    // round from where they differ most, the strip passes that corner askew and its fans cross.
    // "beside": a foot over a grooved base whose edge from corner 3 runs just inside the upper piece's. The strip keeps
    // the upright edge at the corner, but fans the upper edges beside it to the corner, through the face of that edge.
    // The stretch along the wall below that both outlines of "stretch" run, point for point.
    const Outline wallBelow = {{-3.64f, -11.91f},  {-3.64f, -13.305f},  {-2.98f, -13.5f}, {-2.185f, -13.73f},
                               {-1.39f, -13.965f}, {-0.595f, -14.195f}, {0.39f, -14.49f}, {0.81f, -14.61f}};
    const auto before = [&wallBelow](Outline points) {
        points.insert(points.end(), wallBelow.begin(), wallBelow.end());
        return points;
    };
    const MarkedOutlines cases[] = {
        {"stretch",
         before({{0.81f, -11.91f}}),
         before({{0.81f, -12.895f}, {0.085f, -12.68f}, {-0.9f, -12.39f}, {-1.89f, -12.1f}, {-2.545f, -11.91f}}),
         {{0, 1}, {1, 2}},
         {{5, 2}}},
        {"foot",
         {{10.655f, 5.055f}, {7.67f, 5.055f}, {7.67f, 0.6f}, {9.35f, 0.6f}},
         {{9.365f, 0.67f},  {9.42f, 0.87f},   {9.54f, 1.27f},  {9.595f, 1.47f},  {9.775f, 2.07f},
          {9.83f, 2.265f},  {9.635f, 2.325f}, {9.44f, 2.38f},  {9.245f, 2.44f},  {9.05f, 2.495f},
          {8.855f, 2.555f}, {8.66f, 2.61f},   {8.46f, 2.67f},  {8.265f, 2.725f}, {8.07f, 2.785f},
          {7.875f, 2.84f},  {7.68f, 2.9f},    {7.67f, 2.905f}, {7.67f, 0.6f},    {9.345f, 0.6f}},
         {{1, 2}, {2, 3}},
         {{18, 3}}},
        {"beside",
         {{-5.195f, -11.69f}, {-6.47f, -12.425f}, {-3.395f, -12.73f}},
         {{-5.195f, -11.69f},
          {-6.465f, -12.42f},
          {-6.24f, -12.445f},
          {-5.91f, -12.475f},
          {-5.575f, -12.51f},
          {-5.245f, -12.54f},
          {-4.915f, -12.575f},
          {-4.58f, -12.605f},
          {-4.25f, -12.64f},
          {-3.92f, -12.67f},
          {-3.585f, -12.705f},
          {-3.41f, -12.72f}},
         {{0, 3}},
         {{0, 3}}},
    };
    expectEachClosedAndUncrossed(cases);
}

TEST(OutlineStrip, NeitherFoldsNorFansWhereTheOutlinesDifferMuchInShape) {
    // Cells whose outline changes shape between two layers of a model's wall, where a march led by distances to
    // vertices across the band goes back and forth and its faces cross.
    // "crescent": a thin piece along a curved wall at corner 0, and a shorter, flatter one above it.
    // "widening": a small piece at corner 3 below a wide one that keeps corners 2 and 4 but not 3.
    // "sliver": a sliver at corner 1 below a wide piece that shares only that corner. Once round from it, the strip
    // is two fans, one from each outline to a single vertex of the other, whose four faces meet on one edge.
    const MarkedOutlines cases[] = {
        {"crescent",
         {{7.5f, 4.52f},
          {7.49f, 4.53f},
          {7.345f, 4.61f},
          {7.195f, 4.68f},
          {6.98f, 4.77f},
          {6.805f, 4.81f},
          {6.63f, 4.855f},
          {6.365f, 4.895f},
          {6.18f, 4.9f},
          {5.99f, 4.91f},
          {5.885f, 4.905f},
          {5.71f, 4.895f},
          {6.925f, 4.19f}},
         {{7.125f, 4.305f}, {6.83f, 4.435f}, {6.545f, 4.52f}, {6.275f, 4.565f}, {6.925f, 4.19f}},
         {{12, 0}},
         {{4, 0}}},
        {"widening",
         {{0, 7.805f}, {-1.73f, 6.805f}, {1.73f, 6.805f}},
         {{2.295f, 6.11f},
          {2.86f, 6.11f},
          {2.86f, 6.15f},
          {0.085f, 7.755f},
          {-0.085f, 7.755f},
          {-2.86f, 6.15f},
          {-2.86f, 6.11f},
          {-2.535f, 6.11f},
          {-2.2f, 6.105f},
          {-1.86f, 6.095f},
          {-1.715f, 6.1f},
          {-1.345f, 6.1f},
          {-0.98f, 6.095f},
          {-0.105f, 6.1f},
          {0.055f, 6.095f},
          {1.51f, 6.095f}},
         {{0, 3}},
         {{2, 2}, {5, 4}}},
        {"sliver",
         {{-47.365f, -1.65f}, {-47.365f, -1.53f}, {-47.4f, -1.63f}, {-47.415f, -1.68f}},
         {{-47.365f, -1.65f},
          {-47.365f, -0.3f},
          {-47.49f, -0.34f},
          {-47.82f, -0.44f},
          {-48.03f, -0.5f},
          {-48.11f, -0.74f},
          {-48.21f, -1.065f},
          {-48.315f, -1.385f},
          {-48.415f, -1.71f},
          {-48.52f, -2.03f},
          {-48.625f, -2.355f},
          {-48.635f, -2.385f}},
         {{0, 1}},
         {{0, 1}}},
    };
    expectEachClosedAndUncrossed(cases);
}

TEST(SideHoles, BandsOfAnyHeightAddUpToOneRoundBore) {
    const std::vector<float> bandings[] = {
        {0, 9}, {0, 6, 9}, {0, 5.5f, 6.5f, 9}, {0, 5.7f, 5.71f, 6.2f, 6.49f, 9}, {5.8f, 6.1f, 6.3f}};
    TaskProbe task;
    task.sideHoleOffset = 1;
    std::vector<DVector2D> ring;
    DigEmptyBase::genCirclePath_(0.5, 4, ring);
    for (const std::vector<float>& levels : bandings) {
        SCOPED_TRACE(testing::PrintToString(levels));
        // The wall's two faces and the bore; with the other four faces of its box, that is a closed solid.
        kit::Triangles wall;
        for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
            const HollowHexSidePart near{{0, 1}, {4, 1}, levels[k], levels[k + 1], k > 0, k + 2 < levels.size()};
            const HollowHexSidePart far{{4, 0}, {0, 0}, near.z0, near.z1, near.openBelow, near.openAbove};
            DigEmptyBase::SideHole hole;
            DigEmptyBase::genLayerSideHolePnts_(near.p0, near.p1, near.z0, near.z1, ring, 0.5, 6, 6, hole);
            std::vector<DigEmptyTri> tris;
            if (!hole.empty()) task.triSidePartWithHole_(near, far, hole, tris);
            kit::Triangles slab = kit::box({0, 0, near.z0}, {4, 1, near.z1});
            if (!hole.empty())
                std::erase_if(slab, [](const auto& face) { return face[0].y == face[1].y && face[1].y == face[2].y; });
            wall = kit::joined(kit::joined(wall, slab), trianglesOf(tris));
        }
        const auto discBelow = [](double z) {
            const double t = std::clamp((z - 6) / 0.5, -1.0, 1.0);
            return 0.25 * (std::asin(t) + t * std::sqrt(1 - t * t));
        };
        const double bore = discBelow(levels.back()) - discBelow(levels.front());
        EXPECT_NEAR(kit::volume(wall), 4 * (levels.back() - levels.front()) - bore, 0.003);
        EXPECT_NEAR(kit::windingNumber(wall, {2, 0.5f, 6.05f}), 0, 1e-4);
        EXPECT_NEAR(kit::windingNumber(wall, {2.6f, 0.5f, 6.05f}), 1, 1e-4);
    }

    DigEmptyBase::SideHole hole;
    DigEmptyBase::genLayerSideHolePnts_({0, 0}, {1, 0}, 0, 9, ring, 0.5, 6, 6, hole);
    EXPECT_TRUE(hole.empty()) << "as wide as its side";
}

TEST(ColumnCells, AnOutlineMayHavePocketsButNotFoldedOnes) {
    TaskProbe task;
    EXPECT_TRUE(task.checkHexPathValid_({{0, 0}, {0, 0}, {300, 0}, {300, 300}, {150, 100}, {0, 300}}));
    EXPECT_FALSE(task.checkHexPathValid_({{0, 0},
                                          {0, 0},
                                          {300, 0},
                                          {300, 300},
                                          {250, 300},
                                          {250, 50},
                                          {150, 40},
                                          {50, 50},
                                          {50, 200},
                                          {200, 200},
                                          {200, 300},
                                          {0, 300}}));
}

TEST(ColumnTubes, EndWhereTheirColumnSplitsAndStartAgainAboveOnlyInsideACavity) {
    // One square column, 4 mm wide. The cavity holds it whole, then in two pieces, then whole again.
    const HexColInfo column{.pnts = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}};
    const auto rectangle = [](float x0, float x1) {
        return toColumnGrid(std::vector<FVector2D>{{x0, -1}, {x1, -1}, {x1, 5}, {x0, 5}});
    };
    const ClipperLib::Paths whole = {rectangle(-1, 5)};
    const ClipperLib::Paths split = {rectangle(-1, 1.5f), rectangle(2.5f, 5)};
    const std::vector<CavityLayer> layers = {{0, whole}, {1, whole}, {2, split}, {3, split}, {4, whole}, {5, whole}};

    const auto heights = [](const ColumnTubes& growth) {
        std::vector<std::vector<float>> zs;
        for (const HollowHexPaths& tube : growth.tubes) {
            if (!tube.zs.empty()) zs.push_back(tube.zs);
        }
        return zs;
    };
    TaskProbe task;
    task.infillKind = InfillKind::SquareColumns;
    ColumnTubes inside(task, {column});
    inside.grow(inside.columnOutlines(), layers, ColumnTubes::Start::Anywhere);
    EXPECT_THAT(heights(inside), testing::ElementsAre(testing::ElementsAre(0, 1), testing::ElementsAre(4, 5)));

    ColumnTubes fromFoot(task, {column});
    const std::vector<ColumnTubes::Piece> feet = fromFoot.piecesOf(
        clipEvenOdd(ClipperLib::ctIntersection, fromFoot.columnOutlines(), whole), /*evenNested=*/true);
    ASSERT_EQ(feet.size(), 1u);
    ASSERT_TRUE(fromFoot.startTube(feet.front(), -1));
    fromFoot.grow(fromFoot.columnOutlines(), layers, ColumnTubes::Start::OnlyAtFeet);
    EXPECT_THAT(heights(fromFoot), testing::ElementsAre(testing::ElementsAre(-1, 0, 1)));
}

TEST(ColumnTubes, PartAPieceThatCrossesOrTouchesItselfIntoSimplePiecesThatMakeClosedCells) {
    // The boolean rounds its cuts to the grid. In a 10 mm square column, near corner 2 the two long edges of a sliver
    // come out crossing, leaving a loop of a grid unit's area turned the other way; elsewhere the cavity's wall touches
    // side 0 between its corners; and a slot cut up from side 0 ends a twentieth of a unit beyond the long edge
    // across it, so that both of the slot's edges cross that edge at points that round onto the slot's end. In a
    // hexagonal column of a turned cup, the cut piece touches side 1 from within, where the part beyond holds no
    // corner and is no piece.
    const HexColInfo square{.pnts = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}};
    const HexColInfo hexagon{
        .pnts = {{{2.1375f, 0.35f}, {5, 2}, {5, 5.3f}, {2.1375f, 7}, {-0.725f, 5.3f}, {-0.725f, 2}}}};
    using enum InfillKind;
    const std::tuple<HexColInfo, InfillKind, ClipperLib::Path, std::size_t> cases[] = {
        {square, SquareColumns, {{1969, 1982}, {2003, 1998}, {2000, 2000}, {1968, 1981}}, 1},
        {square, SquareColumns, {{0, 0}, {2000, 0}, {2000, 300}, {1000, 0}, {0, 300}}, 2},
        {square, SquareColumns, {{0, 0}, {980, 0}, {1000, 579}, {1030, 0}, {2000, 0}, {2000, 1500}, {1900, 1100}}, 2},
        {hexagon,
         HexColumns,
         {{1000, 400}, {1000, 1018}, {860, 1085}, {826, 885}, {859, 869}, {930, 823}, {1000, 777}, {939, 781},
          {879, 785},  {810, 789},   {797, 715},  {785, 641}, {772, 567}, {582, 579}, {488, 586},  {393, 592},
          {322, 596},  {252, 601},   {174, 606},  {96, 610},  {20, 616},  {-58, 622}, {-143, 627}, {-145, 627},
          {-145, 400}, {306, 140},   {346, 137},  {442, 131}, {525, 126}},
         1},
    };
    for (const auto& [column, kind, outline, count] : cases) {
        SCOPED_TRACE(outline.size());
        TaskProbe task;
        task.infillKind = kind;
        task.sideHolesEnabled = false;
        ColumnTubes growth(task, {column});
        const std::vector<ColumnTubes::Piece> pieces = growth.piecesOf({outline}, /*evenNested=*/false);
        ASSERT_EQ(pieces.size(), count);
        for (const ColumnTubes::Piece& piece : pieces) {
            EXPECT_TRUE(isSimpleRing(piece.outline));
            Outline floats;
            std::ranges::transform(piece.outline, std::back_inserter(floats), fromColumnGrid);
            const HollowHexPaths tube{
                .paths = {floats, floats}, .marks = {piece.marks, piece.marks}, .zs = {0, 1}, .wholes = {false, false}};
            std::vector<DigEmptyTri> tris;
            CellSurfaces(task, {column}, tris).addCell(tube, CellSurfaces::Foot::Closed);
            EXPECT_EQ(kit::unpairedRunCount(trianglesOf(tris)), 0);
        }
    }
}

TEST(ColumnTubes, StopAtTheCapHeight) {
    using Heights = std::vector<float>;
    const std::tuple<float, Heights, bool> cases[] = {
        {9, {0, 1, 2, 3}, true}, {2.5f, {0, 1, 2, 2.5f}, true},
        {2, {0, 1, 2}, true},    {0.5f, {0, 0.5f}, true},
        {0, {0}, false},         {-1, {-1}, false},
    };
    for (const auto& [cap, kept, banded] : cases) {
        SCOPED_TRACE(cap);
        std::vector<CavityLayer> layers = {{0}, {1}, {2}, {3}};
        EXPECT_EQ(capLayers(layers, cap), banded);
        Heights heights;
        for (const CavityLayer& layer : layers) heights.push_back(layer.z);
        EXPECT_EQ(heights, kept);
    }
}

TEST(ColumnCells, CapASliverOfAColumnWithoutLayingFacesOverEachOther) {
    // Where the cavity's wall runs nearly along a side, the cut piece is a wedge whose long edge zigzags on the grid.
    const Outline wedge = {
        {0.595f, -2.010f}, {0.595f, -2.375f}, {0.670f, -2.365f}, {0.775f, -2.355f}, {0.875f, -2.345f},
        {0.980f, -2.335f}, {1.080f, -2.325f}, {1.185f, -2.315f}, {1.285f, -2.305f}, {1.390f, -2.295f},
        {1.490f, -2.285f}, {1.595f, -2.275f}, {1.695f, -2.265f}, {1.800f, -2.255f}, {1.900f, -2.245f},
        {2.005f, -2.235f}, {2.105f, -2.225f}, {2.210f, -2.215f}, {2.310f, -2.205f}, {2.415f, -2.195f},
        {2.515f, -2.185f}, {2.620f, -2.175f}, {2.720f, -2.165f}, {2.825f, -2.155f}, {2.925f, -2.145f},
        {3.030f, -2.135f}, {3.130f, -2.125f}, {3.235f, -2.115f}, {3.335f, -2.105f}, {3.440f, -2.095f},
        {3.540f, -2.085f}, {3.750f, -2.065f}, {3.850f, -2.055f}, {3.955f, -2.045f}, {4.055f, -2.035f},
        {4.160f, -2.025f}, {4.310f, -2.010f}};
    TaskProbe task;
    task.infillKind = InfillKind::SquareColumns;
    task.sideHolesEnabled = false;
    const std::vector<HexColInfo> columns(1);
    const std::vector<std::int32_t> noCorners(wedge.size(), HollowHexPaths::kNoCorner);
    const HollowHexPaths tube{
        .paths = {wedge, wedge}, .marks = {noCorners, noCorners}, .zs = {0, 1}, .wholes = {false, false}};
    std::vector<DigEmptyTri> tris;
    CellSurfaces(task, columns, tris).addCell(tube, CellSurfaces::Foot::Closed);
    const kit::Triangles faces = trianglesOf(tris);
    EXPECT_TRUE(kit::isClosed(faces));

    // The top faces down. A face whose corners lie on a line, or that turns the other way, lies on its neighbours.
    const auto onGrid = [](const FVector3D& point) {
        return std::array{std::llround(point.x * 200.0), std::llround(point.y * 200.0)};
    };
    int top = 0;
    for (const kit::Triangle& face : faces) {
        if (face[0].z != 1 || face[1].z != 1 || face[2].z != 1) continue;
        ++top;
        const auto [a, b, c] = std::array{onGrid(face[0]), onGrid(face[1]), onGrid(face[2])};
        EXPECT_LT((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]), 0) << top;
    }
    EXPECT_EQ(top, std::ssize(wedge) - 2);
}

TEST(ColumnCells, AreClosedAndKeepTheWallInAnUprightRing) {
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        TaskProbe task;
        task.add(kit::rotated(kit::torus({}, 12, 5, 32), {1, 0, 0}, 80));
        task.infillKind = kind;
        task.columnCapHeight = 100;
        const kit::Triangles cells = trianglesOf(runColumns(task, 6, 0.6f).lattice);
        EXPECT_TRUE(kit::isClosed(cells));

        const double cavity = 2 * std::numbers::pi * 12 * std::numbers::pi * 3.8 * 3.8;
        EXPECT_THAT(-kit::volume(cells) / cavity, testing::AllOf(testing::Gt(0.55), testing::Lt(0.8)));
        for (const kit::Triangle& face : kit::rotated(cells, {1, 0, 0}, -80)) {
            ASSERT_LT(std::hypot(std::hypot(face[0].x, face[0].y) - 12, face[0].z), 3.9);
        }
    }
}

TEST(ColumnCells, MeetTheSideHolesThatEndAtTheirLevelInTheSamePoints) {
    using enum InfillKind;
    // The holes lie at 6, 12 and 18 mm above the base. In the cube the cells' tops cut the last row in half; in the
    // cone at 3 mm, where a side of one cell ends beside a hole, its neighbour's side goes on above the bore's ceiling;
    // in the cone at 1.2 mm and the ball, the band beyond the bore's floor or ceiling is cut by the cavity's wall; in
    // the cone at 2 mm, a bore only touches the top of its band, and the sides go on above it.
    const kit::Triangles cube = kit::box({0, 0, 0}, {20, 20, 20});
    const kit::Triangles cone = kit::cone({}, 12, 25, 64);
    const kit::Triangles ball = kit::sphere({0, 0, 12}, 12, 32);
    using Case = std::tuple<const char*, kit::Triangles, InfillKind, float>;
    const Case cases[] = {
        {"cube", cube, HexColumns, 2},       {"cube", cube, SquareColumns, 2}, {"cone", cone, HexColumns, 3},
        {"cone", cone, SquareColumns, 1.2f}, {"cone", cone, HexColumns, 2},    {"ball", ball, HexColumns, 3},
    };
    for (const auto& [name, solid, kind, wall] : cases) {
        SCOPED_TRACE(name);
        TaskProbe task;
        task.add(solid);
        task.infillKind = kind;
        task.wallThickness = wall;
        task.sideHolesEnabled = true;
        task.sideHoleOffset = 1.2f;
        task.columnCapHeight = 25;
        const kit::Triangles cells = trianglesOf(runColumns(task).lattice);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(kit::unpairedRunCount(cells), 0);
    }
}

TEST(ColumnCells, CapsKeepBothEndsOfABoresChordThatIsShorterThanAGridUnit) {
    // Two square cells 1.25 mm apart. The bore between them, 1 mm across round 6 mm, dips 0.05 micrometres below
    // 5.50005 mm and meets that level in a chord 0.002 mm long. The cap of the cell that ends there has both ends of
    // the chord on one grid point, and the band above the other cell's side takes both.
    TaskProbe task;
    task.workModel = &task.add(kit::box({-1, -1, 0}, {11, 5, 9}));
    task.infillKind = InfillKind::SquareColumns;
    task.sideHolesEnabled = true;
    task.sideHoleSize = 6;
    task.sideHoleOffset = 1.25f;
    const std::vector<HexColInfo> columns = {
        {.pnts = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}, .nbIdxs = {1}},
        {.pnts = {{{5.25f, 0}, {9.25f, 0}, {9.25f, 4}, {5.25f, 4}}}, .nbIdxs = {0}},
    };
    const float level = 5.50005f;
    const auto tube = [&](int column, std::vector<float> zs) {
        const Outline outline(columns[column].pnts.begin(), columns[column].pnts.begin() + 4);
        return HollowHexPaths{.paths = std::vector(zs.size(), outline),
                              .marks = std::vector(zs.size(), std::vector<std::int32_t>{0, 1, 2, 3}),
                              .zs = zs,
                              .wholes = std::vector(zs.size(), true),
                              .colIdx = column};
    };
    const HollowHexPaths tubes[] = {tube(0, {0, level, 8}), tube(1, {0, level})};
    std::vector<DigEmptyTri> tris;
    CellSurfaces surfaces(task, columns, tris);
    for (const HollowHexPaths& each : tubes) surfaces.addCell(each, CellSurfaces::Foot::Closed);
    surfaces.finishSides();
    EXPECT_EQ(kit::unpairedRunCount(trianglesOf(tris)), 0);
}

TEST(ColumnCells, FacingSidesOfNeighbouringCellsAreTheGapApart) {
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        for (const float gap : {1.2f, 0.7f}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", gap " << gap);
            TaskProbe task;
            task.add(kit::box({0, 0, 0}, {30, 30, 14}));
            task.infillKind = kind;
            task.columnCapHeight = 100;
            const std::vector<CellSide> sides = uprightSides(trianglesOf(runColumns(task, 8, gap).lattice));

            int pairs = 0;
            for (const CellSide& side : sides) {
                const FVector2D along = (side.b - side.a).normalized();
                float nearest = FLT_MAX;
                for (const CellSide& other : sides) {
                    if (FVector2D::dotProduct(side.inward, other.inward) > -0.999f) continue;
                    const auto [low, high] = std::minmax({FVector2D::dotProduct(other.a - side.a, along),
                                                          FVector2D::dotProduct(other.b - side.a, along)});
                    const float overlap =
                        std::min(high, FVector2D::dotProduct(side.b - side.a, along)) - std::max(low, 0.f);
                    const float apart =
                        -FVector2D::dotProduct(other.a - side.a, side.inward);  // beyond the cell's own side
                    if (overlap > 0.1f && apart > 0.05f) nearest = std::min(nearest, apart);
                }
                if (nearest > 3) continue;  // a side on the cavity's boundary, or one with no neighbour
                ++pairs;
                EXPECT_NEAR(nearest, gap, 0.02);
            }
            EXPECT_GE(pairs, 20);
        }
    }
}

TEST(ColumnCells, AFloodFromOneCellReachesItsNeighboursOnlyThroughSideHoles) {
    // Holes of radius 0.5 are centred 6 mm above the foot; the slab around that level holds whole bands of cells.
    constexpr float kSize = 8, kGap = 1.2f;
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        for (const bool holes : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", holes " << holes);
            TaskProbe task;
            task.add(kit::box({0, 0, 0}, {30, 30, 14}));
            task.infillKind = kind;
            task.columnCapHeight = 100;
            task.sideHolesEnabled = holes;
            task.sideHoleSize = 6;
            task.sideHoleOffset = kGap;
            const kit::Triangles cells = trianglesOf(runColumns(task, kSize, kGap).lattice);
            ASSERT_TRUE(kit::isClosed(cells));

            const SlabVoxels slab = voxelise(cells, kit::bounds(cells), 4.5f, 7.5f, 0.2f);
            const std::vector<FVector2D> widths = floodWidths(slab);
            ASSERT_GE(widths.size(), 1u);
            float widest = 0;
            for (const FVector2D& width : widths) widest = std::max({widest, width.x, width.y});
            if (holes) {
                EXPECT_GT(widest, 2 * kSize);  // a flood spans several cells
            } else {
                EXPECT_GE(widths.size(), 4u);
                for (const FVector2D& width : widths) EXPECT_LE(std::max(width.x, width.y), kSize + 0.4f);
            }
        }
    }
}

TEST(ColumnCells, InAModelThatWasHollowStandOnlyInItsOldCavity) {
    // The new wall encloses the whole box; the old cavity takes only its left half.
    const kit::Triangles outside = kit::box({0, 0, 0}, {40, 20, 14});
    const kit::Triangles cavity = kit::box({2, 2, 2}, {18, 18, 12});
    constexpr float kHalfColumn = 4;
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TaskProbe task;
        const ModelBase& model = task.add(kit::joined(outside, kit::flipped(cavity)));
        DetermHollowResultInfo record;
        std::vector<std::int32_t>& faces = record.shells.emplace_back().faces;
        faces.resize(cavity.size());
        std::iota(faces.begin(), faces.end(), static_cast<int>(outside.size()));
        task.hollowResults[model.getUUID()] = &record;
        task.hollowMode = HollowMode::WallAndLattice;
        task.infillKind = kind;
        task.columnCapHeight = 100;

        const TaskProbe::Result result = runColumns(task);
        ASSERT_EQ(result.code, DigEmptyBase::kHollowed) << result.message;
        const kit::Triangles cells = trianglesOf(result.lattice);
        EXPECT_TRUE(kit::isClosed(cells));
        const BoundBox reach = kit::bounds(cells);
        EXPECT_GE(reach.min.x, 2 - 0.01f);
        EXPECT_GT(reach.max.x, 18 - kHalfColumn);
        EXPECT_LT(reach.max.x, 18 + kHalfColumn);
    }
}

TEST(ColumnCells, ATubeLiesInTheOldCavityWhereOneOfItsQuartersHasASectionRoundItsCentreAtExactlyItsLevel) {
    // A tube 1 mm square round (5, 5), with its layers at z = 1, 2, ...; sections round it or beside it.
    const auto tubeOf = [](int layers) {
        HollowHexPaths tube;
        for (int k = 0; k < layers; ++k) {
            tube.paths.push_back({{4.5f, 4.5f}, {5.5f, 4.5f}, {5.5f, 5.5f}, {4.5f, 5.5f}});
            tube.zs.push_back(static_cast<float>(k + 1));
        }
        return tube;
    };
    const Outline around = {{3, 3}, {7, 3}, {7, 7}, {3, 7}};
    const Outline beside = {{13, 3}, {17, 3}, {17, 7}, {13, 7}};
    const float justAbove2 = std::nextafter(2.0f, 3.0f);
    const struct {
        const char* name;
        int layers;
        std::vector<std::pair<float, bool>> sections;  // height, and whether round the tube
        bool inside;
    } cases[] = {
        {"one layer", 1, {{1, true}}, true},
        {"two layers: the first quarter is layer 0", 2, {{1, true}, {2, false}}, true},
        {"only the third quarter", 4, {{1, false}, {2, false}, {3, false}, {4, true}}, true},
        {"only the bottom layer, which is no quarter", 4, {{1, true}, {2, false}, {3, false}, {4, false}}, false},
        {"a quarter with no section at its level ends the search", 4, {{1, true}, {3, true}, {4, true}}, false},
        {"a section a float step above the level", 4, {{1, true}, {justAbove2, true}, {3, true}, {4, true}}, false},
        {"no sections", 4, {}, false},
    };
    for (const auto& [name, layers, sections, inside] : cases) {
        SCOPED_TRACE(name);
        TaskProbe task;
        for (const auto& [z, round] : sections) {
            const Outline& section = round ? around : beside;
            task.cavityPaths.push_back({.paths = {section}, .pathBounds = {BoundBox2D(section)}, .z = z});
        }
        EXPECT_EQ(task.checkCavitySpecify_(tubeOf(layers)), inside);
    }
}

TEST(ColumnCells, EndAtTheCapHeight) {
    for (const BottomMode bottom : {BottomMode::Closed, BottomMode::Open}) {
        for (const float cap : {7.f, 0.1f}) {
            TaskProbe task;
            task.add(kit::box({0, 0, 3}, {12, 12, 15}));
            task.infillKind = InfillKind::HexColumns;
            task.bottomMode = bottom;
            task.columnCapHeight = cap;
            const TaskProbe::Result result = runColumns(task);
            EXPECT_EQ(result.code, cap > 1 ? DigEmptyBase::kHollowed : DigEmptyBase::kNotHollowed);
            EXPECT_EQ(kit::bounds(trianglesOf(result.lattice)).max.z, cap > 1 ? 10 : -FLT_MAX);
        }
    }
}

TEST(ColumnCells, StandOnAnOpenBottomBesideAWallThatHasNoSeamsToMend) {
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        TaskProbe task;
        task.add(kit::box({0, 0, 0}, {20, 20, 20}));
        task.infillKind = kind;
        task.bottomMode = BottomMode::Open;
        const TaskProbe::Result result = runColumns(task);
        ASSERT_EQ(result.code, DigEmptyBase::kHollowed);
        // The wall only told the cells its paths.
        EXPECT_TRUE(result.wall.empty());
        EXPECT_EQ(result.seamsAsBuilt, 0u);
    }
}

TEST(ColumnCells, AnOpenBottomTellsWhatKeptTheCellsFromTheBase) {
    using enum DigEmptyBase::OpenCellsLack;
    const kit::Triangles cube = kit::box({0, 0, 0}, {12, 12, 12});
    const std::tuple<const char*, kit::Triangles, float, DigEmptyBase::OpenCellsLack, bool> cases[] = {
        {"flat", cube, 1.2f, Nothing, false},
        {"tilted", kit::rotated(cube, {1, 0, 0}, 1), 1.2f, FlatBase, true},
        {"narrow", kit::torus({0, 0, 3}, 11, 3), 2, WideBase, false},
        {"post", kit::cylinder({0.3f, 0.2f, 0}, 3, 20), 1.2f, Corners, false},
        // Four heights a millimetre apart: fewer than a wall over an open bottom needs.
        {"thin", kit::box({0, 0, 0}, {12, 12, 3.2f}), 3, Layers, false},
    };
    for (const auto& [name, solid, wall, lack, feetLeftOut] : cases) {
        SCOPED_TRACE(name);
        TaskProbe task;
        task.add(solid);
        task.infillKind = InfillKind::SquareColumns;
        task.bottomMode = BottomMode::Open;
        task.wallThickness = wall;
        const TaskProbe::Result result = runColumns(task);
        EXPECT_EQ(result.code, lack == Nothing ? DigEmptyBase::kHollowed : DigEmptyBase::kNotHollowed);
        EXPECT_EQ(task.openCellsLack, lack);
        EXPECT_EQ(task.columnsOffFlatBase > 0, feetLeftOut);
    }
}

TEST(ColumnCells, BadSettingsAreRefusedWithAReason) {
    const std::tuple<float, float, float, const char*> cases[] = {
        {0, 1, 6, "column size"},       {8, 0, 6, "gap"},      {8, 5.7f, 6, "gap"}, {8, NAN, 6, "gap"},
        {1e-3f, 1e-4f, 6, "too small"}, {8, 1, 0, "side hole"}};
    for (const auto& [size, gap, holeSize, reason] : cases) {
        TaskProbe task;
        task.add(kit::box({0, 0, 0}, {12, 12, 12}));
        task.infillKind = InfillKind::SquareColumns;
        task.sideHolesEnabled = true;
        task.sideHoleSize = holeSize;
        EXPECT_THAT(runColumns(task, size, gap).message, testing::HasSubstr(reason));

        task.run();  // the pre-pass no longer lists the model
        EXPECT_THAT(task.results.at(1).message, testing::HasSubstr("No columns"));
    }
}

TEST(ColumnCells, AFootWhoseColumnGetsNoPieceOfTheFirstLayerBecomesACellATenthOfAMillimetreHigh) {
    // Over a low cone the wall's first layer is narrowed by the slope within a wall above it, so that some columns
    // with a foot on the base have no corner there. Their cells rise 0.1 mm from the base and are capped there.
    const kit::Triangles cone = kit::cone({}, 20, 10, 64);
    const float shallow = static_cast<float>(0 + 0.1);
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const TaskProbe::Result result = runOpenColumns(cone, kind);
        ASSERT_EQ(result.code, DigEmptyBase::kHollowed) << result.message;
        const kit::Triangles cells = trianglesOf(result.lattice);

        int caps = 0;
        for (const kit::Triangle& face : cells) {
            if (std::ranges::any_of(face, [&](const FVector3D& corner) { return corner.z != shallow; })) continue;
            ++caps;
            EXPECT_LT(FVector3D::crossProduct(face[1] - face[0], face[2] - face[0]).z, 0);
        }
        EXPECT_GT(caps, 0);
        // The remade base takes the place of the cone's own.
        EXPECT_TRUE(kit::isClosed(kit::joined(withoutBase(cone), cells)));
    }
}

TEST(ColumnCells, TheBaseLaidAnewRunsEveryEdgeOfItsRimThoughTheirEndsShareAGridPoint) {
    // The column grid has 200 points to the mm: each vertex put into the rim here shares its grid point with another.
    const kit::Triangles block = kit::box({0, 0, 0}, {20, 20, 20});
    const kit::Triangles alongASide = splitEdge(block, {0, 0, 0}, {20, 0, 0}, {0.002f, 0, 0});
    const kit::Triangles roundACorner = splitEdge(alongASide, {0, 0, 0}, {0, 20, 0}, {0, 0.003f, 0});
    const kit::Triangles besideAnotherCorner = splitEdge(block, {0, 20, 0}, {20, 20, 0}, {0.004f, 20, 0});
    // Two on the corner's grid point, and two on the next one.
    const kit::Triangles inARow = splitEdge(splitEdge(alongASide, {0.002f, 0, 0}, {20, 0, 0}, {0.006f, 0, 0}),
                                            {0.006f, 0, 0}, {20, 0, 0}, {0.008f, 0, 0});
    // Round the inner corner of an L, where the base turns the other way.
    const kit::Triangles ell = kit::united(kit::box({0, 0, 0}, {20, 10, 20}), kit::box({0, 0, 0}, {10, 20, 20}));
    const kit::Triangles roundAnInnerCorner = splitEdge(splitEdge(ell, {10, 10, 0}, {20, 10, 0}, {10.002f, 10, 0}),
                                                        {10, 10, 0}, {10, 20, 0}, {10, 10.003f, 0});
    for (const auto& [name, solid, source] : {std::tuple("along a side", alongASide, block),
                                              {"round a corner", roundACorner, block},
                                              {"beside another corner", besideAnotherCorner, block},
                                              {"in a row", inARow, block},
                                              {"round an inner corner", roundAnInnerCorner, ell}}) {
        ASSERT_TRUE(kit::isClosed(solid));
        ASSERT_GT(solid.size(), source.size());
        for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
            SCOPED_TRACE(testing::Message() << name << ", " << static_cast<int>(kind));
            expectBaseLaidOnTheRim(solid, kind);
        }
    }
}

TEST(ColumnCells, WhereTheBaseCannotBeCutItIsLaidOnTheGridAndStillRunsEveryEdgeOfItsRim) {
    // A box about the origin whose base is fanned from its centre, with a speck there: a face of a base within
    // 1e-11 mm of the origin has no area once its corners are decided on a lattice, so the model's own faces of the
    // base cannot be cut, and the base is laid on the column grid.
    constexpr float kHalf = 10.003f;  // mm; the corners and the points put beside them share grid points
    const FVector3D corners[] = {{-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {kHalf, kHalf, 0}, {-kHalf, kHalf, 0}};
    const FVector3D centre(0, 0, 0), speck(0, -1e-11f, 0);
    kit::Triangles block = withoutBase(kit::box(corners[0], {kHalf, kHalf, 20}));
    for (int k = 0; k < 4; ++k) {
        const FVector3D &from = corners[k], &to = corners[(k + 1) % 4];
        if (k > 0) {
            block.push_back({from, centre, to});
            continue;
        }
        block.insert(block.end(), {{from, centre, speck}, {centre, to, speck}, {to, from, speck}});
    }
    const kit::Triangles alongASide = splitEdge(block, corners[0], corners[1], {-10.001f, -kHalf, 0});
    const kit::Triangles roundACorner = splitEdge(alongASide, corners[0], corners[3], {-kHalf, -10.0015f, 0});
    const kit::Triangles besideAnotherCorner = splitEdge(block, corners[3], corners[2], {-10.001f, kHalf, 0});
    for (const auto& [name, solid] : {std::pair("a plain rim", block),
                                      {"along a side", alongASide},
                                      {"round a corner", roundACorner},
                                      {"beside another corner", besideAnotherCorner}}) {
        ASSERT_TRUE(kit::isClosed(solid));
        for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
            SCOPED_TRACE(testing::Message() << name << ", " << static_cast<int>(kind));
            expectBaseLaidOnTheRim(solid, kind);
        }
    }
}

TEST(ColumnCells, TheBaseLaidAnewFoldsNowhereAndMeetsTheCellsWhereverItsOwnPointsLie) {
    // Rim vertices 0.046 mm apart round a bore, which its grid points do not follow: rounded to the grid, the rim
    // turns the other way here and there.
    const kit::Triangles bore = kit::cylinder({0, 0, -1}, 2.93f, 12, 400);
    const kit::Triangles boredBlock = kit::subtracted(kit::box({-10, -10, 0}, {10, 10, 10}), bore);
    // Vertices 0.004 mm apart, closer than the grid's unit, with a base of slivers fanned from the centre.
    const kit::Triangles fineDisc = kit::cylinder({0, 0, 0}, 6, 8, 9000);
    // A base of its own points every 0.2 mm, on the grid: the feet's sides run through some of them.
    const kit::Triangles dividedBase = dividedBox({20, 20, 10}, 100);
    for (const auto& [name, solid] :
         {std::pair("a bore", boredBlock), {"a disc", fineDisc}, {"a base with points of its own", dividedBase}}) {
        ASSERT_TRUE(kit::isClosed(solid));
        for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
            SCOPED_TRACE(testing::Message() << name << ", " << static_cast<int>(kind));
            expectBaseLaidOnTheRim(solid, kind);
        }
    }
}

TEST(ColumnCells, AFootStandsWhereverTheUndersideLiesLowThoughTheFaceUnderItRisesFarther) {
    // Faces of the underside that rise from the lowest point across the block: a cell may stand on the part of such a
    // face that lies as low as a flat base, and nowhere else, whatever the size of the face.
    constexpr float kFlatBase = 0.02f;  // mm above the lowest point
    for (const auto& [name, half, flatTo, rise] : {std::tuple("all of it rising", 15.f, -15.f, 0.03f),
                                                   {"rising beyond a flat part", 15.f, -5.f, 0.03f},
                                                   {"rising through the cut", 60.f, -60.f, 0.25f}}) {
        const auto underside = [&](double x) { return x <= flatTo ? 0 : rise * (x - flatTo) / (half - flatTo); };
        for (const double degrees : {0., 33.}) {
            for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
                SCOPED_TRACE(testing::Message() << name << ", " << degrees << " degrees, " << static_cast<int>(kind));
                const kit::Triangles solid = blockOnASlope(half, flatTo, rise, degrees);
                TaskProbe task;
                task.add(solid);
                task.infillKind = kind;
                task.bottomMode = BottomMode::Open;
                const TaskProbe::Result result = runColumns(task);
                ASSERT_EQ(result.code, DigEmptyBase::kHollowed) << result.message;
                EXPECT_GT(task.columnsOffFlatBase, 0);
                const kit::Triangles cells = trianglesOf(result.lattice);
                // The feet are the cells' corners at the lowest point, the base's own points there aside.
                double farthest = -half;
                for (const kit::Triangle& face : cells) {
                    for (const FVector3D& corner : face) {
                        if (corner.z != 0) continue;
                        const FVector3D unturned = kit::rotated({{corner, corner, corner}}, {0, 0, 1}, -degrees)[0][0];
                        EXPECT_LE(underside(unturned.x), kFlatBase + 1e-4) << unturned.x;
                        farthest = std::max(farthest, static_cast<double>(unturned.x));
                    }
                }
                // Beyond the flat part, if there is one: the face under the feet there rises well above a flat base.
                EXPECT_GT(farthest, flatTo + 1);
                EXPECT_TRUE(kit::isClosed(kit::joined(withoutUnderside(solid), cells)));
            }
        }
    }
}
