#include "tests/kit/support_fixtures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "model/boolean/tris_bool_op.h"
#include "model/model_base.h"
#include "tests/kit/mesh_oracles.h"

namespace kit {
namespace {

constexpr float kConeGap = 1.2f;      // mm between the tips of the cones
constexpr float kWideConeGap = 3.5f;  // mm: too long for a short pillar, too short for a column with a full tip

constexpr float kOnEdge = 1e-4f;  // mm from an edge at which a corner counts as lying on it

using Corners = std::array<float, 3>;
using Edge = std::pair<Corners, Corners>;

Corners cornersOf(const FVector3D& p) { return {p.x, p.y, p.z}; }

/// Where `p` lies along the edge from `a` to `b`, as a fraction of its length; -1 when it lies off the edge.
float alongEdge(const FVector3D& a, const FVector3D& b, const FVector3D& p) {
    const DVector3D edge = DVector3D(b) - DVector3D(a), offset = DVector3D(p) - DVector3D(a);
    const double length = edge.length(), t = DVector3D::dotProduct(edge, offset) / (length * length);
    if (t <= 0 || t >= 1 || (offset - edge * t).length() > kOnEdge) return -1;
    return static_cast<float>(t);
}

/// The boolean can leave two kinds of crack where it meets a face: a corner of the one side that lies on an edge of
/// the other, and a sliver that is there twice and joins nothing. Splits such edges at such corners and drops such
/// slivers, so that every edge is walked once in each direction again.
Triangles mendCracks(Triangles triangles) {
    constexpr int kMostPasses = 8;  // a crack that outlasts them is left for the caller's checks to find
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool changed = false;
        std::map<Edge, int> runs;  // a directed edge's count, less its reverse's
        for (const Triangle& t : triangles) {
            for (int k = 0; k < 3; ++k) {
                const Corners a = cornersOf(t[k]), b = cornersOf(t[(k + 1) % 3]);
                ++runs[{a, b}];
                --runs[{b, a}];
            }
        }
        std::vector<FVector3D> loose;  // corners at an open edge
        for (const auto& [edge, count] : runs) {
            if (count != 0) loose.emplace_back(edge.first[0], edge.first[1], edge.first[2]);
        }
        if (loose.empty()) break;
        const auto isOpen = [&](const FVector3D& a, const FVector3D& b) {
            return runs.at({cornersOf(a), cornersOf(b)}) > 0;
        };

        const auto key = [](const Triangle& t) {
            const Corners a = cornersOf(t[0]), b = cornersOf(t[1]), c = cornersOf(t[2]);
            return std::array{a, b, c};
        };
        std::map<std::array<Corners, 3>, int> copies;
        for (const Triangle& t : triangles) ++copies[key(t)];
        Triangles mended;
        for (const Triangle& t : triangles) {
            if (copies[key(t)] == 2 && isOpen(t[0], t[1]) && isOpen(t[1], t[2]) && isOpen(t[2], t[0])) {
                changed = true;
                continue;
            }
            std::vector<std::pair<float, FVector3D>> splits;
            int side = 0;
            for (; side < 3; ++side) {
                if (!isOpen(t[side], t[(side + 1) % 3])) continue;
                for (const FVector3D& p : loose) {
                    if (std::ranges::find(t, p) != t.end()) continue;
                    if (const float along = alongEdge(t[side], t[(side + 1) % 3], p); along > 0) {
                        splits.emplace_back(along, p);
                    }
                }
                if (!splits.empty()) break;
            }
            if (splits.empty()) {
                mended.push_back(t);
                continue;
            }
            // A fan from the corner across the split edge.
            std::ranges::sort(splits, {}, &std::pair<float, FVector3D>::first);
            const FVector3D &a = t[side], &b = t[(side + 1) % 3], &apex = t[(side + 2) % 3];
            FVector3D from = a;
            for (const auto& [along, p] : splits) mended.push_back({from, p, apex}), from = p;
            mended.push_back({from, b, apex});
            changed = true;
        }
        triangles = std::move(mended);
        if (!changed) break;
    }
    return triangles;
}

Triangles combined(const Triangles& first, const Triangles& second, TrisBoolOpType type) {
    ModelBase result, other;
    fill(result.mesh, first);
    fill(other.mesh, second);
    result.calculateModelSize();
    other.calculateModelSize();
    TrisBoolOp(TrisBoolOp::kUsualScale).exec(&result, &other, type, 0);
    return mendCracks(liveFaces(result.mesh));
}
}  // namespace

Triangles united(const Triangles& first, const Triangles& second) {
    return combined(first, second, TrisBoolOpType::Union);
}
Triangles subtracted(const Triangles& first, const Triangles& second) {
    return combined(first, second, TrisBoolOpType::Difference);
}

Triangles placed(Triangles triangles) {
    const BoundBox box = bounds(triangles);
    return translated(std::move(triangles), {-(box.min.x + box.max.x) / 2, -(box.min.y + box.max.y) / 2, -box.min.z});
}

namespace {

/// Turned about an axis through `centre`.
Triangles rotatedAbout(Triangles triangles, const FVector3D& centre, const FVector3D& axis, double degrees) {
    return translated(rotated(translated(std::move(triangles), -centre), axis, degrees), centre);
}

constexpr double kSteep = 25, kGentle = 15;  // degrees that a leaning cube is tilted by about y and about x
constexpr float kJoinHeight = 0.6f;          // mm above its lowest corner at which a leaning cube meets the wall

/// A cube tilted onto the corner at the origin, which is its lowest, leaning away from -x: its face on that side
/// overhangs by tan(kSteep) for each mm of height.
Triangles leaningCube(float edge) {
    return rotated(rotated(box({0, 0, 0}, {edge, edge, edge}), {1, 0, 0}, kGentle), {0, 1, 0}, -kSteep);
}
/// How far from a wall at its -x side a leaning cube's corner lies, when the cube meets the wall `kJoinHeight` up.
float besideWall() { return static_cast<float>(kJoinHeight * std::tan(kSteep * std::numbers::pi / 180)); }

/// Two cones tip to tip across `gap` mm in a cavity that opens at one side.
Triangles conesAcross(float gap) {
    constexpr float kFloor = 2;    // mm
    constexpr float kSunk = 0.2f;  // mm of each cone inside its wall
    const float ceiling = kFloor + 2 * kConeHeight + gap;
    constexpr float kLength = kConeHeight + kSunk, kBase = kConeRadius * kLength / kConeHeight;
    // The cavity runs out through the side at +x.
    const Triangles block =
        subtracted(box({-6, -6, 0}, {6, 6, ceiling + 2}), box({-4.5f, -4.5f, kFloor}, {7, 4.5f, ceiling}));
    const Triangles rising = cone({0, 0, kFloor - kSunk}, kBase, kLength, 32);
    const Triangles hanging =
        translated(rotated(cone({0, 0, 0}, kBase, kLength, 32), {1, 0, 0}, 180), {0, 0, ceiling + kSunk});
    return placed(united(united(block, rising), hanging));
}

/// A box whose top is a fan of four triangles round `apex`, a point of the top: a corner of the box inside its top.
Triangles boxWithTopFannedAt(const FVector3D& min, const FVector3D& max, const FVector2D& apex) {
    Triangles triangles = box(min, max);
    std::erase_if(triangles,
                  [&](const Triangle& t) { return std::ranges::all_of(t, [&](auto& p) { return p.z == max.z; }); });
    const FVector3D centre(apex.x, apex.y, max.z);
    const std::array<FVector3D, 4> rim{
        {{min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, max.y, max.z}, {min.x, max.y, max.z}}};
    for (std::size_t i = 0; i < rim.size(); ++i) triangles.push_back({rim[i], rim[(i + 1) % rim.size()], centre});
    return triangles;
}

}  // namespace

Triangles tiltedBoxBesideSlab() {
    const Triangles slab = box({-10, -4, 0}, {0, 4, 4});
    return placed(united(slab, translated(leaningCube(6), {besideWall(), -3, 2})));
}

Triangles bumpUnderArm() {
    constexpr float kArmBottom = 6.5f, kArmTop = 9.5f;  // mm
    constexpr float kBumpDepth = 0.8f;                  // mm that the bump hangs below the arm
    const Triangles body = box({-6, -2, 0}, {-2, 2, kArmTop + 0.5f});
    const Triangles arm = box({-4, -1.5f, kArmBottom}, {8, 1.5f, kArmTop});
    const Triangles hand = box({6, -1.8f, kArmBottom - 2}, {8.5f, 1.8f, kArmBottom + 1.5f});
    // A knuckle at the hand's side, leaning away from it.
    const Triangles bump = rotated(leaningCube(1.5f), {0, 0, 1}, 180);
    const Triangles figure = united(united(body, arm), hand);
    return placed(united(figure, translated(bump, {6 - besideWall(), 0.5f, kArmBottom - kBumpDepth})));
}

Triangles conesAcrossGap() { return conesAcross(kConeGap); }

Triangles conesAcrossWideGap() { return conesAcross(kWideConeGap); }

Triangles blockWithSphericalCavities(unsigned seed) {
    constexpr float kHalfWidth = 8, kHeight = 10;       // mm
    constexpr float kMouth = 0.5f;                      // mm that each sphere reaches out through the nearest face
    constexpr float kSmallest = 1.2f, kLargest = 2.4f;  // mm, radii
    constexpr int kSpheres = 30, kMostTries = 300;
    std::mt19937 random(seed);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    Triangles block = box({-kHalfWidth, -kHalfWidth, 0}, {kHalfWidth, kHalfWidth, kHeight});
    for (int kept = 0, tries = 0; kept < kSpheres && tries < kMostTries; ++tries) {
        const FVector3D centre(between(-kHalfWidth, kHalfWidth), between(-kHalfWidth, kHalfWidth), between(0, kHeight));
        const float radius = between(kSmallest, kLargest);
        // Every cavity opens to the outside: one sealed in the block could never be emptied, nor supported.
        const float depth =
            std::min({kHalfWidth - std::abs(centre.x), kHalfWidth - std::abs(centre.y), centre.z, kHeight - centre.z});
        if (depth > radius - kMouth) continue;
        // A sphere whose cut the boolean leaves open is drawn again elsewhere: the model must be closed.
        Triangles cut = subtracted(block, sphere(centre, radius, 24));
        if (isClosed(cut)) block = std::move(cut), ++kept;
    }
    return placed(std::move(block));
}

Triangles coneOnItsPoint(int segments, OnTheBlock where) {
    // Sizes that floats hold exactly, so that the point lies exactly on the block.
    constexpr float kBlockTop = 2, kRadius = 2, kHeight = 3.25f;  // mm
    const FVector3D low(-3, -3, 0), high(3, 3, kBlockTop);
    // The top of a box is split along its diagonal through the middle; a point off the diagonal lies inside a face.
    const FVector2D point = where == OnTheBlock::Face ? FVector2D(1, -1) : FVector2D(0, 0);
    const Triangles block = where == OnTheBlock::Vertex ? boxWithTopFannedAt(low, high, point) : box(low, high);
    // Upside down: its base above, its point `kHeight` below the base.
    const Triangles upsideDown = flipped(cone({point.x, point.y, kBlockTop + kHeight}, kRadius, -kHeight, segments));
    return placed(united(block, upsideDown));
}

Triangles finsUnderPlate(float footprint, float taper, float offset) {
    constexpr float kFinLength = 80, kFinHeight = 10, kFinThickness = 0.3f, kFinGap = 20, kPlate = 2;  // mm
    constexpr float kRim = 1;  // mm of plate, at least, beside the outermost fins
    const float length = std::min(kFinLength, std::sqrt(footprint));
    const float width = footprint / length;
    const int fins = 1 + 2 * static_cast<int>((width / 2 - kRim - std::abs(offset)) / kFinGap);

    // The section across the fins, counter-clockwise seen from +x, as (y, z): the plate's right, top and left sides
    // and then its underside, with each fin hanging from it.
    const float half = kFinThickness / 2;
    using Point = std::array<float, 2>;
    std::vector<Point> outline = {{width / 2, kFinHeight},
                                  {width / 2, kFinHeight + kPlate},
                                  {-width / 2, kFinHeight + kPlate},
                                  {-width / 2, kFinHeight}};
    std::vector<std::array<Point, 5>> sections;
    for (int fin = -(fins / 2); fin <= fins / 2; ++fin) {
        const float y = static_cast<float>(fin) * kFinGap + offset;
        sections.push_back(
            {{{y - half, kFinHeight}, {y - half, taper}, {y, 0}, {y + half, taper}, {y + half, kFinHeight}}});
        outline.insert(outline.end(), sections.back().begin(), sections.back().end());
    }
    const auto at = [](float x, const Point& point) { return FVector3D(x, point[0], point[1]); };
    const float front = length / 2, back = -length / 2;
    Triangles triangles;
    const auto addEnds = [&](const Point& a, const Point& b, const Point& c) {
        triangles.push_back({at(front, a), at(front, b), at(front, c)});
        triangles.push_back({at(back, a), at(back, c), at(back, b)});
    };
    // The ends: the plate's section as a fan from its top right corner, over the fins' tops, and each fin's.
    std::vector<Point> plate = {outline[1], outline[2], outline[3]};
    for (const auto& section : sections) plate.insert(plate.end(), {section.front(), section.back()});
    plate.push_back(outline[0]);
    for (std::size_t i = 1; i + 1 < plate.size(); ++i) addEnds(plate[0], plate[i], plate[i + 1]);
    for (const auto& section : sections) {
        for (std::size_t i = 1; i + 1 < section.size(); ++i) addEnds(section[0], section[i], section[i + 1]);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % outline.size()];
        triangles.push_back({at(back, a), at(back, b), at(front, b)});
        triangles.push_back({at(back, a), at(front, b), at(front, a)});
    }
    return placed(std::move(triangles));
}

Triangles bladedFan() {
    constexpr int kBlades = 7;
    constexpr float kHubRadius = 3, kHubHeight = 6, kThickness = 0.6f, kReach = 11;  // mm
    constexpr double kPitch = 35, kTiltX = 40, kTiltY = 25;                          // degrees
    Triangles fan = cylinder({0, 0, 0}, kHubRadius, kHubHeight, 40);
    const FVector3D middle(0, 0, kHubHeight / 2);
    const Triangles blade =
        rotatedAbout(box({kHubRadius - 1, -kThickness / 2, 0.5f}, {kReach, kThickness / 2, kHubHeight - 0.5f}), middle,
                     {1, 0, 0}, kPitch);
    for (int i = 0; i < kBlades; ++i) fan = united(fan, rotated(blade, {0, 0, 1}, 360.0 * i / kBlades));
    return placed(rotated(rotated(fan, {1, 0, 0}, kTiltX), {0, 1, 0}, kTiltY));
}

const std::vector<SupportFixture>& supportFixtures() {
    static const std::vector<SupportFixture> all = [] {
        std::vector<SupportFixture> fixtures = {{"tilted_box", tiltedBoxBesideSlab},
                                                {"bump_under_arm", bumpUnderArm},
                                                {"cones_across_gap", conesAcrossGap},
                                                {"cones_across_wide_gap", conesAcrossWideGap},
                                                {"spherical_cavities", [] { return blockWithSphericalCavities(); }},
                                                {"bladed_fan", bladedFan}};
        // Knife edges under a plate so wide that detection's cells are over four pixels wide.
        fixtures.push_back({"fins_100cm2_taper_5", [] { return finsUnderPlate(10000, 5, 0.07f); }});
        // A finely faceted point has many faces round it, as has the pole of a revolved surface.
        constexpr std::pair<OnTheBlock, const char*> kFootings[] = {
            {OnTheBlock::Vertex, "vertex"}, {OnTheBlock::Edge, "edge"}, {OnTheBlock::Face, "face"}};
        for (const int segments : {8, 32, 64, 96, 256}) {
            for (const auto& [where, name] : kFootings) {
                fixtures.push_back({"cone_on_its_point_" + std::to_string(segments) + "_on_" + name,
                                    [=] { return coneOnItsPoint(segments, where); }});
            }
        }
        return fixtures;
    }();
    return all;
}

const std::vector<SupportFixture>& cavityFixtures() {
    struct Turn {
        unsigned seed;
        int aboutX, aboutY;  // degrees
    };
    constexpr Turn kTurns[] = {{3, 180, 0}, {5, -60, 30}, {5, 40, 25}, {6, 20, 70}, {11, -60, 30}, {19, -60, 30}};
    static const std::vector<SupportFixture> all = [&] {
        std::vector<SupportFixture> fixtures;
        for (const auto& [seed, aboutX, aboutY] : kTurns) {
            const auto degrees = [](int angle) {
                return angle < 0 ? "minus" + std::to_string(-angle) : std::to_string(angle);
            };
            fixtures.push_back(
                {"cavities_" + std::to_string(seed) + "_turned_" + degrees(aboutX) + "_" + degrees(aboutY), [=] {
                     const Triangles block = blockWithSphericalCavities(seed);
                     return placed(rotated(rotated(block, {1, 0, 0}, aboutX), {0, 1, 0}, aboutY));
                 }});
        }
        return fixtures;
    }();
    return all;
}

}  // namespace kit
