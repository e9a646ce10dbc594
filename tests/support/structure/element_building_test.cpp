#include <numbers>

#include "support/structure/auto_add_support_base.h"
#include "support/structure/generate_support.h"
#include "tests/kit/temp_folder.h"
#include "tests/support/structure/support_scene.h"

namespace {

using ElementBuilding = SupportScene;

/// Of a regular polygon in the unit circle; a cube's square lies round that circle.
double sectionArea(int sides) { return sides == 4 ? 4 : sides * std::sin(2 * std::numbers::pi / sides) / 2; }

TEST_F(ElementBuilding, EveryShapeIsAClosedFrustumInAnyDirectionAndIsRecognised) {
    struct Case {
        SupportType type;
        std::string& setting;
        const char* shape;
        int sides;
        ShapeCode code;
    };
    const Case cases[] = {
        {UpwardHorn, para.top.connectShape, "Cone", 16, ShapeCode::Cone},
        {UpwardHorn, para.top.connectShape, "Pyramid", 8, ShapeCode::Pyramid},
        {DownwardHorn, para.top.connectShape, "Skate", 4, ShapeCode::TaperedCube},
        {Main, para.middle.connectShape, "Cube", 4, ShapeCode::Cube},
        {Main, para.middle.connectShape, "Prism", 8, ShapeCode::Prism},
        {Slim, para.middle.connectShape, "Cylinder", 32, ShapeCode::Cylinder},
        {Stable, para.middle.connectShape, "Cube", 16, ShapeCode::Cone},
    };
    const FVector3D bottom(3, -2, 7);
    for (const Case& c : cases) {
        for (const FVector3D axis : {FVector3D(0, 0, 3), {0, 0, -3}, {2, 1, 2}, {-3, 0, 0}, {0.002f, 0, 3}}) {
            SCOPED_TRACE(c.shape);
            c.setting = c.shape;
            const Support* element = cluster->addOneSupport(c.type, bottom + axis, bottom, true, 0.25f, 0.5f);
            ASSERT_TRUE(element);
            const kit::Triangles faces = kit::liveFaces(element->mesh);
            EXPECT_TRUE(kit::isClosed(faces));
            EXPECT_NEAR(kit::volume(faces), sectionArea(c.sides) * (0.0625 + 0.125 + 0.25), 1e-4);
            const FVector3D aside = FVector3D::normal(axis, {1, 5, 0}) * 0.4f;
            EXPECT_TRUE(kit::isInside(faces, bottom + axis * 0.02f + aside)) << "the wide end";
            EXPECT_FALSE(kit::isInside(faces, bottom + axis * 0.98f + aside));
            EXPECT_EQ(element->getShape(), c.code);
        }
    }
}

TEST_F(ElementBuilding, PadsAndBallsTakeTheirConfiguredSizes) {
    const std::tuple<const char*, ShapeCode, double> pads[] = {
        {"Skate", ShapeCode::TaperedCube, (144 + 120 + 100) / 3.0},
        {"Cone", ShapeCode::Cone, sectionArea(16) * (36 + 18 + 9) / 3},
        {"Cube", ShapeCode::Cube, 144},
        {"Cylinder", ShapeCode::Cylinder, sectionArea(32) * 36},
        {"Prism", ShapeCode::Prism, sectionArea(8) * 36},
    };
    for (const auto& [shape, code, volume] : pads) {
        SCOPED_TRACE(shape);
        para.bottom.touchShape = shape;
        const Support* pad = add(Bottom, {1, 1, 1}, {1, 1, 0});
        EXPECT_EQ(pad->getShape(), code);
        EXPECT_TRUE(kit::isClosed(kit::liveFaces(pad->mesh)));
        EXPECT_NEAR(kit::volume(kit::liveFaces(pad->mesh)), volume, 1e-3);
    }
    for (const SupportType type : {UpwardTouch, DownwardTouch, Joint}) {
        const kit::Triangles ball = kit::liveFaces(add(type, {2, 1, 2}, {0, 0, 0})->mesh);
        EXPECT_TRUE(kit::isClosed(ball) && kit::volume(ball) > 12);
        for (const auto& face : ball) EXPECT_NEAR(face[0].distanceToPoint({1, 0.5f, 1}), 1.5, 1e-4);
    }
    para.middle.connectShape = "Cube";
    EXPECT_NEAR(kit::volume(kit::liveFaces(addBall(Joint, {})->mesh)), 1, 1e-5);
}

TEST_F(ElementBuilding, NothingIsBuiltWithoutAMeshOrFromBadNumbers) {
    EXPECT_EQ(add(Auxiliary, {0, 0, 1}, {}), nullptr);
    EXPECT_EQ(add(Main, {NAN, 0, 1}, {}), nullptr);
    EXPECT_EQ(GenerateSupport::missingShape(), "");

    load(kit::box({-5, -5, -1}, {5, 5, 1}));
    const kit::TempFolder empty;
    SupportBasicModel::GetInstance()->init(empty.path());
    EXPECT_EQ(add(Main, {0, 0, 1}, {}), nullptr);
    EXPECT_EQ(group.onAddOneSupportByHand({0, 0, -1}, {0, 0, -1}, true), 0);
    Elements rafts;
    EXPECT_THROW(group.autoAddSupport->auotoCreateSupport(rafts, true, SupEditStatus::Normal), std::runtime_error);
    EXPECT_EQ(group.getSupNum(), 0);
}

TEST_F(ElementBuilding, ATipFindsItsContactWithAndWithoutTheGrid) {
    load(kit::box({-5, -5, -0.5f}, {5, 5, 0.5f}));
    Support* horn = add(UpwardHorn, {1, 2, -0.3f}, {1, 2, -2.3f});
    SupPntInfo info;
    int cell = 0, interval = 0;
    ASSERT_TRUE(horn->getSupPntInfo(info, &model, cell, interval));
    EXPECT_TRUE(kit::near(info.pos, {1, 2, -0.5f}));
    EXPECT_EQ(cell, -1);
    EXPECT_LT(info.upThick, 1);

    group.getDetermineSupPnt()->determineIntervalsAndLowPnts(false, 1);
    ASSERT_TRUE(horn->getSupPntInfo(info, &model, cell, interval));
    EXPECT_TRUE(kit::near(info.pos, {1, 2, -0.5f}, 0.1f));
    EXPECT_EQ(cell, group.getDetermineSupPnt()->params.cellOf(1, 2));
    EXPECT_EQ(interval, 0);
    EXPECT_NEAR(info.upThick, 1, 1e-4);
    EXPECT_FALSE(add(UpwardHorn, {1, 40, -0.3f}, {1, 40, -2.3f})->getSupPntInfo(info, &model, cell, interval));
}

}  // namespace
