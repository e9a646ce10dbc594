#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "model/boolean_operation.h"
#include "model/display/detect_suspend_model.h"
#include "model/display/point_model.h"
#include "model/display/preview_cut_model.h"
#include "model/model_base.h"
#include "model/model_help_info.h"
#include "tests/kit/near_points.h"
#include "tests/kit/shapes.h"

namespace {

using kit::near;

struct Piece : SupportElement {
    Piece(SupportType kind, FVector3D top, FVector3D bottom, float radius = 0.1f)
        : SupportElement(kind, top, bottom, radius, radius) {}
    bool isSupTypeCanSave() const override { return true; }
};

TEST(MeshRegistry, KnowsOnlyLiveMeshes) {
    auto mesh = std::make_unique<MeshBase>();
    const std::string born = mesh->getUUID();
    EXPECT_EQ(MeshBase::getMeshBaseAcorddingUUID(born), mesh.get());
    mesh->setUUID("x");
    EXPECT_EQ(MeshBase::getMeshBaseAcorddingUUID(born), nullptr);

    for (const bool live : {false, true}) {
        mesh->setMeshStatus(live ? MeshBase::MeshStatus::Live : MeshBase::MeshStatus::Deleted);
        EXPECT_EQ(MeshBase::meshIsExist(mesh.get()), live);
        EXPECT_EQ(MeshBase::getMeshBaseAcorddingUUID("x") != nullptr, live);
    }
    mesh.reset();
    EXPECT_EQ(MeshBase::getMeshBaseAcorddingUUID("x"), nullptr);
    EXPECT_FALSE(MeshBase::meshIsExist(nullptr));
}

TEST(MeshRegistry, AModelIsGoneBeforeItsPartsAre) {
    struct Witness final : RenderInstance {
        void dispose() override { sawModel.push_back(MeshBase::meshIsExist(model)); }
        const MeshBase* model = nullptr;
        std::vector<bool> sawModel;
    } witness;
    {
        ModelBase model;
        witness.model = &model;
        auto* area = new DetectSuspendModel;
        area->setHandVertexInstance(&witness);
        model.appendDetectSupspendModel(area);
    }
    EXPECT_EQ(witness.sawModel, std::vector<bool>{false});
}

TEST(TriModel, LoadingCentresTheMeshAndStandsItOnThePlatform) {
    for (const bool keepPlace : {false, true}) {
        TriModelBase model;
        kit::fill(model.mesh, kit::box({10, 10, 10}, {20, 14, 16}));
        model.proceseModelAfterLoad(false, keepPlace);
        EXPECT_EQ(kit::liveFaces(model.mesh), kit::box({-5, -2, -3}, {5, 2, 3}));
        EXPECT_EQ(model.minPnt, FVector3D(-5, -2, -3));
        EXPECT_EQ(model.loadSize, FVector3D(10, 4, 6));
        EXPECT_EQ(model.centre, FVector3D(15, 12, 13));
        EXPECT_EQ(model.translation, keepPlace ? FVector3D(15, 12, 3) : FVector3D(0, 0, 3));
    }
    TriModelBase empty;
    empty.proceseModelAfterLoad(false, true);
    for (const FVector3D& v : {empty.size, empty.centre, empty.minPnt, empty.maxPnt, empty.translation})
        EXPECT_EQ(v, FVector3D());
}

TEST(TriModel, PicksCopiesAndCompactsFacesAcrossBlocks) {
    const kit::Triangles first = kit::box({0, 0, 0}, {1, 1, 1}), second = kit::box({5, 5, 5}, {6, 7, 8});
    TriModelBase model;
    kit::fill(model.mesh, first);
    model.mesh.switchToNewElement();
    kit::fill(model.mesh, second);
    const kit::Triangles all = kit::joined(first, second);

    kit::Triangle picked;
    FVector3D normal;
    EXPECT_EQ(model.numberIndexWordsFrom(100), 172u);
    for (int word = 0; word < 72; ++word) {
        ASSERT_TRUE(model.getPickVertextAndNormal(100 + word, normal, picked.data()));
        EXPECT_EQ(picked, all[word / 3]);
    }
    for (const int miss : {-1, 99, 172}) EXPECT_FALSE(model.getPickVertextAndNormal(miss, normal, picked.data()));
    EXPECT_EQ(model.mesh.elements()[1]->pickIndex, -1);

    EXPECT_EQ(TriOpData::fIdx2TriOpData(fIndex_t{1, 11}, &model).p2, second[11][2]);
    for (const fIndex_t bad : {fIndex_t{2, 0}, {0, 12}, {0, -1}})
        EXPECT_THROW(TriOpData::fIdx2TriOpData(bad, &model), std::out_of_range);

    model.mesh.setFIdxStatus({1, 3}, VertexElement::Deleted);
    const kit::Triangles live = kit::liveFaces(model.mesh);
    model.removeDeleteIdx();
    EXPECT_EQ(model.mesh.triangleSize(), 23u);
    EXPECT_EQ(kit::liveFaces(model.mesh), live);
}

TEST(ModelTransform, ScalesAlongItsOwnAxesThenRotatesThenMoves) {
    ModelBase model;
    kit::fill(model.mesh, kit::box({0, 0, 0}, {4, 2, 1}));
    model.applyZRot(std::numbers::pi / 2);  // the model's own x now points along y
    EXPECT_TRUE(near(model.minPnt, {-2, 0, 0}));
    EXPECT_TRUE(near(model.size, {2, 4, 1}));

    model.baseScale = {2, 1, 1};
    model.scale = {6, 1, 1};
    model.rotationMatrix.rotate(90, 1, 0, 0);  // and then along z
    model.translation = {10, 0, 0};
    model.layoutOffset = {0, 20, 0};
    model.setZDistanceFromPlatform(30);
    FMatrix4x4 placed;
    model.gatherMatrix4x4(placed, nullptr, /*withTranslation=*/true);
    EXPECT_TRUE(near(placed.map({1, 1, 0}), {11, 20, 33}));

    DVector3D newScale;
    model.worldDelScaleToLocal({0, 0, -0.5}, newScale);
    EXPECT_TRUE(near(FVector3D(newScale), {5.5f, 1, 1}));

    model.calulateModelSizeAndAdjustZ();
    EXPECT_FLOAT_EQ(model.mesh.caculateSupZMin({}), -0.5f);
    EXPECT_EQ(model.translation, FVector3D(10, 0, 0.5f));
}

TEST(ModelTransform, SupportsStretchButKeepTheirSection) {
    ModelBase model;
    model.scale = {2, 2, 2};
    const FVector3D top(4, 1, 9), bottom(1, 1, 5), middle(2.5f, 1, 7), across(0.4f, 1, -0.3f);
    const auto image = [&](SupportType type, const FVector3D& p) {
        const Piece piece(type, top, bottom);
        FVector3D points[] = {p, p, p};
        model.transTriPntsNoApply(points, &piece);
        return points[2];
    };
    EXPECT_TRUE(near(image(SupportType::Main, top + across), top * 2 + across));
    EXPECT_TRUE(near(image(SupportType::Main, bottom), bottom * 2));
    EXPECT_TRUE(near(image(SupportType::Joint, top + across), middle + top + across));
    EXPECT_TRUE(near(image(SupportType::Raft, top + across), (top + across) * 2));
    model.keepSupportSection = false;
    EXPECT_TRUE(near(image(SupportType::Main, top + across), (top + across) * 2));
}

TEST(LayoutHistory, ANewRecordDropsWhatCouldBeRedone) {
    ModelBase model;
    bool flag = false;
    FVector2D shift, place;
    double angle = 0;
    DQuaternion rotation;
    const auto read = [&] { return model.getLayoutInfo(flag, shift, angle, rotation, place); };
    EXPECT_FALSE(model.undoLayout() || model.redoLayout() || read());

    for (const double step : {0.5, 0.7}) {
        model.addLayoutInfo();
        model.setLayoutInfo(true, {0, 1, 0, 0}, {1, 2}, {3, 4}, step);
    }
    model.undoLayout();
    model.updateLayoutTrans({10, 10});
    ASSERT_TRUE(read());
    EXPECT_EQ(std::tuple(flag, shift, angle, rotation, place),
              std::tuple(true, FVector2D(13, 14), 0.5, DQuaternion(0, 1, 0, 0), FVector2D(1, 2)));

    model.addLayoutInfo();
    EXPECT_FALSE(model.redoLayout());
    ASSERT_TRUE(read());
    EXPECT_EQ(std::tuple(flag, shift, angle, rotation, place),
              std::tuple(false, FVector2D(), 0.0, DQuaternion(1, 0, 0, 0), FVector2D()));
    EXPECT_TRUE(model.undoLayout() && model.undoLayout() && !model.undoLayout() && model.redoLayout());
}

TEST(SuspendedAreas, CountTheSupportsThatPassThroughThem) {
    ModelBase model;
    auto* shown = new DetectSuspendModel;
    model.appendDetectSupspendModel(shown);
    SuspendArea& area = shown->suspendArea;
    area.valid = true;
    area.refZ = 11;
    area.offset.z = 3;
    area.box = BoundBox({0, 0, 7}, {5, 4, 9});
    area.outline = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    area.holes = {{{3, 3}, {3.9f, 3}, {3.9f, 3.9f}, {3, 3.9f}}};
    area.points = {{5, 0, 8}};

    const auto countOf = [&](const Piece& piece, const std::vector<SupportElement*>& others = {}) {
        model.resetdtectSupspendModelStatus();
        model.supEffectSuspendAreas(&piece, -1, others);  // a count never falls below zero
        model.supEffectSuspendAreas(&piece, +1, others);
        return area.supportCount;
    };
    using enum SupportType;
    EXPECT_EQ(countOf({Slim, {1, 1, 9}, {1, 1, 0}}), 1);
    EXPECT_EQ(countOf({Main, {1, 1, 9}, {1, 1, 0}}), 0);
    EXPECT_EQ(countOf({Slim, {1, 1, 7}, {1, 1, 0}}), 0) << "too short";
    EXPECT_EQ(countOf({Slim, {3.5f, 3.5f, 9}, {3.5f, 3.5f, 0}}), 0) << "through the hole";
    EXPECT_EQ(countOf({Slim, {5.3f, 0, 9}, {5.3f, 0, 0}}), 0) << "too far from a point";
    EXPECT_EQ(countOf({Slim, {4.9f, 0, 9}, {4.9f, 0, 0}}), 2) << "near a point, and ending just below it";
    // A slanted support covers the area where it passes the area's height, not at the point as far from its other
    // end: that one lies at x = -10 for the first, inside the outline at x = 2 for the second.
    EXPECT_EQ(countOf({UpwardHorn, {6, 1, 10}, {-14, 1, 0}}), 1) << "slanted, crossing at x = 2";
    EXPECT_EQ(countOf({UpwardHorn, {-2, 1, 10}, {3, 1, 0}}), 0) << "slanted, crossing at x = -1";

    Piece ball(UpwardTouch, {1, 1, 7.6f}, {1, 1, 6.4f}, 0.6f);
    EXPECT_EQ(countOf({UpwardHorn, {1, 1, 7}, {1, 1, 0}}, {&ball}), 1) << "its tip reaches";
}

TEST(ModelQueries, AgreeWithTheSphereTheyRunOn) {
    ModelBase model;
    kit::fill(model.mesh, kit::sphere({0, 0, 0}, 10, 96));
    const auto walker = model.mesh.newPreProcessSliceXY(0.2);
    std::mt19937 random(1);
    std::normal_distribution<float> gauss;
    for (int i = 0; i < 50; ++i) {
        const FVector3D out = FVector3D{gauss(random), gauss(random), gauss(random)}.normalized();
        std::vector<SegTrisInterSort> hits;
        model.helpInfo->segInterModel(walker, out * 12, out * -12, hits, 0.002f);
        EXPECT_GE(hits.size(), 2u);
        for (const auto& hit : hits) EXPECT_NEAR(FVector3D::dotProduct(hit.point, hit.normal), 10, 0.02);
        model.helpInfo->segInterModel(walker, out * 12, out * 11, hits, 0.002f);
        EXPECT_TRUE(hits.empty());

        FVector3D nearest, normal;
        EXPECT_FALSE(model.helpInfo->pntNearModel(walker, out * 11, 0.9f, nearest, normal));
        ASSERT_TRUE(model.helpInfo->pntNearModel(walker, out * 11, 2, nearest, normal));
        EXPECT_TRUE(near(nearest, out * 10, 0.06f));
        EXPECT_TRUE(near(normal, out, 0.08f));
    }
}

TEST(DisplayModels, HoldWhatTheyAreGiven) {
    PointModel dots;
    dots.appendLine({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(dots.getPointVec().size(), 12u);
    EXPECT_TRUE(near(dots.getPointVec()[10], {10.f / 11, 0, 0}));

    ModelBase model;
    PreviewCutModel& previews = *model.getPreviewModel();
    EXPECT_EQ(previews.getZTopPreviewCutStripModel(false), nullptr);
    LineStripModel& strips = *previews.getZTopPreviewCutStripModel(true);
    strips.appendStrip({FVector2D(1, 2)}, 3);
    FMatrix4x4 doubling;
    strips.applyMat(doubling, {100, 0, 0});  // still the identity
    doubling.scale(2);
    strips.applyMat(doubling, {1, 0, 0});
    strips.mirror(1);
    EXPECT_EQ(strips.getLineModelVec().at(0)->getLineVec(), (std::vector<FVector3D>{{3, -4, 6}}));

    previews.clearZBottomPrivew(false);
    {
        RWMutex::ReadMutex busy(previews.previewMutex);
        previews.clearZTopPrivew(/*skipIfBusy=*/true);
    }
    EXPECT_EQ(previews.getZTopPreviewCutStripModel(false), &strips);
    previews.clearZTopPrivew(/*skipIfBusy=*/true);
    EXPECT_EQ(previews.getZTopPreviewCutStripModel(false), nullptr);
}

TEST(PlaneCut, AppendsOnePointForEachEdgeThatMeetsThePlane) {
    const std::pair<kit::Triangle, std::vector<FVector2D>> cases[] = {
        {{{{0, 0, 0}, {4, 0, 4}, {0, 2, 2}}}, {{1, 0}, {0, 1}}},
        {{{{7, 8, 1}, {4, 0, 4}, {0, 2, 2}}}, {{7, 8}, {7, 8}}},
        {{{{0, 0, 1}, {4, 0, 1}, {0, 2, 1}}}, {{0, 0}, {4, 0}, {0, 2}}},
        {{{{0, 0, 2}, {4, 0, 4}, {0, 2, 2}}}, {}},
    };
    for (const auto& [triangle, expected] : cases) {
        std::vector<FVector2D> cut;
        qel::BooleanOperation::TriangleIntersectsPlane(triangle.data(), 1, cut);
        EXPECT_EQ(cut, expected);
    }
}

}  // namespace
