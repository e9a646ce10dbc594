#include <random>

#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"
#include "slicing/pipeline/slice_processor.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/temp_folder.h"
#include "tests/support/structure/support_scene.h"

namespace {

constexpr float kPixel = 0.1f;  // mm
constexpr float kLayer = 0.1f;
constexpr int kPixels = 300;  // each way
constexpr float kScreen = kPixel * kPixels;

class SupportSlicing : public SupportScene, public testing::WithParamInterface<const char*> {};

TEST_P(SupportSlicing, LayersShowEveryElementAndTheModel) {
    load(kit::box({-6, -6, -1}, {6, 6, 1}));
    para.raft.raftShape = GetParam();
    para.bottom.touchDiameter = 4;
    for (const FVector3D top : {FVector3D(-3, 1, -2.5f), {3, -2, -2.5f}}) {
        addColumn(top);
        addBall(Joint, top);
        addBall(UpwardTouch, add(UpwardHorn, top + FVector3D(0, 1, 1.7f), top)->topPnt);
    }
    add(Main, {-3, 1, -2.6f}, {3, -2, -3.4f});
    add(Slim, {0, 4, -0.8f}, {0, 1, -3});
    addBall(DownwardTouch, add(DownwardHorn, {0, 0, 0.9f}, {1, 0, 3})->topPnt);
    Elements removed;
    group.updataRaft(nullptr, removed, "");
    group.eraseSupports(removed, /*deleteLater=*/true);

    const kit::SharedPool pool(2);
    const kit::TempFolder folder;
    const auto initiator = SliceInitiatorOrdinary::Create();
    initiator->layerHeight = kLayer;
    const auto algorithm = std::make_shared<SliceAlgorithmInterfaceOrdinary>(500);
    const auto processor = SliceProcessorOrdinary::Create(SliceInfoGeneratorOrdinary::Create(algorithm), initiator);
    processor->cacheInit(folder / "cache");
    const PlatformGeometry platform{
        .width = kScreen, .depth = kScreen, .maxHeight = 50, .pixelWidth = kPixels, .pixelHeight = kPixels};
    processor->begin(std::make_shared<PlatformGeometry>(platform), {&model});
    processor->start(/*withFuture=*/false, qel::TaskPriority::Slicing);
    ASSERT_EQ(processor->waitForEnd(), qel::TaskBase::TaskState::Finished);

    const auto isLit = [&](const FVector3D& p) {
        const SliceLayerPtr layer =
            processor->layer(static_cast<std::size_t>((p.z - group.getZCoordGround()) / kLayer));
        if (!layer || !processor->layerDataGet(layer, SliceInfoCacheBase::DeserializationType::ImageRgb)) return false;
        const auto row = static_cast<int>((kScreen / 2 - p.y) / kPixel);
        return layer->image->rgbImageData()[row * kPixels + static_cast<int>((kScreen / 2 + p.x) / kPixel)] > 0;
    };

    // Every point well inside a solid must be lit.
    std::vector<kit::Triangles> solids{kit::liveFaces(model.mesh)};
    for (const Support* element : group.getAllSupport(false)) solids.push_back(kit::liveFaces(element->mesh));
    std::mt19937 random(4);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (const kit::Triangles& solid : solids) {
        const BoundBox box = kit::bounds(solid);
        for (int found = 0, tries = 0; found < 10; ++tries) {
            ASSERT_LT(tries, 20000) << "a solid without an inside";
            const FVector3D p(between(box.min.x, box.max.x), between(box.min.y, box.max.y),
                              between(box.min.z, box.max.z));
            const FVector3D steps[] = {{0, 0, kLayer}, {kPixel, 0, 0}, {0, kPixel, 0}};
            const auto staysInside = [&](const FVector3D& step) {
                return kit::isInside(solid, p + step) && kit::isInside(solid, p - step);
            };
            if (!std::ranges::all_of(steps, staysInside)) continue;
            EXPECT_TRUE(isLit(p)) << p.x << " " << p.y << " " << p.z;
            ++found;
        }
    }
    EXPECT_FALSE(isLit({4, 4, -3}));
    EXPECT_FALSE(isLit({-3, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(OnEveryRaft, SupportSlicing,
                         testing::Values("None", "Skate", "Cross grid", "Hexagonal grid", "Bottom connected"));

}  // namespace
