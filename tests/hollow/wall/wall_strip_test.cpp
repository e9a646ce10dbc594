#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "geometry/vexa_math_helper.h"
#include "tests/hollow/wall/strip_fixtures.h"
#include "tests/kit/mesh_oracles.h"

namespace {

/// How many faces of the strip stand on the upright edge at the grid's origin.
int facesOnTheUprightEdgeAtTheOrigin(const kit::Triangles& strip) {
    return static_cast<int>(std::ranges::count_if(strip, [](const kit::Triangle& face) {
        return std::ranges::count_if(face, [](const FVector3D& corner) { return corner.x == 0 && corner.y == 0; }) == 2;
    }));
}

/// The strip between `lower` and `upper`, from both workers, has no edge of more than two faces, closed sections, and
/// `faces` faces on the upright edge at the origin: two where the wall climbs there once, none where it does not.
void expectFacesOnTheUprightEdgeAtTheOrigin(const Hollow::Paths& lower, const Hollow::Paths& upper, int faces) {
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        EXPECT_EQ(facesOnTheUprightEdgeAtTheOrigin(strip), faces);
        expectSectionsClosed(strip);
    }
}

TEST(WallStrip, StaysOnALayerRoundASharedPointFromASideThatTheLayersRunOppositeWaysToAContourEdgeOfThatLayer) {
    // From a turned bunny. The lower section is a quad with a corner at the point, the upper one a sliver that passes
    // through it and runs on down the quad's side for a few grid units, the other way: below the point the two lie on
    // either side of that short side. Round the point, the strip beside the short side takes the point on the layer
    // whose cavity lies there, and on the same side the next contour edge is of that layer too: the point stays on
    // it in between. The rule by kind of triangle took it to the other layer and back there, whichever of the two
    // bounds the way round started from, and stood four upright faces on the point's upright edge.
    const Hollow::Paths lower = gridRing({{-75, -99}, {0, 0}, {-95, 177}, {-160, 115}});
    const Hollow::Paths upper = gridRing({{257, 78}, {46, 47}, {0, 0}, {-4, -5}, {-13, -13}, {-476, -407}});
    expectFacesOnTheUprightEdgeAtTheOrigin(lower, upper, 0);
}

TEST(WallStrip, StaysOnALayerBetweenTwoOfItsRingsThatTouchAtAPointWhereTheOtherLayerClimbs) {
    // From a turned terrace. Two rings of the upper layer touch at a point that the lower contour passes straight
    // through: round the point the wall climbs from the lower contour to each upper ring, and between the two rings,
    // over the lower cavity, the rule by kind of triangle took the point down and back up. That arc alone left its
    // layer, and four upright faces stood on the point's upright edge.
    const Hollow::Paths lower = gridRing({{-300, 80}, {0, 0}, {290, -78}, {290, 400}, {-300, 400}});
    Hollow::Paths upper = gridRing({{-870, 110}, {0, 0}, {20, 70}, {-950, 620}});
    upper.push_back(gridRing({{60, 50}, {0, 0}, {610, -610}, {1150, -560}}).front());
    expectFacesOnTheUprightEdgeAtTheOrigin(lower, upper, 2);
}

TEST(WallStrip, ClimbsOnceRoundASharedPointWhereATriangleHasASecondSharedCornerAcrossAChord) {
    // The contours cross at two points 34 grid units apart and run between them as a lens two units wide. The chord
    // between the two points cuts the plane's triangles round each of them, and those with both as corners took the
    // chord on the level that their third corner is not on, one layer on one side and the other beyond: round each
    // point the wall climbed there and back, and four upright faces stood on its upright edge.
    const Hollow::Paths lower = gridRing({{427, -317},
                                          {277, -206},
                                          {126, -94},
                                          {0, 0},
                                          {-24, 18},
                                          {-28, 20},
                                          {-175, 88},
                                          {-325, 159},
                                          {-476, 230},
                                          {-409, -242},
                                          {-250, -322},
                                          {-176, -372},
                                          {-51, -459}});
    const Hollow::Paths upper = gridRing({{431, -57},
                                          {280, 55},
                                          {130, 167},
                                          {71, 195},
                                          {31, 213},
                                          {-20, 237},
                                          {-169, 308},
                                          {-319, 378},
                                          {-468, 449},
                                          {-456, 7},
                                          {-312, 11},
                                          {-167, 15},
                                          {-28, 20},
                                          {-22, 20},
                                          {0, 0},
                                          {133, -120},
                                          {289, -259},
                                          {445, -398}});
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        expectSectionsClosed(strip);
    }
}

TEST(WallStrip, StaysOnALayerRoundASharedPointFromASideThatTheLayersRunOppositeWaysToAFlatTriangleBesideAnother) {
    // From two boxes a fraction of a wall apart, turned: their cavities' sections are slivers a few grid units wide
    // that the two layers run side by side. Round a shared point, two sides that the layers run opposite ways bound
    // the fans, and beyond one of them a triangle of three shared corners lies flat: it fixes the point's level on
    // that side as much as a contour edge does. Climbed up and down again between them, the wall stood four upright
    // faces on the point's upright edge.
    const Hollow::Paths lower = gridRing(
        {{-1114, -336}, {-865, -261}, {-617, -186}, {-368, -112}, {-140, -43},  {-133, -41},  {-119, -37}, {130, 38},
         {379, 112},    {628, 187},   {668, 200},   {877, 262},   {841, 359},   {775, 339},   {592, 284},  {343, 209},
         {94, 134},     {-155, 59},   {-403, -15},  {-652, -90},  {-901, -165}, {-1150, -239}});
    const Hollow::Paths upper = {
        gridRing({{-950, -285},
                  {-712, -214},
                  {-475, -143},
                  {-238, -72},
                  {0, 0},
                  {223, 80},
                  {447, 160},
                  {671, 240},
                  {669, 249},
                  {422, 173},
                  {175, 97},
                  {-71, 21},
                  {-318, -55},
                  {-565, -131},
                  {-811, -206},
                  {-1058, -282}})[0],
        gridRing({{-975, -346}, {-734, -274}, {-493, -202}, {-253, -130}, {-12, -57},  {229, 15},   {469, 87},
                  {710, 159},   {951, 232},   {951, 237},   {891, 267},   {877, 262},  {814, 243},  {668, 200},
                  {628, 187},   {445, 133},   {222, 66},    {0, 0},       {-97, -30},  {-119, -37}, {-133, -41},
                  {-140, -43},  {-242, -75},  {-483, -150}, {-725, -224}, {-966, -299}})[0]};
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        expectSectionsClosed(strip);
    }
}

TEST(WallStrip, StaysOnEachLayerRoundAPointWhereTheContoursCrossNearlyAlongOneLineOppositeWays) {
    // The two contours cross at a point, each nearly along the other's line and the other way: the lower section
    // lies to one side of the point and the upper one to the other, each between two contour edges of its own layer.
    // By their kind the triangles on each side took the point to the other layer and back, and the upright faces of
    // both sides met on its upright edge.
    const Hollow::Paths lower = gridRing({{113, 75}, {0, 0}, {-127, -101}, {3, -152}, {148, -44}});
    const Hollow::Paths upper = gridRing({{-37, -26}, {0, 0}, {67, 47}, {-145, 301}, {-258, 192}});
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        expectSectionsClosed(strip);
        EXPECT_NEAR(areaFacingUp(strip), VexaMathHelper::area(upper[0]) - VexaMathHelper::area(lower[0]), 1e-5);
    }
}

TEST(WallStrip, LaysTheSliverBetweenASideThatTheLayersRunOppositeWaysAndItsChordOnTheOtherLayer) {
    // The two sections lie side by side along a side that both run opposite ways, through three points almost in
    // line: the sliver between them and the chord of the outer two, 6.5 square grid units, lies flat beside one
    // section, the triangles across the side beside the other. Both took the side on one layer, and an upright face
    // stood on it besides: three faces on each of its two pieces and on the upright edge at its end.
    const Hollow::Paths upper = gridRing({{171, 255}, {12, 17}, {5, 6}, {0, 0}, {-161, -243}, {88, -408}, {420, 90}});
    const Hollow::Paths lower = gridRing({{-180, -248}, {0, 0}, {5, 6}, {12, 17}, {180, 248}, {-63, 425}, {-423, -71}});
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        expectSectionsClosed(strip);
    }
}

TEST(WallStrip, LaysFlatSliversOnBothSidesOfASideThatTheLayersRunOppositeWaysOnDifferentLayers) {
    // From two boxes a fraction of a wall apart, at a 3 mm wall: the sections are slivers along one line, and one runs
    // through three or four points that the other passes the other way. Between a side of two of them that both run
    // opposite ways and the point on either side lies a flat sliver of three shared points. Both slivers lay on the
    // layer that the flat rule's tie gives them, the same for both: the side had faces on both of its sides at that
    // height and an upright one besides, and the patches of the seams left stood four upright faces on an upright
    // edge. Where a sliver lies beside a second such side, whose other side is no sliver, that side gives it its
    // level, and the other sliver must take the other layer.
    struct Case {
        const char* name;
        Hollow::Paths lower, upper;
    };
    const Case cases[] = {
        {"a sliver beside the tip of the lower section",
         gridRing(
             {{22246, 583}, {19537, -217}, {19431, -250}, {19477, -235}, {19481, -234}, {19490, -231}, {16651, -1085}}),
         gridRing({{23688, 976}, {19537, -217}, {19490, -231}, {19481, -234}, {19477, -235}, {16705, -1067}})},
        {"each sliver beside a second such side",
         gridRing({{18018, -1030}, {18012, -1032}, {18001, -1035}, {18406, -961}}),
         gridRing({{17741, -1060}, {18001, -1035}, {18007, -1033}, {24475, 908}})},
    };
    for (const Case& c : cases) {
        for (const auto& [worker, strip] : stripsOfBothWorkers(c.lower, c.upper)) {
            SCOPED_TRACE(std::string(c.name) + ", " + worker);
            EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
            expectSectionsClosed(strip);
        }
    }
}

}  // namespace
