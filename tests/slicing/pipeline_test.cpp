#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <thread>

#include "slicing/contour/slice_one_layer.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"
#include "slicing/pipeline/slice_processor.h"
#include "support/structure/support_group_base.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/pixel_coverage.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Part = SliceInfoCacheBase::DeserializationType;
using TaskState = qel::TaskBase::TaskState;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kColumns = 400;
constexpr int kRows = 300;
constexpr double kPixelArea = 0.05 * 0.05;
const PlatformGeometry kPlatform{
    .width = 20, .depth = 15, .maxHeight = 50, .pixelWidth = kColumns, .pixelHeight = kRows};

/// The ordinary algorithm, with a hook in front of every cut.
struct HookedAlgorithm : SliceAlgorithmInterfaceOrdinary {
    HookedAlgorithm() : SliceAlgorithmInterfaceOrdinary(500) {}
    bool generatePath(const SliceLayerPtr& layer) override {
        return beforeCut(layer->layerIndex) && SliceAlgorithmInterfaceOrdinary::generatePath(layer);
    }
    std::function<bool(long long)> beforeCut = [](long long) { return true; };
};

void drawInto(const SliceLayerPtr& layer, Bytes& buffer) {
    layer->image->setOutSide([&buffer] { return std::ssize(buffer); },
                             [&buffer](int w, int h) { buffer.resize(w * h); }, [&buffer] { return buffer.data(); });
}

long litPixels(const Bytes& image) {
    return std::ranges::count_if(image, [](unsigned char grey) { return grey != 0; });
}

class Pipeline : public testing::Test {
protected:
    Pipeline() {
        initiator->layerHeight = 0.25f;
        processor->cacheInit(folder / "cache");
        processor->setSliceEndCallBack([this](bool succeeded) { reports.push_back(succeeded); });
    }

    ModelBase& addModel(const kit::Triangles& triangles) {
        ModelBase& model = models.emplace_back();
        kit::fill(model.mesh, triangles);
        model.calculateModelSize();
        return model;
    }

    static Support& addSupport(ModelBase& model, SupportType type, const FVector3D& top,
                               const kit::Triangles& triangles) {
        auto* support = new Support(type, top, {}, 1, 1);
        kit::fill(support->mesh, triangles);
        auto* cluster = new Supports;
        cluster->pushSupport2Vec(support);
        supportGroup(model).pushBackSupports(cluster);
        return *support;
    }

    SliceModelList modelList() {
        SliceModelList list;
        for (ModelBase& model : models) list.push_back(&model);
        return list;
    }

    TaskState run(int threads, const PlatformGeometry& platform = kPlatform) {
        const kit::SharedPool pool(threads);
        processor->begin(std::make_shared<PlatformGeometry>(platform), modelList());
        EXPECT_TRUE(processor->start(/*withFuture=*/false, qel::TaskPriority::Slicing));
        return processor->waitForEnd();
    }

    Bytes pixels(std::size_t index) {
        const SliceLayerPtr layer = processor->layer(index);
        if (!processor->layerDataGet(layer, Part::ImageRgb)) return {};
        return {layer->image->rgbImageData(), layer->image->rgbImageData() + layer->image->rgbDataSize()};
    }

    std::vector<Bytes> allPixels() {
        std::vector<Bytes> images;
        for (std::size_t i = 0; i < processor->layerSize(); ++i) images.push_back(pixels(i));
        return images;
    }

    kit::TempFolder folder;
    std::list<ModelBase> models;
    std::vector<bool> reports;
    std::shared_ptr<HookedAlgorithm> algorithm = std::make_shared<HookedAlgorithm>();
    std::shared_ptr<SliceInitiatorOrdinary> initiator = SliceInitiatorOrdinary::Create();
    std::shared_ptr<SliceProcessorOrdinary> processor =
        SliceProcessorOrdinary::Create(SliceInfoGeneratorOrdinary::Create(algorithm), initiator);
};

TEST_F(Pipeline, APlacedBoxLightsExactlyItsPixels) {
    ModelBase& model = addModel(kit::box({-5, -5, 0}, {5, 5, 2}));
    model.translation = {2, 1, 0.5f};
    model.setZDistanceFromPlatform(0.5f);
    ASSERT_EQ(run(4), TaskState::Finished);
    EXPECT_EQ(reports, std::vector{true});
    ASSERT_EQ(processor->layerSize(), 12u);
    EXPECT_EQ(processor->maxHeight(), 3);

    Bytes square(kColumns * kRows);
    for (int row = 30; row < 230; ++row) std::fill_n(&square[row * kColumns + 140], 200, 255);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_TRUE(pixels(i) == (i < 4 ? Bytes(kColumns * kRows) : square)) << i;
        EXPECT_NEAR(processor->layer(i)->layerArea, i < 4 ? 0 : 100, 1e-4);
    }

    EXPECT_EQ(processor->layer(12), nullptr);
    EXPECT_EQ(processor->biFindLayer(-1), processor->layer(0));
    EXPECT_EQ(processor->biFindLayer(0.8f), processor->layer(2));
    EXPECT_EQ(processor->biFindLayer(99), processor->layer(11));
}

TEST_F(Pipeline, ThreadsAndBuffersDoNotChangeAByte) {
    const auto torus = kit::rotated(kit::torus({}, 4, 1.5f), {1, 1, 0}, 35);
    addModel(torus).translation.z = -kit::bounds(torus).min.z;
    run(1);
    const std::vector<Bytes> expected = allPixels();
    double volume = 0;
    for (const Bytes& image : expected) volume += static_cast<double>(litPixels(image)) * kPixelArea * 0.25;
    EXPECT_NEAR(volume / kit::volume(torus), 1, 0.005);

    run(8);
    EXPECT_TRUE(allPixels() == expected);

    // Cut and drawn again by eight threads, into buffers that hold something else.
    std::vector<Bytes> buffers(expected.size(), Bytes(kColumns * kRows, 77));
    {
        std::vector<std::jthread> threads;
        for (std::size_t first = 0; first < 8; ++first) {
            threads.emplace_back([&, first] {
                for (std::size_t i = first; i < buffers.size(); i += 8) {
                    const SliceLayerPtr layer = processor->layer(i);
                    layer->freeMemeory();
                    drawInto(layer, buffers[i]);
                    EXPECT_TRUE(processor->layerDataGet(layer, Part::All));
                }
            });
        }
    }
    EXPECT_TRUE(buffers == expected);
}

// Each wall left is as long as the gaps beside it, so every torn piece could as well close on itself.
TEST_F(Pipeline, APrismWithEveryOtherWallMissingIsDrawnAsItsWholeSection) {
    constexpr float kRadius = 6;
    constexpr int kMostGreysOff = 2;      // the rasteriser rounds each edge pixel's share
    for (const int sides : {256, 128}) {  // more pieces than the greedy repair takes at once, and fewer
        SCOPED_TRACE(sides);
        models.clear();
        addModel(kit::tornPrism({}, kRadius, 2, sides));
        ASSERT_EQ(run(2), TaskState::Finished);
        for (SlicerElement& element : processor->layer(0)->data->models) {
            element.antiAliasing = true;
            element.edgeGreyMin = 0;
        }

        kit::FloatRing section;
        for (int corner = 0; corner < sides; ++corner) {
            const double angle = 2 * std::numbers::pi * corner / sides;
            section.emplace_back(DVector2D(kRadius * std::cos(angle), kRadius * std::sin(angle)));
        }
        const std::vector<double> coverage = kit::exactCoverage({section}, {kColumns, kRows, 0.05});
        ASSERT_EQ(processor->layerSize(), 8u);
        for (std::size_t i = 0; i < processor->layerSize(); ++i) {
            processor->layer(i)->freeMemeory();  // drawn again, now with anti-aliasing
            const Bytes image = pixels(i);
            ASSERT_EQ(image.size(), coverage.size());
            int worst = 0;
            for (std::size_t pixel = 0; pixel < image.size(); ++pixel)
                worst = std::max(worst, static_cast<int>(std::lround(std::abs(image[pixel] - 255 * coverage[pixel]))));
            EXPECT_LE(worst, kMostGreysOff) << "layer " << i;
        }
    }
}

// Taking 0.5 mm off a wall of 0.2 mm grows the hole past the wall, over another model that stands in it.
TEST_F(Pipeline, AHoleThatOutgrowsItsWallLeavesOtherModelsAlone) {
    addModel(
        kit::joined(kit::box({-5, -5, 0}, {5, 5, 10}), kit::flipped(kit::box({-4.8f, -4.8f, 1}, {4.8f, 4.8f, 9}))));
    addModel(kit::box({4.6f, -1, 2}, {5.2f, 1, 8}));
    ASSERT_EQ(run(2), TaskState::Finished);
    SlicerElement& thinned = processor->layer(0)->data->models.front();
    thinned.compensation = true;
    thinned.outerAmount = thinned.holeAmount = -0.5f;

    const SliceLayerPtr layer = processor->layer(20);
    layer->freeMemeory();  // cut again, now with the compensation
    Bytes block(kColumns * kRows);
    for (int row = 130; row < 170; ++row) std::fill_n(&block[row * kColumns + 292], 12, 255);
    EXPECT_TRUE(pixels(20) == block);
    EXPECT_NEAR(layer->layerArea, 0.6 * 2, 1e-3);
}

TEST_F(Pipeline, LayersMayTakeTurnsInOneCallersBuffer) {
    addModel(kit::sphere({0, 0, 5}, 5));
    run(1);
    const Bytes narrow = pixels(0);

    Bytes shared(kColumns * kRows);
    for (std::size_t i : {0, 20}) drawInto(processor->layer(i), shared);
    for (std::size_t i : {0, 20, 0}) ASSERT_TRUE(processor->layerDataGet(processor->layer(i), Part::ImageRgb));
    EXPECT_TRUE(shared == narrow);
}

TEST_F(Pipeline, MirrorAndMaskReachThePixels) {
    addModel(kit::box({1, -2, 0}, {6, 3, 1}));
    run(1);
    Bytes expected = pixels(1);
    std::vector<std::uint32_t> factors(expected.size());
    for (std::size_t i = 0; i < factors.size(); ++i) {
        factors[i] = i % 251;
        if (expected[i] != 0) expected[i] = static_cast<unsigned char>(factors[i]);
    }
    for (auto row = expected.begin(); row != expected.end(); row += kColumns) std::reverse(row, row + kColumns);

    algorithm->mirrorParams = {SliceMirrorTypeParam::MirrorX};
    processor->layer(1)->mask = std::make_shared<SliceMaskData>(factors, kColumns, kRows, 0);
    EXPECT_TRUE(pixels(1) == expected);
    EXPECT_TRUE(pixels(1) == expected) << "dimmed twice";
}

TEST_F(Pipeline, SupportsAndRaftsAreListedDrawnAndNeverCutOff) {
    ModelBase& model = addModel(kit::box({-1, -1, 0}, {1, 1, 1}));
    model.translation.x = 3;
    model.setZDistanceFromPlatform(2);
    addSupport(model, SupportType::Raft, kNoTopPnt, kit::box({-2, -2, -2}, {2, 2, -1.5f}));
    addSupport(model, SupportType::Raft, {0, 0, 0}, kit::box({-5.99f, 0.01f, -2}, {-5.01f, 0.99f, -1.75f}));
    addSupport(model, SupportType::Main, {0, 0, 0}, kit::box({-3.99f, 0.01f, -2}, {-3.51f, 0.49f, 2}));
    addSupport(model, SupportType::TouchModel, {0, 0, 0}, kit::box({4, 4, -2}, {5, 5, 9}));
    run(2);

    ASSERT_EQ(processor->layerSize(), 16u);
    EXPECT_EQ(initiator->getModelList().size(), 4u);
    EXPECT_EQ(processor->layer(0)->data->rafts.size(), 1u);
    const std::pair<std::size_t, long> expected[] = {
        {0, 6400 + 400 + 100}, {1, 6400 + 100}, {5, 100}, {9, 1600 + 100}, {15, 100}};
    for (const auto& [index, lit] : expected) {
        EXPECT_EQ(litPixels(pixels(index)), lit) << index;
        EXPECT_NEAR(processor->layer(index)->layerArea, static_cast<double>(lit) * kPixelArea, 1e-4);
        EXPECT_EQ(processor->layer(index)->supportOnlyLayer, index != 9);
    }
    EXPECT_EQ(pixels(5)[145 * kColumns + 185], 255);
}

TEST_F(Pipeline, ARunWithoutLayersDoesNotSpoilTheNext) {
    run(2);
    EXPECT_EQ(processor->maxHeight(), -1);
    addModel(kit::box({0, 0, 0}, {1, 1, 1}));
    for (float height : {0.0f, -0.25f, NAN, 0.25f}) {
        initiator->layerHeight = height;
        run(2);
        EXPECT_EQ(processor->layerSize(), height > 0 ? 4u : 0u) << height;
    }
    EXPECT_THAT(reports, testing::Each(true));

    models.front().translation.z = 1e12f;
    EXPECT_EQ(run(2), TaskState::Interrupted);
}

TEST_F(Pipeline, InputsThatDoNotFitFailTheLayer) {
    addModel(kit::box({0, 0, 0}, {1, 1, 1}));
    run(1);
    EXPECT_FALSE(processor->layerDataGet(nullptr, Part::All));
    EXPECT_FALSE(processor->layerDataGet(processor->layer(0), Part{7}));
    EXPECT_FALSE(processor->layerDataGetHardDisk(processor->layer(0), Part::ImageRgb));
    EXPECT_FALSE(algorithm->generateImage(SingleSliceInfo::Create(0)));

    Bytes small(100, 77);
    processor->layer(0)->image->setOutSide([&] { return std::ssize(small); }, [](int, int) {},
                                           [&] { return small.data(); });
    EXPECT_FALSE(processor->layerDataGet(processor->layer(0), Part::ImageRgb));
    EXPECT_EQ(small, Bytes(100, 77));

    processor->layer(1)->mask =
        std::make_shared<SliceMaskData>(std::vector<std::uint32_t>(kColumns * kRows), kRows, kColumns, 0);
    EXPECT_FALSE(processor->layerDataGet(processor->layer(1), Part::ImageRgb));

    for (const PlatformGeometry& useless :
         {PlatformGeometry{}, PlatformGeometry{.width = 9, .depth = 9, .pixelWidth = 2, .pixelHeight = 9}}) {
        run(2, useless);
        EXPECT_FALSE(processor->layerDataGet(processor->layer(0), Part::All));
    }

    models.front().translation.x = 1e9f;
    run(2);
    EXPECT_FALSE(processor->layerDataGet(processor->layer(0), Part::Path));
}

TEST_F(Pipeline, ALayerThatThrowsWhileItIsDrawnHoldsNoLockAndLeavesNoTrace) {
    addModel(kit::sphere({0, 0, 3}, 3));
    run(1);
    const Bytes expected = pixels(0);
    const SliceLayerPtr layer = processor->layer(12);
    layer->image->setOutSide([] { return 0; }, [](int, int) { throw std::bad_alloc(); }, [] { return nullptr; });
    EXPECT_THROW(processor->layerDataGet(layer, Part::ImageRgb), std::bad_alloc);
    EXPECT_FALSE(processor->layerDataGet(layer, Part::All));

    // Both need the write locks, and another thread cannot borrow them from this one.
    std::jthread([&] {
        layer->freeMemeory();
        EXPECT_TRUE(algorithm->generatePath(layer));
    }).join();
    algorithm->objectType = SliceAlgorithmInterfaceAbstract::ImageType();
    EXPECT_EQ(algorithm->objectsState(), std::tuple(0, 0));
    EXPECT_TRUE(pixels(0) == expected);
    EXPECT_GT(litPixels(pixels(12)), 10000);
}

TEST_F(Pipeline, AFailedLayerStopsTheFanOutAndIsTriedAgainWhenFetched) {
    addModel(kit::box({0, 0, 0}, {1, 1, 5}));
    std::vector<long long> attempts;
    algorithm->beforeCut = [&](long long index) {
        attempts.push_back(index);
        return index != 2;
    };
    run(1);
    EXPECT_EQ(attempts, (std::vector<long long>{0, 1, 2}));
    EXPECT_EQ(reports, std::vector{true});
    EXPECT_TRUE(pixels(2).empty());
    EXPECT_EQ(litPixels(pixels(3)), 400);
}

TEST_F(Pipeline, ARunThatThrowsWaitsForItsLayersEndsAsFailedAndCanBeRepeated) {
    addModel(kit::box({0, 0, 0}, {1, 1, 5}));
    std::atomic<int> underWay = 0;
    algorithm->beforeCut = [&](long long index) {
        if (index == 0) {
            while (underWay == 0) std::this_thread::yield();
            throw 42;  // not a std::exception, which the generator would turn into a failed layer
        }
        ++underWay;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        --underWay;
        return true;
    };
    ASSERT_TRUE(processor->setSliceEndCallBack([&](bool succeeded) {
        EXPECT_EQ(underWay, 0);
        EXPECT_FALSE(processor->setSliceEndCallBack({}));
        reports.push_back(succeeded);
    }));

    EXPECT_EQ(run(4), TaskState::Interrupted);
    EXPECT_FALSE(processor->sliceRunning);
    EXPECT_EQ(processor->layerSize(), 0u);

    algorithm->beforeCut = [](long long) { return true; };
    EXPECT_EQ(run(4), TaskState::Finished);
    EXPECT_EQ(reports, (std::vector{false, true}));
    EXPECT_EQ(litPixels(pixels(0)), 400);
}

TEST_F(Pipeline, AsManyRunsAsThreadsAllFinish) {
    addModel(kit::box({0, 0, 0}, {1, 1, 30}));
    const auto other = SliceProcessorOrdinary::Create(
        SliceInfoGeneratorOrdinary::Create(SliceAlgorithmInterfaceOrdinary::Create(500)));
    other->cacheInit(folder / "other");
    const kit::SharedPool pool(2);
    for (const auto& each : {processor, other}) each->begin(std::make_shared<PlatformGeometry>(kPlatform), modelList());
    for (const auto& each : {processor, other}) each->start(/*withFuture=*/false, qel::TaskPriority::Slicing);
    for (const auto& each : {processor, other}) EXPECT_EQ(each->waitForEnd(), TaskState::Finished);
}

TEST_F(Pipeline, NeedsItsPartsAndABeginningAndFreesThemInTheEnd) {
    EXPECT_THAT([] { SliceProcessorOrdinary::Create(nullptr); },
                ThrowsMessage<std::logic_error>(HasSubstr("infoGenerator is null")));
    processor->run();
    EXPECT_EQ(reports, std::vector{false});

    const std::weak_ptr<HookedAlgorithm> watched = std::exchange(algorithm, nullptr);
    processor.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Pipeline, PoolsReuseWorkersAndShedHalfOfASurplusAtATime) {
    const SliceLayerPtr layer = SingleSliceInfo::Create(0);
    *layer->platform = kPlatform;
    {
        const auto first = algorithm->getSliceObject(layer);
        const auto second = algorithm->getSliceObject(layer);
        const auto third = algorithm->getSliceObject(layer);
        algorithm->getSliceObject(layer);
        algorithm->getSliceObject(layer);
        EXPECT_EQ(algorithm->objectsState(), std::tuple(4, 1));
    }
    processor->trafficLimit->threadCountLimit = 1;
    for (int left : {2, 1, 1}) {
        algorithm->updateObjectSize();
        EXPECT_EQ(algorithm->objectsState(), std::tuple(left, left));
    }
    const auto busy = algorithm->getSliceObject(layer);
    algorithm->end();
    EXPECT_EQ(algorithm->objectsState(), std::tuple(1, 0));
}

TEST(SliceTrafficLimit, WithoutFreeMemoryAdmitsOnlyTheFirstTaskAndThoseWithAnIdleWorker) {
    SliceTaskTrafficLimitBase limit;
    EXPECT_EQ(limit.maxThreadCount(), 6);
    EXPECT_EQ(limit.currentThreadCountCalculate(), 0);
    EXPECT_THROW(limit.taskCanRun(), std::runtime_error);

    const struct {
        std::uint64_t side;
        int total, idle;
        bool admitted;
    } cases[] = {{1 << 24, 0, 0, true}, {1 << 24, 3, 1, true}, {1 << 24, 3, 0, false}, {100, 3, 0, true}};
    for (const auto& c : cases) {
        limit.imageWidth = limit.imageHeight = c.side;
        limit.stateGetCall = [&] { return std::tuple(c.total, c.idle); };
        EXPECT_EQ(limit.taskCanRun(), c.admitted) << c.side << ' ' << c.total << ' ' << c.idle;
        // The pools may keep what they have, and one worker at the least.
        if (c.side > 100) {
            EXPECT_EQ(limit.maxThreadCount(), std::max(c.total, 1));
        }
    }
}

}  // namespace
