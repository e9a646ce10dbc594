#include <gmock/gmock.h>

#include <numeric>

#include "sdk/formats/zvdlp/layer_time.h"
#include "sdk/formats/zvdlp/v3/zvdlp_format_serializer.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"
#include "sdk/formats/zvdlp/v4/grey_runs.h"
#include "sdk/formats/zvdlp/v4/preview_runs.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"
#include "tests/sdk/formats/zvdlp/decoders.h"

namespace {

using printer::Bytes;
using testing::ElementsAre;
using ColumnRun = std::array<int, 4>;  // column, first row, last row, grey

std::vector<ColumnRun> columnRunsPixelByPixel(const Bytes& image, int width, int height) {
    std::vector<ColumnRun> runs;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int grey = image[y * width + x];
            if (grey == 0) continue;
            if (y == 0 || image[(y - 1) * width + x] != grey) runs.push_back({x, y, y, grey});
            runs.back()[2] = y;
        }
    }
    return runs;
}

std::vector<ColumnRun> plain(const std::vector<ZvDlpV3WriteData>& found) {
    std::vector<ColumnRun> runs;
    runs.reserve(found.size());
    for (const auto& [start, end, gray] : found) runs.push_back({int(start.x), int(start.y), int(end.y), gray});
    return runs;
}

Bytes greyRunsPixelByPixel(const Bytes& image) {
    const auto joins = [](int first, int pixel) {
        if (first != 0 && first != 255 && (pixel == 0 || pixel == 255)) return false;
        return std::abs(pixel - first) <= 4;
    };
    Bytes code(image.size());
    int size = 0;
    for (std::size_t first = 0, next = 1; first < image.size(); first = next++) {
        while (next < image.size() && joins(image[first], image[next])) ++next;
        ZvdlpV4Serializer::compressZvdlpV4Unit(code.data(), size, static_cast<int>(next - first), image[first]);
    }
    code.resize(size);
    return code;
}

Bytes compressed(const Bytes& image) {
    Bytes code(image.size());
    code.resize(ZvdlpV4Serializer::compressZvdlpV4(code.data(), image.data(), static_cast<int>(image.size())));
    return code;
}

TEST(LayerEncodings, AgreeWithAScanOfEveryPixelWhateverTheLitBox) {
    for (unsigned seed = 0; seed < 600; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](int end) { return static_cast<int>(random() % end); };
        const int width = 1 + below(seed % 5 ? 220 : 3), height = 1 + below(seed % 7 ? 30 : 2);
        PixelBox box = PixelBox::wholeImage(width, height);
        if (seed % 2) box = box.intersected({below(width), width - below(9), below(height), height - below(9)});
        const Bytes image = printer::randomImage(seed, width, height, box);
        SCOPED_TRACE(seed);

        const auto runs = columnRunsPixelByPixel(image, width, height);
        ASSERT_EQ(plain(qel::ZvdlpSerializer::zvdlpV3Compression(image.data(), width, height)), runs);
        ASSERT_EQ(plain(zvdlp::findColumnRuns({image.data(), width, height, box})), runs);

        const Bytes code = greyRunsPixelByPixel(image);
        ASSERT_EQ(compressed(image), code);
        ASSERT_EQ(zvdlp::encodeGreyRuns({image.data(), width, height, box}), code);
        ASSERT_LE(printer::largestDifference(printer::drawGreyRuns(code), image), 5);
    }
    EXPECT_TRUE(qel::ZvdlpSerializer::zvdlpV3Compression(nullptr, 0, 4).empty());
}

TEST(ColumnRuns, ArePackedIntoSixBytes) {
    Bytes record(6);
    qel::ZvdlpSerializer::writeData2Bits({{300, 5}, {300, 9}, 255}, record.data());
    EXPECT_THAT(record, ElementsAre(0x00, 0x28, 0x02, 0x41, 0x2C, 0xFF));
    qel::ZvdlpSerializer::writeData2Bits({{16383, 4096}, {16383, 8191}, 1}, record.data());
    EXPECT_THAT(record, ElementsAre(0x80, 0x07, 0xFF, 0xFF, 0xFF, 0x01));
}

TEST(GreyRuns, MergeNearGreysButNeverLoseBlackOrWhiteToAGrey) {
    EXPECT_THAT(compressed({}), ElementsAre());
    EXPECT_THAT(compressed({10, 12, 14, 9, 200}), ElementsAre(0x85, 0x04, 0x64));
    EXPECT_THAT(compressed({2, 2, 2, 0}), ElementsAre(0x81, 0x03, 0x00));
    EXPECT_THAT(compressed({0, 0, 3, 0}), ElementsAre(0x80, 0x04));
    EXPECT_THAT(compressed({253, 255, 251, 250}), ElementsAre(0x7E, 0xFF, 0x02, 0x7D));
}

TEST(GreyRuns, TakeTheShortestFormOfTheirLength) {
    const std::pair<std::int64_t, Bytes> cases[] = {
        {1, {0x00}},
        {127, {0x80, 0x7F}},
        {128, {0x80, 0x80, 0x80}},
        {16383, {0x80, 0xBF, 0xFF}},
        {16384, {0x80, 0xC0, 0x40, 0x00}},
        {2097151, {0x80, 0xDF, 0xFF, 0xFF}},
        {2097152, {0x80, 0xE0, 0x20, 0x00, 0x00}},
        {268435455, {0x80, 0xEF, 0xFF, 0xFF, 0xFF}},
        {268435456, {0x80, 0xEF, 0xFF, 0xFF, 0xFF, 0x00}},
    };
    for (const auto& [length, expected] : cases) {
        EXPECT_EQ(zvdlp::encodeGreyRuns({nullptr, static_cast<int>(length), 1, PixelBox()}), expected) << length;
    }
    // More pixels than an int counts: 15 runs of the longest length, and the rest.
    EXPECT_EQ(zvdlp::encodeGreyRuns({nullptr, 65535, 65535, PixelBox()}).size(), 16 * 5);
}

TEST(PreviewRuns, MarkRunsInTheLowestGreenBit) {
    const std::uint32_t pixels[] = {0xFF0000, 0x00FF00, 0x00FC03, 0x0000FF, 0x0000F8, 0xAA0000FF};
    EXPECT_THAT(zvdlp::encodePreviewRuns(pixels),
                ElementsAre(0x00, 0xF8, 0xC0, 0x07, 0xC0, 0x07, 0x3F, 0x00, 0x02, 0x30));

    const Bytes black = zvdlp::encodePreviewRuns(std::vector<std::uint32_t>(300 * 300));
    ASSERT_EQ(black.size(), 22 * 4);
    EXPECT_THAT(Bytes(black.end() - 8, black.end()), ElementsAre(0x20, 0, 0xFE, 0x3F, 0x20, 0, 0xA4, 0x3F));

    Bytes nothing;
    ZvdlpV4Serializer::RleRGB15(nothing, 0, 0xFFFF);
    EXPECT_TRUE(nothing.empty());
}

TEST(NumberText, KeepsDigitsAndPointsInSixteenBitUnits) {
    EXPECT_THAT(qel::ZvdlpFormatSerializer::StringToZvdlpByteArray("-1.5", 4),
                ElementsAre(0, 0, 0, 8, 0, '1', 0, '.', 0, '5', 0, 0));
    EXPECT_THROW(qel::ZvdlpFormatSerializer::StringToZvdlpByteArray("", -1), std::length_error);
}

TEST(LayerTime, CountsRestsOrLightOffTimeAndOnlyStagesThatMove) {
    EXPECT_EQ(SliceFormatAux::SingleLayerTime(6, 2, 2, 60, 120, 180, 60, true, 1, 2, 4, 0.5f, 30), 11 + 7 + 30);
    EXPECT_EQ(SliceFormatAux::SingleLayerTime(6, 2, 9, 60, 0, 180, -1, false, 1, 2, 4, 0.5f, 30), 6 + 0.5f + 30);
}

/// The offsets of the 4-byte words that `BLEndian` leaves as they are.
template <class Head>
std::vector<int> wordsKept() {
    std::array<unsigned char, sizeof(Head)> before{};
    std::iota(before.begin(), before.end(), 0);
    auto head = std::bit_cast<Head>(before);
    head.BLEndian();
    const auto after = std::bit_cast<decltype(before)>(head);

    std::vector<int> kept;
    for (std::size_t offset = 0; offset < sizeof head; offset += 4) {
        if (after[offset] == offset) kept.push_back(static_cast<int>(offset));
    }
    return kept;
}

TEST(Version4Heads, SwapAllFieldsButThoseThatAreKept) {
    EXPECT_THAT(wordsKept<ZvdlpV4::Info_head>(), ElementsAre(60, 68));
    EXPECT_THAT(wordsKept<ZvdlpV4::Image_Head>(), ElementsAre(16, 20, 24, 28));
    EXPECT_THAT(wordsKept<ZvdlpV4::Print_Head>(), ElementsAre(20, 24, 28, 44, 48, 52, 56, 60, 64));
    EXPECT_THAT(wordsKept<ZvdlpV4::Slicer_head>(), ElementsAre(28, 32, 40, 48, 68, 72));
    EXPECT_THAT(wordsKept<ZvdlpV4::Layer_Head>(), ElementsAre(20, 24, 28, 32, 36));
    EXPECT_THAT(wordsKept<ZvdlpV4::LayerDataInfoHead>(), ElementsAre());
}

}  // namespace
