#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <future>

#include "slicing/layer/single_slice_info.h"
#include "slicing/layer/slice_info_cache.h"
#include "slicing/platform_info.h"
#include "tests/kit/comma_locale.h"
#include "tests/kit/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using testing::ElementsAre;
using testing::HasSubstr;

class LayerRecord : public testing::Test {
protected:
    LayerRecord() {
        layer->platform->pixelWidth = 3;
        layer->platform->pixelHeight = 2;
        store("");
    }

    void store(std::string_view bytes) {
        kit::writeFile(file, bytes);
        stream = std::fstream(file, std::ios::binary | std::ios::in | std::ios::out);
    }
    SlicerLayer& setContours() {
        const auto guard = layer->path->writing();
        layer->path->setData(new SlicerLayer);
        SlicerLayer& contours = *layer->path->getData();
        contours.modelPaths.emplace_back(new SlicerPath{{{0, 0}, {1.5, 0}, {1.234567f, 1e-7f}}, true, 2, 1});
        contours.raftPaths.emplace_back(new SlicerPath{{}, false, 0, 1});
        return contours;
    }
    void setPixels(const Bytes& greys) {
        ASSERT_TRUE(image.resizeRgb());
        std::ranges::copy(greys, image.rgbImageData());
    }
    Bytes pixels() { return {image.rgbImageData(), image.rgbImageData() + image.rgbDataSize()}; }
    void lend(Bytes& buffer) {
        image.setOutSide([&] { return std::ssize(buffer); }, [](int, int) {}, [&] { return buffer.data(); });
    }

    kit::TempFolder folder;
    std::string file = folder / "cache";
    std::fstream stream;
    std::shared_ptr<SingleSliceInfo> layer = SingleSliceInfo::Create(7);
    SingleSliceImage& image = *layer->image;
    long long offset = 0;
    long long size = 0;
};

TEST_F(LayerRecord, ContoursValuesAndPixelsSurviveTheStream) {
    const kit::CommaLocale comma;  // the text must not depend on where the user lives
    store("earlier");
    SlicerLayer& contours = setContours();
    const double looksLikeSeparators = std::bit_cast<double>(0x400A400A400A400Aull);
    contours.values = {looksLikeSeparators, -2.5};
    setPixels({0, 0, 0, 255, 255, 7});

    ASSERT_TRUE(layer->serialization(stream, offset, size));
    EXPECT_THAT(kit::readFile(file), testing::StartsWith("earlier1;2;1;0_0,1.5_0,1.23457_1e-07,;@\n\n0;0;1;;@\n\n"));
    EXPECT_EQ(offset, 7);
    EXPECT_EQ(size, layer->pathSize + 6 * 4);

    layer->freeMemeory();
    EXPECT_TRUE(layer->path->empty() && image.isDataEmpty());
    ASSERT_TRUE(layer->deserialization(stream, offset, size));
    EXPECT_THAT(pixels(), ElementsAre(0, 0, 0, 255, 255, 7));
    EXPECT_THAT(contours.values, ElementsAre(looksLikeSeparators, -2.5));
    EXPECT_EQ(contours.modelPaths.at(0)->points.at(2), FVector2D(1.23457f, 1e-7f));
    EXPECT_EQ(contours.raftPaths.at(0)->serialization(), "0;0;1;;");
    EXPECT_TRUE(layer->deserializationImageRow(stream, offset, size));
    EXPECT_FALSE(layer->deserializationImageRgb(stream, offset, size + 8));
}

TEST_F(LayerRecord, ReportsWhatCannotBeWrittenOrRead) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(layer->deserialization(stream, 0, 0));
    EXPECT_FALSE(layer->deserializationImageRow(stream, 0, 0));
    EXPECT_FALSE(layer->serialization(stream, offset, size));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_THAT(printed, HasSubstr("SliceInfo DeSerialization error : data was not serialized"));
    EXPECT_THAT(printed, HasSubstr("SliceInfo Serialization error : path serialization error"));

    image.rowPartSize = 0;
    for (const std::string_view text :
         {"\n\n\n\n", "1;2;@\n\n\n\n\n", "1;2;3;4_5_6,;@\n\n\n\n\n", "1;2;3;x_1,;@\n\n\n\n\n", "\n\n\n\nshort@\n"}) {
        store(text);
        layer->pathSize = std::ssize(text);
        EXPECT_FALSE(layer->deserialization(stream, 0, layer->pathSize)) << text;
    }

    setContours();
    const kit::FullDisk full(20);
    EXPECT_FALSE(layer->serialization(stream, offset, size));
    EXPECT_EQ(offset, -1);
}

TEST_F(LayerRecord, ContoursAreGuardedAndNewOnesDiscardThePixels) {
    setPixels({1, 2, 3, 4, 5, 6});
    SlicerLayer refused;
    layer->path->setData(&refused);
    EXPECT_FALSE(image.isDataEmpty());

    setContours();
    EXPECT_TRUE(image.isDataEmpty());
    EXPECT_EQ(layer->path->getData(), nullptr);
}

TEST_F(LayerRecord, OnlyTheOutermostEndUnlocksTheImage) {
    image.begin();
    image.begin();
    image.end();
    auto reader = std::async(std::launch::async, [&] { return image.isDataEmpty(); });
    reader.wait_for(std::chrono::milliseconds(20));
    setPixels({1});
    image.end();
    EXPECT_FALSE(reader.get());
}

TEST_F(LayerRecord, RunsAreCutToTheImageAndToACallersBuffer) {
    const std::uint32_t tooFew[] = {0, 9, 2, 0x105, 7};
    const std::uint32_t tooMany[] = {1, 1, 99, 2};
    ASSERT_TRUE(image.imageRgbDeseralization(tooMany, 4));
    EXPECT_THAT(pixels(), ElementsAre(1, 2, 2, 2, 2, 2));
    ASSERT_TRUE(image.imageRgbDeseralization(tooFew, 5));
    EXPECT_THAT(pixels(), ElementsAre(5, 5, 0, 0, 0, 0));

    Bytes small(4);
    lend(small);
    EXPECT_FALSE(image.resizeRgb());
    EXPECT_TRUE(image.imageRgbDeseralization(tooMany, 4));
    EXPECT_THAT(small, ElementsAre(1, 2, 2, 2));
    EXPECT_TRUE(image.isDataEmpty());
    EXPECT_TRUE(image.serialization(stream, offset, size));
    EXPECT_EQ(size, 0);
}

TEST_F(LayerRecord, PreviewHasARectangleForEachRun) {
    setPixels({0, 0, 9, 4, 4, 4});
    std::vector<SlicePreviewTri> runs;
    image.getSlicePreviewTris(10, 16, 0, 4, 3, 2, runs);
    EXPECT_THAT(runs, ElementsAre(testing::FieldsAre(10, 14, 2, 4, 0), testing::FieldsAre(14, 16, 2, 4, 9),
                                  testing::FieldsAre(10, 16, 0, 2, 4)));
    image.getSlicePreviewTris(10, 16, 0, 4, 4, 2, runs);
    EXPECT_TRUE(runs.empty());
}

TEST_F(LayerRecord, CacheReleasesImagesAndLeavesNoFile) {
    store("old");
    const auto cache = SliceInfoCache::Create();
    cache->init(file, {layer});
    EXPECT_EQ(std::filesystem::file_size(file), 0u);

    Bytes buffer(6);
    lend(buffer);
    EXPECT_TRUE(cache->layerSerialization(layer));
    EXPECT_EQ(image.rgbDataSize(), 0);
    EXPECT_FALSE(cache->layerDeSerialization(layer, SliceInfoCacheBase::DeserializationType::All));
    cache->end();
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_EQ(layer.use_count(), 1);
}

TEST(SliceMask, FollowsTheMirrorOfTheImage) {
    using enum SliceMirrorTypeParam;
    const std::pair<std::vector<SliceMirrorTypeParam>, Bytes> cases[] = {{{}, {200, 100, 0, 50}},
                                                                         {{MirrorX}, {100, 200, 50, 0}},
                                                                         {{MirrorY}, {0, 50, 200, 100}},
                                                                         {{Reverse}, {50, 0, 100, 200}},
                                                                         {{Reverse, MirrorX}, {0, 50, 200, 100}}};
    for (const auto& [steps, expected] : cases) {
        Bytes pixels(4, 200);
        EXPECT_TRUE(SliceMaskData({255, 128, 0, 64}, 2, 2, 0).apply(pixels.data(), steps));
        EXPECT_EQ(pixels, expected);
    }
    Bytes pixels(4, 200);
    EXPECT_FALSE(SliceMaskData({255}, 2, 2, 0).apply(pixels.data(), {}));
}

TEST(PlatformInfo, OutlineIsTheCentredPlatformLessItsInsets) {
    const PlatformInfo info(PlatformGeometry{192, 120, 250, 1, 2, 3, 4, 3840, 2400});
    EXPECT_EQ(info.outline, (std::vector<FVector2D>{{-95, -57}, {94, -57}, {94, 56}, {-95, 56}}));
    EXPECT_EQ(info.outlineBox, BoundBox2D(-95, 94, -57, 56));
    EXPECT_DOUBLE_EQ(info.pixelSizeY, 0.05);
}

}  // namespace
