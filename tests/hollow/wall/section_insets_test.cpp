#include <gmock/gmock.h>

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "hollow/wall/hollow.h"
#include "hollow/wall/hollow_layer_info.h"
#include "hollow/wall/section_insets.h"
#include "tests/hollow/task_probe.h"

namespace {

using Ring = std::vector<PairInt>;

// The offset as the wall's insets make it: 1 mm inward on the wall's grid.
ClipperLib::Paths insetOf(const std::vector<Ring>& rings) {
    ClipperLib::ClipperOffset offset(2, 0.25);
    for (const Ring& ring : rings) {
        ClipperLib::Path path;
        for (const PairInt& p : ring) path.emplace_back(p.x, p.y);
        offset.AddPath(path, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
    }
    ClipperLib::Paths out;
    offset.Execute(out, -500);
    return out;
}

// Insets of a section are shared between parts that differ only by rings the offset leaves out, so the claim must
// match what the offset itself does with them beside a ring it takes.
TEST(SectionInsets, RingsLeftOutAreThoseThatDoNotChangeTheOffset) {
    const Ring square{{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}};
    struct Case {
        std::string name;
        Ring ring;
    };
    const std::vector<Case> cases{
        {"one point", {{1000, 1000}}},
        {"a crumb of two points", {{1000, 1000}, {1003, 1000}}},
        {"two points and a repeat", {{1000, 1000}, {1003, 1000}, {1003, 1000}}},
        {"two points, ending on the first", {{1000, 1000}, {1003, 1000}, {1000, 1000}}},
        {"a hole", {{2000, 2000}, {2000, 3000}, {3000, 2000}}},
        {"a hole whose points repeat", {{2000, 2000}, {2000, 2000}, {2000, 3000}, {3000, 2000}, {2000, 2000}}},
    };
    const ClipperLib::Paths alone = insetOf({square});
    for (const auto& [name, ring] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(offsetTakesRing(ring), insetOf({square, ring}) != alone);
    }
}

double distanceToSegment(double px, double py, const FVector2D& a, const FVector2D& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double along = length2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(px - a.x - along * dx, py - a.y - along * dy);
}

// A scan's section: a circle of 10 mm cut into sides of 0.003 mm whose points jitter by up to 0.004 mm, as the slicer
// snaps them. Its offset as it comes crosses itself hundreds of times for each point, and leaves square corners deep
// into the cavity at the zigzags and bits of it outside the ring; the inset keeps the wall, and little more.
TEST(SectionInsets, JitteredSectionIsInsetByAWallAndNoMore) {
    constexpr int kSides = 20000;
    constexpr double kRadius = 10, kJitter = 0.004, kSnap = 0.005, kWall = 1.2;  // mm
    std::mt19937 random(45);
    std::uniform_real_distribution<double> jitter(-kJitter, kJitter);
    HollowLayerInfo layer;
    std::vector<FVector2D>& ring = layer.paths.emplace_back();
    for (int i = 0; i < kSides; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSides, radius = kRadius + jitter(random);
        const FVector2D point(static_cast<float>(std::round(radius * std::cos(angle) / kSnap) * kSnap),
                              static_cast<float>(std::round(radius * std::sin(angle) / kSnap) * kSnap));
        if (ring.empty() || !(point == ring.back())) ring.push_back(point);
    }
    HollowInset inset{{0}, static_cast<float>(kWall)};
    computeInset(layer, inset, 0.2 * Hollow::kScale);
    ASSERT_FALSE(inset.paths.empty());

    constexpr double kGrid = 1 / Hollow::kScale;  // mm
    double nearest = std::numeric_limits<double>::max(), area = 0;
    for (const ClipperLib::Path& path : inset.paths) {
        area += ClipperLib::Area(path) * kGrid * kGrid;
        for (const ClipperLib::IntPoint& point : path) {
            const double x = point.X * kGrid, y = point.Y * kGrid;
            double distance = std::numeric_limits<double>::max();
            for (std::size_t i = 0; i < ring.size(); ++i)
                distance = std::min(distance, distanceToSegment(x, y, ring[i], ring[(i + 1) % ring.size()]));
            nearest = std::min(nearest, distance);
            EXPECT_LT(std::hypot(x, y), kRadius) << "outside the section at " << x << ", " << y;
        }
    }
    // The offset starts from the contour as far as the slicer knows where it lies: within its snap.
    EXPECT_GE(nearest, kWall - kSnap);
    // On average the wall is thicker than the wall by a hair at most.
    constexpr double kThickerAtMost = 0.05;  // mm
    EXPECT_GE(std::sqrt(area / std::numbers::pi), kRadius - kWall - kThickerAtMost);
}

// A slit that the section keeps as a hole a grid unit wide at its blind end, as a slit narrower than the slicer's snap
// is kept: the tidying before the offset takes the two points of its end for one, and what is left has no area. The
// inset still keeps a wall from the slit, at any distance, made ahead of the walk or not.
TEST(SectionInsets, KeepsAWallFromASlitOneGridUnitWideAtItsEnd) {
    constexpr float kUnit = 1 / static_cast<float>(Hollow::kScale);  // mm
    HollowLayerInfo layer;
    layer.paths = {
        {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, {{4, 0}, {-2, 0}, {-2, kUnit}},  // clockwise
    };
    const std::vector<std::vector<bool>> inLine = {std::vector<bool>(4, false), std::vector<bool>(3, false)};
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "sources made ahead" : "sources made for the inset");
        layer.inLine = prepared ? inLine : std::vector<std::vector<bool>>();
        layer.insetSources.clear();
        if (prepared) {
            TaskProbe task;
            task.hollow->init(0.3f, 1.2f);
            task.hollow->prepareInsetSources(layer);
        }
        for (const float distance : {0.5f, 1.0f, 2.0f}) {
            SCOPED_TRACE(distance);
            HollowInset inset{{0, 1}, distance};
            computeInset(layer, inset, 0.2 * Hollow::kScale);
            // Beside the slit's middle and past its blind end, less than the distance away.
            for (const auto& [x, y] : {std::pair(1.0, distance * 0.9), std::pair(-2 - distance * 0.9, 0.0)}) {
                const ClipperLib::IntPoint near(std::lround(x * Hollow::kScale), std::lround(y * Hollow::kScale));
                int winding = 0;
                for (const ClipperLib::Path& path : inset.paths) {
                    if (ClipperLib::PointInPolygon(near, path) != 0) winding += ClipperLib::Orientation(path) ? 1 : -1;
                }
                EXPECT_EQ(winding, 0) << "in the inset at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
