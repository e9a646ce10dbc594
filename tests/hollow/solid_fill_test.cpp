#include "hollow/solid/solid_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "hollow/solid/turned_faces.h"
#include "model/baked_copy.h"
#include "tests/hollow/cups.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

namespace {

TEST(BottomCloser, LeavesAClosedSolidWhicheverBorderIsTheRim) {
    const struct {
        const char* name;
        kit::Triangles model;
        double depth;
        double volume;
    } cases[] = {
        {"outer rim", cup(), 0, 1000},
        {"inner rim", cup(/*finerOpening=*/true), 0, 1000},
        {"outer rim, lowered", cup(), 2, 1200},
        {"inner rim, lowered", cup(/*finerOpening=*/true), 2, 1072},
        {"solid already", kit::box({0, 0, 0}, {10, 10, 10}), 2, 1200},
        {"beside a small body", kit::joined(cup(), kit::box({20, 0, 0}, {23, 3, 3})), 0, 1027},
        {"beside a large body", kit::joined(cup(/*finerOpening=*/true), kit::box({20, 0, 0}, {40, 20, 20})), 0, 9000},
    };
    ToothStuffFull closer;
    for (const auto& [name, faces, depth, volume] : cases) {
        SCOPED_TRACE(name);
        const auto model = modelOf(faces);
        closer.setModel(model.get(), depth, ToothStuffFull::kFineScale);
        ASSERT_TRUE(closer.stuffFull());
        EXPECT_TRUE(kit::isClosed(kit::liveFaces(model->mesh)));
        EXPECT_NEAR(kit::volume(kit::liveFaces(model->mesh)), volume, 1e-3);
    }
}

/// An upright prism 1 mm high over a counter-clockwise outline. `bottom` lays the base: three indices for each face,
/// counter-clockwise seen from above, into the outline followed by `inside`.
kit::Triangles prismOver(const std::vector<FVector3D>& outline, const std::vector<std::array<int, 3>>& bottom,
                         const std::vector<FVector3D>& inside = {}) {
    const FVector3D up(0, 0, 1);
    std::vector<FVector3D> base = outline;
    base.insert(base.end(), inside.begin(), inside.end());
    kit::Triangles faces;
    for (const auto& [a, b, c] : bottom) {
        faces.insert(faces.end(), {{base[a], base[c], base[b]}, {base[a] + up, base[b] + up, base[c] + up}});
    }
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const FVector3D& a = outline[k];
        const FVector3D& b = outline[(k + 1) % outline.size()];
        faces.insert(faces.end(), {{a, b, b + up}, {a, b + up, a + up}});
    }
    return faces;
}

/// Three corners nearly in line, turning clockwise at the middle one by a millionth of a square mm, but
/// counter-clockwise by five grid units once cut down to the floor's grid; the fourth lies a mm away.
kit::Triangles prismOverANotchOffTheGrid() {
    return prismOver(
        {{1.4086f, 2.3282f, 0}, {1.4190776f, 2.329958f, 0}, {1.4295865f, 2.3315182f, 0}, {1.42f, 3.33f, 0}},
        {{1, 2, 3}, {1, 3, 0}});
}

/// A square of 20 mm whose sides are cut into 150 pieces, each side's corners in line, turned about z so that the
/// rounding puts them a float step or so to either side of it.
kit::Triangles prismOverATurnedCutSquare(double degrees, const FVector3D& centre) {
    constexpr int kPieces = 150;
    std::vector<FVector3D> outline;
    const FVector3D corners[] = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};
    std::vector<std::array<int, 3>> bottom;
    for (int k = 0; k < 4; ++k) {
        for (int piece = 0; piece < kPieces; ++piece) {
            outline.push_back(corners[k] + (corners[(k + 1) % 4] - corners[k]) * (float(piece) / kPieces));
        }
    }
    const auto middle = static_cast<int>(outline.size());  // from which the base is fanned
    bottom.reserve(outline.size());
    for (int k = 0; k < middle; ++k) bottom.push_back({middle, k, (k + 1) % middle});
    return kit::translated(kit::rotated(prismOver(outline, bottom, {{0, 0, 0}}), {0, 0, 1}, degrees), centre);
}

/// A 10 mm square whose last two corners, less than a grid step apart, both come down to grid point (0, 5000): the
/// grid has one point where the rim has two. The corner between them turns into the floor or out of it.
kit::Triangles prismOverTwoCornersOnOneGridPoint(bool intoTheFloor) {
    const FVector3D beforeLast = intoTheFloor ? FVector3D(0.0015f, 10.0005f, 0) : FVector3D(0.0015f, 10.0015f, 0);
    const FVector3D last = intoTheFloor ? FVector3D(0.0005f, 10.0015f, 0) : FVector3D(0.0005f, 10.0005f, 0);
    return prismOver({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, beforeLast, last}, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}});
}

/// The same with three corners on grid point (0, 5000), the middle one turning out of the floor or into it.
kit::Triangles prismOverThreeCornersOnOneGridPoint(bool intoTheFloor) {
    const FVector3D middle = intoTheFloor ? FVector3D(0.001f, 10.0002f, 0) : FVector3D(0.001f, 10.0014f, 0);
    return prismOver({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.0016f, 10.0006f, 0}, middle, {0.0004f, 10.0006f, 0}},
                     {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}});
}

/// A 20 mm square with a notch cut in from either side, the two notches' tips a thousandth of a mm apart on grid
/// point (0, 0): corners of the rim far apart along it that the grid takes for one.
kit::Triangles prismOverTwoNotchesMeetingOnOneGridPoint() {
    return prismOver({{-10, -10, 0},
                      {10, -10, 0},
                      {10, -3, 0},
                      {0.0015f, 0.001f, 0},
                      {10, 3, 0},
                      {10, 10, 0},
                      {-10, 10, 0},
                      {-10, 3, 0},
                      {0.0005f, 0.001f, 0},
                      {-10, -3, 0}},
                     {{0, 1, 2}, {0, 2, 3}, {0, 3, 9}, {9, 3, 8}, {3, 4, 5}, {3, 5, 6}, {3, 6, 7}, {3, 7, 8}});
}

/// The faces of `prism` once `closer` has floored its open bottom, which must leave it closed with its volume as it
/// was: none where it could not.
kit::Triangles flooredPrism(ToothStuffFull& closer, const kit::Triangles& prism) {
    const auto model = modelOf(prism);
    closer.setModel(model.get(), 0, ToothStuffFull::kFineScale);
    if (!closer.stuffFull()) {
        ADD_FAILURE() << "the bottom was not floored";
        return {};
    }
    kit::Triangles faces = kit::liveFaces(model->mesh);
    EXPECT_TRUE(kit::isClosed(faces));
    EXPECT_NEAR(kit::volume(faces), kit::volume(prism), 1e-4);
    return faces;
}

TEST(BottomCloser, TurnsNoFaceOfTheFloorUpWhereRimPointsLieNearlyInLine) {
    const struct {
        const char* name;
        kit::Triangles model;
    } cases[] = {
        {"a notch off the grid", prismOverANotchOffTheGrid()},
        {"a cut square turned 23 degrees", prismOverATurnedCutSquare(23, {15.3f, 0.7f, 0})},
        {"a cut square turned 41 degrees", prismOverATurnedCutSquare(41, {-6.1f, -2.9f, 0})},
        {"a cut square turned a hundredth of a degree", prismOverATurnedCutSquare(0.01, {0.4f, 0.3f, 0})},
        {"two corners on one grid point, turning out", prismOverTwoCornersOnOneGridPoint(/*intoTheFloor=*/false)},
        {"two corners on one grid point, turning in", prismOverTwoCornersOnOneGridPoint(/*intoTheFloor=*/true)},
        {"three corners on one grid point, turning out", prismOverThreeCornersOnOneGridPoint(/*intoTheFloor=*/false)},
        {"three corners on one grid point, turning in", prismOverThreeCornersOnOneGridPoint(/*intoTheFloor=*/true)},
        {"two notches meeting on one grid point", prismOverTwoNotchesMeetingOnOneGridPoint()},
    };
    ToothStuffFull closer;
    for (const auto& [name, prism] : cases) {
        SCOPED_TRACE(name);
        const kit::Triangles faces = flooredPrism(closer, prism);
        int floorFaces = 0;
        int facingUp = 0;
        for (const kit::Triangle& face : faces) {
            if (face[0].z != 0 || face[1].z != 0 || face[2].z != 0) continue;
            const DVector3D a(face[0]), b(face[1]), c(face[2]);
            ++floorFaces;
            facingUp += DVector3D::crossProduct(b - a, c - a).z >= 0;
        }
        EXPECT_GT(floorFaces, 0);
        EXPECT_EQ(facingUp, 0);
    }
}

/// A column 1 mm high over an ellipse of `points` corners with half-axes `a` and `b` (mm), centred at the origin.
kit::Triangles prismOverADenseRim(int points, double a, double b) {
    std::vector<FVector3D> outline;
    for (int k = 0; k < points; ++k) {
        const double angle = 2 * M_PI * k / points;
        outline.emplace_back(DVector3D(a * std::cos(angle), b * std::sin(angle), 0));
    }
    std::vector<std::array<int, 3>> bottom;
    for (int k = 0; k < points; ++k) bottom.push_back({points, k, (k + 1) % points});
    return prismOver(outline, bottom, {{0, 0, 0}});
}

/// The faces at height 0 turned over, or without area, once every point is turned about z by `degrees` and moved by
/// `shift`, in doubles, and put back in floats as a model placed on the platform is.
int floorFacesTurnedOverOnceMoved(const kit::Triangles& faces, double degrees, const DVector3D& shift) {
    const double cosine = std::cos(degrees * M_PI / 180), sine = std::sin(degrees * M_PI / 180);
    const auto moved = [&](const FVector3D& p) {
        return FVector3D(DVector3D(cosine * p.x - sine * p.y + shift.x, sine * p.x + cosine * p.y + shift.y, p.z));
    };
    int turned = 0;
    for (const kit::Triangle& face : faces) {
        if (face[0].z != 0 || face[1].z != 0 || face[2].z != 0) continue;
        turned += turnOf(moved(face[0]), moved(face[1]), moved(face[2])) >= 0;
    }
    return turned;
}

TEST(BottomCloser, KeepsTheFloorFaceDownOnceMovedWhereTheRimIsDenseAndNearlyInLineAllRound) {
    // Every three neighbours of such a rim lie within a move's rounding of a line: a floor of rim points alone has
    // faces that a move turns over, however it is cut.
    const struct {
        const char* name;
        kit::Triangles model;
    } cases[] = {
        {"a circle of 20,000 points", prismOverADenseRim(20000, 5, 5)},
        {"an ellipse of 20,000 points", prismOverADenseRim(20000, 7, 3.5)},
    };
    ToothStuffFull closer;
    for (const auto& [name, prism] : cases) {
        SCOPED_TRACE(name);
        const kit::Triangles faces = flooredPrism(closer, prism);
        std::mt19937 random(29);
        std::uniform_real_distribution<double> degrees(0, 360), offset(-8, 8);
        for (int move = 0; move < 8; ++move) {
            const double turn = degrees(random);
            const DVector3D shift(offset(random), offset(random), 0);
            SCOPED_TRACE(testing::Message()
                         << "turned " << turn << " degrees, moved by " << shift.x << ", " << shift.y);
            EXPECT_EQ(floorFacesTurnedOverOnceMoved(faces, turn, shift), 0);
        }
    }
}

struct FloorFaces {
    int all = 0;
    int facingUp = 0;
};

/// The faces at the model's lowest height, where they are put on the platform: at the mesh's points plus its offset.
FloorFaces floorOnThePlatform(const ModelBase& model) {
    const FVector3D offset = model.getOffset();
    const kit::Triangles faces = kit::liveFaces(model.mesh);
    const float floorZ = std::ranges::min(faces, {}, [](const kit::Triangle& face) { return face[0].z; })[0].z;
    FloorFaces floor;
    for (const kit::Triangle& face : faces) {
        if (face[0].z != floorZ || face[1].z != floorZ || face[2].z != floorZ) continue;
        ++floor.all;
        floor.facingUp += turnOf(face[0] + offset, face[1] + offset, face[2] + offset) >= 0;
    }
    return floor;
}

/// The cut square filled as the job fills it: measured and centred on its own box first, and measured again after.
std::unique_ptr<ModelBase> filledCutSquare(double degrees, const FVector3D& place) {
    auto model = modelOf(prismOverATurnedCutSquare(degrees, place));
    refreshInPlace(*model);
    DetermHollowResultInfo cavities;
    cavities.shells.emplace_back().open = true;
    EXPECT_TRUE(SolidFill().solidFill(model.get(), cavities, {0}));
    EXPECT_TRUE(kit::isClosed(kit::liveFaces(model->mesh)));
    return model;
}

TEST(SolidFill, TurnsNoFaceOfTheFloorUpInTheModelsPlaceOnThePlatform) {
    // The filled model is measured again, which moves its points by the float noise of its box's centre.
    const struct {
        double degrees;
        FVector3D place;
    } cases[] = {{41, {12.41f, -17.69f, 0}}, {41, {32.85f, 13.42f, 0}}};
    for (const auto& [degrees, place] : cases) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees at " << place.x << ", " << place.y);
        const FloorFaces floor = floorOnThePlatform(*filledCutSquare(degrees, place));
        EXPECT_GT(floor.all, 0);
        EXPECT_EQ(floor.facingUp, 0);
    }
}

TEST(SolidFill, KeepsTheFloorFaceDownWhereverTheFilledModelIsMoved) {
    // Each move rounds the floor's points once more where they are put. Here the floor stays face down where the
    // model was filled, and the moves are a grid over the platform, up to 110 mm each way.
    const auto model = filledCutSquare(41, {3.7f, -2.2f, 0});
    const FVector3D filledAt = model->translation;
    constexpr float kStep = 27.5f;  // mm
    for (float x = -110; x <= 110; x += kStep) {
        for (float y = -110; y <= 110; y += kStep) {
            SCOPED_TRACE(testing::Message() << "moved by " << x << ", " << y);
            model->translation = filledAt + FVector3D(x, y, 0);
            EXPECT_EQ(floorOnThePlatform(*model).facingUp, 0);
        }
    }
}

TEST(TurnOf, TellsTheTurnExactlyWhereDoublesRoundItAway) {
    // 8 - 1e-16 rounds to 8 in a double, so the plain cross product gives 0 for the first two.
    const struct {
        FVector3D a, b, c;
        int turn = 0;
    } cases[] = {
        {{1e-16f, 0, 0}, {8, 4, 0}, {2, 1, 0}, 1},
        {{-1e-16f, 0, 0}, {8, 4, 0}, {2, 1, 0}, -1},
        {{0, 0, 0}, {8, 4, 0}, {2, 1, 0}, 0},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1},
    };
    for (const auto& [a, b, c, turn] : cases) {
        EXPECT_EQ(turnOf(a, b, c), turn);
        EXPECT_EQ(turnOf(b, c, a), turn);
        EXPECT_EQ(turnOf(a, c, b), -turn);
    }
}

TEST(BottomCloser, ChangesNothingWithoutARimThatPartsTheSurface) {
    kit::Triangles ringOnly = cup();
    std::erase_if(ringOnly,
                  [](const kit::Triangle& face) { return face[0].z == 8 && face[1].z == 8 && face[2].z == 8; });
    const kit::Triangles twoBalls = kit::joined(kit::sphere({}, 2, 8), kit::sphere({9, 0, 1}, 3, 8));
    for (const kit::Triangles& faces : {twoBalls, ringOnly, kit::Triangles()}) {
        const auto model = modelOf(faces);
        EXPECT_FALSE(TaskProbe().stuffFull_bottom_(model.get()));
        EXPECT_EQ(kit::liveFaces(model->mesh), faces);
    }
}

TEST(SolidFill, ABottomIsHollowWithOneOutlineAndMoreThanAHundredthOpen) {
    const auto pierced = [](float width) {
        return kit::joined(kit::box({0, 0, 0}, {10, 10, 10}), kit::flipped(kit::box({2, 2, 0.1f}, {2 + width, 3, 5})));
    };
    EXPECT_TRUE(SolidFill::checkBottomHollow_(modelOf(pierced(2)).get()));
    EXPECT_FALSE(SolidFill::checkBottomHollow_(modelOf(pierced(0.5f)).get()));
    EXPECT_FALSE(SolidFill::checkBottomHollow_(modelOf(kit::joined(cup(), kit::box({20, 0, 0}, {23, 3, 3}))).get()));
}

TEST(SolidFill, TheTaskFillsTheClosedCavitiesWhereAnOpenOneCannotBeClosed) {
    const kit::Triangles bubble = kit::flipped(kit::box({4, 4, 8.5f}, {5, 5, 9.5f}));
    DetermHollowResultInfo bothKinds;
    bothKinds.shells.emplace_back().faces = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    bothKinds.shells.emplace_back().open = true;
    DetermHollowResultInfo openOnly;
    openOnly.shells.emplace_back().open = true;

    TaskProbe task;
    task.hollowMode = HollowMode::FillSolid;
    // A ball has no flat bottom to close.
    const kit::Triangles ball = kit::sphere({5, 5, 9}, 4, 8);
    const ModelBase& flat = task.add(kit::joined(bubble, cup()));
    const ModelBase& round = task.add(kit::joined(bubble, ball));
    const ModelBase& roundOnly = task.add(ball);
    task.hollowResults = {
        {flat.getUUID(), &bothKinds}, {round.getUUID(), &bothKinds}, {roundOnly.getUUID(), &openOnly}};
    task.run();

    EXPECT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);
    EXPECT_NEAR(kit::volume(kit::liveFaces(flat.mesh)), 1000, 1e-3);
    // The bubble goes, and the ball stays as it was.
    EXPECT_EQ(task.results.at(1).code, DigEmptyBase::kHollowed);
    EXPECT_EQ(kit::liveFaces(round.mesh).size(), ball.size());
    EXPECT_NEAR(kit::volume(kit::liveFaces(round.mesh)), kit::volume(ball), 1e-3);
    // Where nothing could be filled, the fill is refused.
    EXPECT_EQ(task.results.at(2).code, DigEmptyBase::kNotHollowed);
    EXPECT_EQ(kit::liveFaces(roundOnly.mesh), ball);
}

}  // namespace
