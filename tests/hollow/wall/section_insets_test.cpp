#include <gmock/gmock.h>

#include <clipper.hpp>
#include <string>
#include <vector>

#include "hollow/wall/section_insets.h"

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

}  // namespace
