#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/triangulation/grid_geometry.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/snapped_slits.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using Segments = std::vector<Segement<FVector2D>>;

/// The sides of the square from (x, 0) to (x + side, side), counter-clockwise.
void addSquare(Segments& segments, float x, float side) {
    const FVector2D corners[] = {{x, 0}, {x + side, 0}, {x + side, side}, {x, side}};
    for (int k = 0; k < 4; ++k) segments.push_back({corners[k], corners[(k + 1) % 4], -1});
}

TEST(SnappedSlits, AStripRunsWhereOneShellRunsALineBothWays) {
    // The squares as snapped, and so as cut.
    struct Case {
        std::string name;
        float gap;       // mm between the two squares, as snapped
        bool twoShells;  // the squares bound two shells
        int strips;
    };
    const Case cases[] = {
        {"sides of one shell on one line", 0, false, 1},
        {"sides of two shells on one line", 0, true, 0},
        {"sides a step of the snapping apart", 0.005f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segments segments;
        addSquare(segments, 0, 1);
        addSquare(segments, 1 + c.gap, 1);
        std::vector<int> shells(segments.size(), 0);
        if (c.twoShells) std::fill(shells.begin() + 4, shells.end(), 1);
        const ClipperLib::Paths strips = snappedSlits(segments, segments, shells, {}, {}, Hollow::kScale, 2);
        ASSERT_EQ(std::ssize(strips), c.strips);
        if (strips.empty()) continue;
        // Along the whole shared side, and no more than a few grid units either side of it.
        const auto unit = [](double mm) { return static_cast<ClipperLib::cInt>(std::lround(mm * Hollow::kScale)); };
        for (const double y : {0.0, 0.5, 1.0}) {
            EXPECT_NE(ClipperLib::PointInPolygon({unit(1), unit(y)}, strips[0]), 0) << y;
        }
        EXPECT_EQ(ClipperLib::PointInPolygon({unit(1) + 5, unit(0.5)}, strips[0]), 0);
        EXPECT_EQ(ClipperLib::PointInPolygon({unit(1) - 5, unit(0.5)}, strips[0]), 0);
    }
}

TEST(SnappedSlits, NoStripWhereNoSolidOfTheLinesOwnShellLiesBeside) {
    // The cut of a ball's tip, narrower than a step of the snapping, laid onto one line both ways: a body of no area.
    // Sunk in a block of another shell, the block's solid fills it; alone, it is a fin.
    const Segments needle = {{{5.0f, 5.0f}, {5.012f, 5.0f}, -1}, {{5.012f, 5.0f}, {5.0f, 5.0f}, -1}};
    for (const bool inBlock : {true, false}) {
        SCOPED_TRACE(inBlock ? "in a block" : "alone");
        Segments segments;
        if (inBlock) addSquare(segments, 0, 10);
        std::vector<int> shells(segments.size(), 0);
        segments.insert(segments.end(), needle.begin(), needle.end());
        shells.resize(segments.size(), 1);
        EXPECT_TRUE(snappedSlits(segments, segments, shells, {}, {}, Hollow::kScale, 2).empty());
    }
}

/// A section's cuts, as cut and as snapped, with the shell of each.
struct Cuts {
    Segments exact, snapped, lost;
    std::vector<int> shells, lostShells;

    /// Adds the ring's sides; a side that snapping takes to a point is dropped, as the section drops it.
    void addRing(const std::vector<DVector2D>& corners, int shell) {
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const FVector2D ends[] = {FVector2D(corners[k]), FVector2D(corners[(k + 1) % corners.size()])};
            if (!XYPath::appendSnapped(ends, snapped)) {
                lost.push_back({ends[0], ends[1], -1});
                lostShells.push_back(shell);
                continue;
            }
            exact.push_back({ends[0], ends[1], -1});
            shells.push_back(shell);
        }
    }
    ClipperLib::Paths strips() const {
        return snappedSlits(exact, snapped, shells, lost, lostShells, Hollow::kScale, 2);
    }

    /// How many times the snapped sides wind round `point`, a point of the grid that the section is united on.
    int windingAt(const DVector2D& point) const {
        int winding = 0;
        for (const Segement<FVector2D>& side : snapped) {
            const PairInt a = toGrid(side.start, Hollow::kScale), b = toGrid(side.end, Hollow::kScale);
            const int way = a.y <= point.y && point.y < b.y ? 1 : b.y <= point.y && point.y < a.y ? -1 : 0;
            if (way != 0 && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) > point.x) winding += way;
        }
        return winding;
    }
};

/// A slit `gap` mm wide along `along` through `middle`, between two blocks 1 mm wide and 2 mm long, one on either
/// side, counter-clockwise; the side of the first block along the slit is cut in two at `bend` of its length, as a
/// face's diagonal cuts it.
struct Slit {
    DVector2D middle, along;
    double gap = 0, bend = 0.5;

    DVector2D at(double length, double across) const {
        return middle + along * length + DVector2D(-along.y, along.x) * across;
    }
    std::vector<DVector2D> leftBlock() const {
        return {at(-1, gap / 2), at(-1 + 2 * bend, gap / 2), at(1, gap / 2), at(1, gap / 2 + 1), at(-1, gap / 2 + 1)};
    }
    std::vector<DVector2D> rightBlock() const {
        return {at(-1, -gap / 2 - 1), at(1, -gap / 2 - 1), at(1, -gap / 2), at(-1, -gap / 2)};
    }
};

/// Whether a strip takes a piece out of the line from `from` to `to` (grid units).
bool stripsCross(const DVector2D& from, const DVector2D& to, const ClipperLib::Paths& strips) {
    const DVector2D line = to - from;
    for (const ClipperLib::Path& strip : strips) {
        for (std::size_t k = 0; k < strip.size(); ++k) {
            const DVector2D a(strip[k].X, strip[k].Y);
            const DVector2D way = DVector2D(strip[(k + 1) % strip.size()].X, strip[(k + 1) % strip.size()].Y) - a;
            const double turn = DVector2D::crossProduct(line, way);
            if (turn == 0) continue;
            const double onSide = DVector2D::crossProduct(a - from, line) / turn;
            const double at = DVector2D::crossProduct(a - from, way) / turn;
            if (onSide >= 0 && onSide <= 1 && at > 0 && at < 1) return true;
        }
    }
    return false;
}

/// The line across the slit at `along` mm of its length, 0.03 mm into either block, in grid units.
std::pair<DVector2D, DVector2D> lineAcross(const Slit& slit, double along) {
    return {slit.at(along, -0.03) * Hollow::kScale, slit.at(along, 0.03) * Hollow::kScale};
}

/// How many of the lines across the slit, one every 0.01 mm of its length from `first` to `last` mm, the section fills
/// from one block to the other: the snapped sides wind round all of the line, and no strip takes a piece of it out.
/// By default not within 0.02 mm of the slit's ends, where an inset takes the blocks' corners off anyway.
int linesFilledAcross(const Cuts& cuts, const Slit& slit, const ClipperLib::Paths& strips, double first = -0.98,
                      double last = 0.98) {
    const auto onGrid = [](const FVector2D& p) {
        const PairInt at = toGrid(p, Hollow::kScale);
        return DVector2D(at.x, at.y);
    };
    int filled = 0;
    for (double along = first; along <= last; along += 0.01) {
        const auto [from, to] = lineAcross(slit, along);
        const DVector2D line = to - from;
        // Where the line crosses a side, from 0 at `from` to 1 at `to`, and by how much the winding changes there.
        std::vector<std::pair<double, int>> crossings;
        for (const Segement<FVector2D>& side : cuts.snapped) {
            const DVector2D a = onGrid(side.start), way = onGrid(side.end) - a;
            const double turn = DVector2D::crossProduct(line, way);
            if (turn == 0) continue;
            const double onSide = DVector2D::crossProduct(a - from, line) / turn;
            const double at = DVector2D::crossProduct(a - from, way) / turn;
            if (onSide >= 0 && onSide < 1 && at > 0 && at < 1) crossings.emplace_back(at, turn > 0 ? -1 : 1);
        }
        std::ranges::sort(crossings);
        int winding = cuts.windingAt(from);
        double last = 0;
        bool open = false;
        for (const auto& [at, change] : crossings) {
            open = open || (at > last && winding <= 0);
            winding += change;
            last = at;
        }
        filled += !open && !stripsCross(from, to, strips);
    }
    return filled;
}

Slit randomSlit(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double angle = std::numbers::pi * unit(random);
    // Half of them through the origin, where truncation toward zero makes a cell of the snapping two steps wide.
    const DVector2D middle =
        unit(random) < 0.5 ? DVector2D() : DVector2D(40 * unit(random) - 20, 40 * unit(random) - 20);
    const double gap = 0.0005 * std::pow(40.0, unit(random));  // 0.0005 to 0.02 mm
    return {middle, DVector2D(std::cos(angle), std::sin(angle)), gap, 0.2 + 0.6 * unit(random)};
}

/// The two blocks of the slit, of one shell.
Cuts slitAlone(const Slit& slit) {
    Cuts cuts;
    cuts.addRing(slit.leftBlock(), 0);
    cuts.addRing(slit.rightBlock(), 0);
    return cuts;
}

TEST(SnappedSlits, EverySlitThatSnappingClosedIsKeptAndNothingBesideIt) {
    // Each block's sides snap on their own: the slit's two sides may come to run one line both ways, or cross, and
    // the union then joins the blocks.
    std::mt19937 random(5011);
    int joined = 0;
    for (int k = 0; k < 400; ++k) {
        const Slit slit = randomSlit(random);
        SCOPED_TRACE(testing::Message() << "case " << k << ", gap " << slit.gap << ", along " << slit.along.x << " "
                                        << slit.along.y << ", middle " << slit.middle.x << " " << slit.middle.y);
        for (const bool twoShells : {false, true}) {
            Cuts cuts;
            cuts.addRing(slit.leftBlock(), 0);
            cuts.addRing(slit.rightBlock(), twoShells ? 1 : 0);
            const ClipperLib::Paths strips = cuts.strips();
            if (twoShells) {
                // Each shell's section is united on its own: the slit between two is never closed.
                EXPECT_TRUE(strips.empty());
                continue;
            }
            joined += linesFilledAcross(cuts, slit, {}) > 0;
            EXPECT_EQ(linesFilledAcross(cuts, slit, strips), 0);
            // Along the slit, and no more than a few grid units beyond its snapped sides.
            for (const ClipperLib::Path& strip : strips) {
                for (const ClipperLib::IntPoint& corner : strip) {
                    const DVector2D off = DVector2D(corner.X, corner.Y) / Hollow::kScale - slit.middle;
                    EXPECT_LT(std::abs(DVector2D::crossProduct(slit.along, off)), slit.gap / 2 + 0.02);
                    EXPECT_LT(std::abs(DVector2D::dotProduct(slit.along, off)), 1.02);
                }
            }
        }
    }
    EXPECT_GT(joined, 40);  // the cases do close slits
}

TEST(SnappedSlits, NoStripWhereNoSlitIs) {
    // A fin as thin as a slit, alone or sunk in a block of another shell (the cut of a small body's tip), and a slit
    // whose space another shell's solid fills.
    std::mt19937 random(5012);
    for (int k = 0; k < 100; ++k) {
        const Slit slit = randomSlit(random);
        SCOPED_TRACE(testing::Message() << "case " << k << ", gap " << slit.gap);
        const std::vector<DVector2D> fin = {slit.at(-1, -slit.gap / 2), slit.at(1, -slit.gap / 2),
                                            slit.at(1, slit.gap / 2), slit.at(-1, slit.gap / 2)};
        const std::vector<DVector2D> block = {slit.at(-3, -3), slit.at(3, -3), slit.at(3, 3), slit.at(-3, 3)};
        Cuts finAlone, finInBlock, slitFilled;
        finAlone.addRing(fin, 0);
        finInBlock.addRing(block, 0);
        finInBlock.addRing(fin, 1);
        slitFilled.addRing(slit.leftBlock(), 0);
        slitFilled.addRing(slit.rightBlock(), 0);
        slitFilled.addRing(block, 1);
        EXPECT_TRUE(finAlone.strips().empty());
        EXPECT_TRUE(finInBlock.strips().empty());
        EXPECT_TRUE(slitFilled.strips().empty());
    }
}

TEST(SnappedSlits, AStripStopsWhereAnotherBodyFillsTheSlit) {
    // A block of another shell over one end of the slit, up to `cover` along it: the slit is that block's solid there,
    // and space beyond. Where snapping closed a stretch that runs on under the block's side, the slit must open up to
    // that side and no farther.
    std::mt19937 random(5013);
    std::uniform_real_distribution<double> unit(0, 1);
    int closedOnBothSides = 0;
    for (int k = 0; k < 400; ++k) {
        const Slit slit = randomSlit(random);
        const double cover = 1.2 * unit(random) - 0.6;
        SCOPED_TRACE(testing::Message() << "case " << k << ", gap " << slit.gap << ", along " << slit.along.x << " "
                                        << slit.along.y << ", middle " << slit.middle.x << " " << slit.middle.y
                                        << ", covered up to " << cover);
        Cuts cuts;
        cuts.addRing(slit.leftBlock(), 0);
        cuts.addRing(slit.rightBlock(), 0);
        cuts.addRing({slit.at(-1.5, -1.5), slit.at(cover, -1.5), slit.at(cover, 1.5), slit.at(-1.5, 1.5)}, 1);
        const ClipperLib::Paths strips = cuts.strips();
        const Cuts alone = slitAlone(slit);
        closedOnBothSides += linesFilledAcross(alone, slit, {}, cover + 0.03, cover + 0.03) > 0 &&
                             linesFilledAcross(alone, slit, {}, cover - 0.03, cover - 0.03) > 0;
        // Beyond the block, as open as without it: a stretch too short for the cavity to reach across stays closed.
        EXPECT_LE(linesFilledAcross(cuts, slit, strips, cover + 0.03),
                  linesFilledAcross(alone, slit, alone.strips(), cover + 0.03));
        int cutIntoTheBlock = 0;
        for (double along = -0.98; along <= cover - 0.03; along += 0.01) {
            const auto [from, to] = lineAcross(slit, along);
            cutIntoTheBlock += stripsCross(from, to, strips);
        }
        EXPECT_EQ(cutIntoTheBlock, 0);
    }
    EXPECT_GT(closedOnBothSides, 10);  // the cases do close stretches that run under the block's side
}

/// A block from x0 to x1, `depth` mm deep (y from 0) and 10 mm high, with a slit from a to b (x) open at the base and
/// through from front to back, 7 mm high; closed, faces outward.
kit::Triangles blockWithSlit(float x0, float x1, float a, float b, float depth) {
    const float kDepth = depth;
    constexpr float kHeight = 10, kSlitTop = 7;
    // The profile in the x-z plane, counter-clockwise, with every corner that the ends' faces have.
    const std::vector<std::pair<float, float>> profile = {{x0, 0},      {a, 0},       {a, kSlitTop}, {b, kSlitTop},
                                                          {b, 0},       {x1, 0},      {x1, kHeight}, {b, kHeight},
                                                          {a, kHeight}, {x0, kHeight}};
    const auto at = [](std::pair<float, float> p, float y) { return FVector3D(p.first, y, p.second); };
    kit::Triangles faces;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const auto p = profile[k], q = profile[(k + 1) % profile.size()];
        faces.push_back({at(p, 0), at(p, kDepth), at(q, kDepth)});
        faces.push_back({at(p, 0), at(q, kDepth), at(q, 0)});
    }
    // The ends: the two sides of the slit and the bridge over it, as fans counter-clockwise in x-z.
    const std::vector<std::vector<int>> pieces = {{0, 1, 2, 8, 9}, {3, 4, 5, 6, 7}, {2, 3, 7, 8}};
    for (const std::vector<int>& piece : pieces) {
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            const auto p = profile[piece[0]], q = profile[piece[k]], r = profile[piece[k + 1]];
            faces.push_back({at(p, 0), at(q, 0), at(r, 0)});
            faces.push_back({at(p, kDepth), at(r, kDepth), at(q, kDepth)});
        }
    }
    return faces;
}

TEST(SnappedSlits, TheCavityKeepsAWallFromASlitWhoseSidesSnapOntoEachOther) {
    // Slits 0.003, 0.009 and 0.001 mm wide. Snapping truncates both sides of the first two to one line, the second
    // because truncation goes toward zero from either side of it. The third is turned about z: its sides run slanted
    // in every layer, one of them cut in two by its face's diagonal, and they snap to two lines that cross. The union
    // of the section then closed the slit, wholly or over a stretch, and the cavity ran through its faces.
    struct Case {
        std::string name;
        float x0, x1, a, b;
        float depth, degrees, wall;
    };
    const Case cases[] = {
        {"sides within one step of the snapping", 0, 10, 5.0011f, 5.0041f, 10, 0, 2},
        {"sides on either side of zero", -5, 5, -0.0045f, 0.0045f, 10, 0, 2},
        {"sides slanted", -5, 5, -0.0005f, 0.0005f, 20, 11.5f, 1.2f},
    };
    constexpr float kSlitTop = 7;
    for (const Case& c : cases) {
        for (const bool openBottom : {false, true}) {
            SCOPED_TRACE(c.name + (openBottom ? ", open bottom" : ", closed bottom"));
            const kit::Triangles solid =
                kit::rotated(kit::translated(blockWithSlit(c.x0, c.x1, c.a, c.b, c.depth), {0, -c.depth / 2, 0}),
                             {0, 0, 1}, c.degrees);
            ASSERT_TRUE(kit::isClosed(solid));
            ASSERT_GT(kit::volume(solid), 0);
            TaskProbe task;
            task.add(solid);
            task.wallThickness = c.wall;
            if (openBottom) task.bottomMode = BottomMode::Open;
            task.run();
            const TaskProbe::Result& result = task.results.at(0);
            ASSERT_FALSE(result.wall.empty());
            EXPECT_TRUE(result.wallClosed || openBottom);
            EXPECT_EQ(result.seamsAsBuilt, 0u);
            // Across the slit, turned with the block.
            const double turn = c.degrees * std::numbers::pi / 180;
            const DVector2D across(std::cos(turn), std::sin(turn));
            const double slit = (c.a + c.b) / 2;
            int near = 0;
            for (const kit::Triangle& face : result.wall) {
                for (const FVector3D& corner : face) {
                    const double off = DVector2D::dotProduct(across, DVector2D(corner.x, corner.y)) - slit;
                    near += corner.z < kSlitTop && std::abs(off) < 0.9 * c.wall;
                }
            }
            EXPECT_EQ(near, 0);
        }
    }
}

}  // namespace
