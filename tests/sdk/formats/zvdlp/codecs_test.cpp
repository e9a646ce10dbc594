#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "driver/exception_base.h"
#include "driver/shared_value.h"
#include "sdk/formats/checksum/check_sum.h"
#include "sdk/formats/zvdlp/layers_in_order.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/thrown_text.h"
#include "tests/sdk/formats/zvdlp/decoders.h"

namespace {

using namespace std::string_literals;
using printer::Bytes;
using printer::Delivery;
using testing::ElementsAre;
using V3 = qel::ZvdlpSerializer::DataInfo;
using V4 = ZvdlpV4Serializer::DataInfo;

constexpr int kWidth = 70;
constexpr int kHeight = 9;

Bytes imageOf(std::uint64_t layer) {
    return printer::randomImage(static_cast<unsigned>(layer), kWidth, kHeight, PixelBox::wholeImage(kWidth, kHeight));
}

struct BrokenLimit : qel::TaskTrafficLimitAbstract {
    bool taskCanRun() override { return ++asked != 5 ? true : throw std::runtime_error("broken"); }
    std::atomic<int> asked = 0;
};

/// Each codec with a supplier of its own, which keeps its heads and gives its layers away.
class SliceFileCodec : public testing::TestWithParam<int> {
protected:
    SliceFileCodec() {
        SerializerBase::PoolInit(4);
        kit::writeFile(path, "earlier");
    }

    std::map<unsigned, std::string> heads() const {
        if (!isVersion3) {
            const ZvdlpV4::Info_head info{.resolutionX = kWidth, .resolutionY = kHeight, .layerCount = layerCount};
            return {{V4::FileStartStr, "ZVSW3DV2"},
                    {V4::FileVersion, "\0\4"s},
                    {V4::MachineType, ""},
                    {V4::InfoHead, {reinterpret_cast<const char*>(&info), sizeof info}},
                    {V4::PrintHead, std::string(68, 'p')},
                    {V4::SlicerHead, std::string(76, 's')},
                    {V4::LayerHead, std::string(40, '\0')},
                    {V4::LayerInfoHead, std::string(44, 'l')}};
        }
        return {{V3::FileStartStr, "ZVSW3DV2"},
                {V3::FileVersion, "\0\3"s},
                {V3::MachineType, ""},
                {V3::FileHead1, {char(layerCount >> 8), char(layerCount), 0, kWidth, 0, kHeight}},
                {V3::MachineHeight, std::string(64, 'h')},
                {V3::PlantformX, "\0\0\0\2\0x"s},
                {V3::PlantformY, "\0\0\0\2\0y"s},
                {V3::LayerHeight, "\0\0\0\0"s},
                {V3::FileHead2, std::string(22, '2')},
                {V3::AllLayerBigArea, std::string(4 * layerCount, 'a')},
                {V3::FileTag, "\r\n"},
                {V3::SoftVersionId, "software"},
                {V3::MachineResin, "resin"},
                {V3::FileHead3, "abcdefghijklmnopqrst"},
                {V3::FileEndStr, "ZVSW3D"}};
    }

    void* supply(zvdlp::ItemInfo& item, std::map<unsigned, std::string>& kept) {
        if (item.dataType == layerData) {
            item.width = kWidth;
            item.height = kHeight;
            if (!allowLayer(item)) return nullptr;
            auto* pixels = new unsigned char[kWidth * kHeight];
            std::ranges::copy(imageOf(item.index), pixels);
            return pixels;
        }
        item.codecOwnsData = 0;
        if (item.dataType == layerData + 1) return &limit;
        if (item.dataType == V4::BigPreview && !preview.empty()) {  // a preview in both versions
            item.size = preview.size();
            return preview.data();
        }
        if (!kept.contains(item.dataType) || item.dataType == withheld) return nullptr;
        std::string& bytes = kept.at(item.dataType);
        item.size = item.dataType == V3::AllLayerBigArea ? layerCount : bytes.size();
        return bytes.data();
    }

    int write() {
        auto kept = heads();
        return codec->serialization(path, interrupt,
                                    [&](auto* info) { return supply(*static_cast<zvdlp::ItemInfo*>(info), kept); });
    }
    Delivery read() const { return Delivery(*codec, path, {}, interrupt); }

    void expectFailure(int code) {
        EXPECT_EQ(write(), code);
        EXPECT_THAT(folder.entries(), ElementsAre("job"));
        EXPECT_TRUE(kit::readFile(path) == "earlier");
    }

    /// A damaged file whose checksum is right.
    int readResealed(const std::string& content) {
        kit::writeFile(path, content);
        zvdlp::CheckSum::instance().appendFileSumCrc32(path);
        return read().result;
    }

    static std::shared_ptr<SerializerBase> codecOf(bool version3) {
        if (version3) return qel::ZvdlpSerializer::Create();
        return ZvdlpV4Serializer::Create();
    }

    const bool isVersion3 = GetParam() == 3;
    const std::shared_ptr<SerializerBase> codec = codecOf(isVersion3);
    const unsigned layerData = isVersion3 ? +V3::LayerData : +V4::LayerData;
    const int stoppedCode = isVersion3 ? -7 : -8;
    const kit::TempFolder folder;
    std::string path = folder / "job";

    std::uint32_t layerCount = 100;
    std::function<bool(zvdlp::ItemInfo&)> allowLayer = [](auto&) { return true; };
    unsigned withheld = 99;
    std::vector<std::uint32_t> preview;
    zvdlp::TaskLimit limit;
    bool interrupt = false;
};

INSTANTIATE_TEST_SUITE_P(Version, SliceFileCodec, testing::Values(3, 4), testing::PrintToStringParamName());

TEST_P(SliceFileCodec, LayersComeBackInOrderHoweverTheThreadsFinish) {
    SerializerBase::PoolInit(2);
    ASSERT_EQ(write(), 0);
    const std::string onTwoThreads = kit::readFile(path);

    // While one layer hangs, the others run ahead only so far.
    SerializerBase::PoolInit(8);
    std::atomic<int> pulled = 0;
    allowLayer = [&](zvdlp::ItemInfo& item) {
        ++pulled;
        if (item.index != 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_LT(pulled, 100);
        return true;
    };
    ASSERT_EQ(write(), 0);
    EXPECT_TRUE(kit::readFile(path) == onTwoThreads);
    EXPECT_THAT(folder.entries(), ElementsAre("job"));

    const Delivery file = read();
    EXPECT_EQ(file.result, 0);
    EXPECT_EQ(file.progress, 1);
    for (int layer = 0; layer < 100; ++layer) {
        const Bytes& code = file.bytes(layerData, layer);
        const Bytes image = isVersion3 ? printer::drawColumnRuns(code, kWidth, kHeight) : printer::drawGreyRuns(code);
        EXPECT_LE(printer::largestDifference(image, imageOf(layer)), isVersion3 ? 0 : 5) << layer;
    }
}

TEST_P(SliceFileCodec, DeliversItemsInFileOrderUntilInterrupted) {
    using Order = std::vector<unsigned>;
    Order expected =
        isVersion3 ? Order{6, 11, 12, 0, 13, 3, 4, 5, 8, 9, 10, 1, 17, 15, 14, 2} : Order{7, 12, 13, 0, 5, 6, 1, 2};
    for (layerCount = 0; layerCount < 3; ++layerCount) {
        ASSERT_EQ(write(), 0);
        EXPECT_EQ(read().order, expected);
        if (!isVersion3) expected.insert(expected.end(), {3, 4});
        expected.push_back(layerData);
    }
    if (isVersion3) {
        EXPECT_EQ(read().text(V3::FileHead3), "abcdefghijklmnopqrst");
    }

    interrupt = true;
    const Delivery stopped = read();
    EXPECT_EQ(stopped.result, 0);
    EXPECT_EQ(stopped.order, Order(expected.begin(), expected.begin() + 4));

    EXPECT_EQ(codec->deserialization(path, false, {}, {}), -1);
    const auto stop = [](float) { throw qel::ExceptionBase("stop"); };
    EXPECT_EQ(codec->deserialization(
                  path, false, [](void*, auto*) {}, stop),
              INT_MIN);
}

TEST_P(SliceFileCodec, ALayerThatFailsInAnyWayLeavesTheEarlierFile) {
    const std::pair<std::function<bool(zvdlp::ItemInfo&)>, int> faults[] = {
        {[](auto&) { return false; }, INT_MIN},
        {[](auto&) -> bool { throw std::runtime_error("use interrupt"); }, INT_MIN},
        {[](auto&) -> bool { throw 42; }, INT_MIN},
        {[](auto&) -> bool { throw qel::ExceptionBase("stop"); }, stoppedCode},
        {[&](auto& item) { return (item.width = isVersion3 ? 16385 : 65536) > 0; }, INT_MIN},
        {[&](auto& item) { return (item.height = isVersion3 ? 8193 : 65536) > 0; }, INT_MIN},
    };
    for (const auto& [fault, code] : faults) {
        for (const std::uint64_t layer : {0, 10, 99}) {
            allowLayer = [&, fault = fault](zvdlp::ItemInfo& item) { return item.index != layer || fault(item); };
            expectFailure(code);
        }
    }

    // Only version 4 looks at the flag itself.
    allowLayer = [&](zvdlp::ItemInfo& item) {
        if (item.index == 99) qel::setFlag(&interrupt);
        return true;
    };
    if (isVersion3) {
        EXPECT_EQ(write(), 0);
    } else {
        expectFailure(stoppedCode);
    }
}

TEST_P(SliceFileCodec, OtherFailuresLeaveTheEarlierFileToo) {
    EXPECT_EQ(codec->serialization(path, false, {}), -1);
    for (const auto& [type, bytes] : heads()) {
        withheld = type;
        expectFailure(INT_MIN);
    }
    withheld = 99;

    preview = {2, 2, 0, 0, 0};
    expectFailure(INT_MIN);
    preview.clear();

    limit = std::make_shared<BrokenLimit>();
    expectFailure(INT_MIN);
    limit = nullptr;

    layerCount = isVersion3 ? 65536 : UINT32_MAX / 40;
    expectFailure(INT_MIN);

    path = folder / "missing/job";
    EXPECT_EQ(write(), -3);
}

TEST(CodecPoolDeathTest, LayersAreRefusedBeforeThereIsOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, in which no test has made the pool
    const auto writeWithoutPool = [] {
        std::fputs(kit::thrownText([] { zvdlp::writeLayersInOrder(1, nullptr, -7, {}); }).c_str(), stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(writeWithoutPool(), testing::ExitedWithCode(0), "no thread pool");
}

TEST_P(SliceFileCodec, AFullDiskIsNoticedDownToTheLastByte) {
    ASSERT_EQ(write(), 0);
    const std::size_t size = std::filesystem::file_size(path);
    kit::writeFile(path, "earlier");
    for (const std::size_t room : {std::size_t{10}, size / 2, size - 2000, size - 5, size - 1}) {
        {
            const kit::FullDisk disk(room);
            EXPECT_LT(write(), 0) << room;
        }
        EXPECT_THAT(folder.entries(), ElementsAre("job"));
        EXPECT_TRUE(kit::readFile(path) == "earlier");
    }
}

TEST_P(SliceFileCodec, FlippedCutAndForeignFilesAreRefused) {
    layerCount = 3;
    ASSERT_EQ(write(), 0);
    EXPECT_EQ(Delivery(*codecOf(!isVersion3), path).result, -1);
    EXPECT_EQ(Delivery(*codec, folder / "missing").result, -1);

    const std::string good = kit::readFile(path);
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < 24; ++i) places.insert(places.end(), {i, i * good.size() / 24, good.size() - 1 - i});
    for (const std::size_t at : places) {
        SCOPED_TRACE(at);
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 1 << at % 8);
        kit::writeFile(path, flipped);
        EXPECT_EQ(read().result, -1);
        kit::writeFile(path, good.substr(0, at));
        EXPECT_EQ(read().result, -1);
    }
}

TEST_P(SliceFileCodec, LengthsAndOffsetsAreNotTrustedEvenUnderARightChecksum) {
    layerCount = 3;
    ASSERT_EQ(write(), 0);
    std::string good = kit::readFile(path);
    const std::size_t lastLayerBytes = read().bytes(layerData, 2).size();
    good.resize(good.size() - 4);
    ASSERT_EQ(readResealed(good), 0);

    const std::string huge = "\xF0\xFF\xFF\xF0";
    std::vector<std::pair<std::size_t, std::string>> damages = {{0, huge}, {15, huge}};
    if (isVersion3) {
        const std::size_t lastSeparator = good.size() - 8;
        damages.insert(damages.end(), {{20, "\xFF\xFF"},  // the number of layers
                                       {good.find("\0\0\0\2\0x"s), huge},
                                       {lastSeparator - lastLayerBytes - 4, huge},
                                       {lastSeparator, "\n\r"}});
    } else {
        constexpr std::size_t kInfo = 20, kBigPreview = kInfo + 80, kTable = kBigPreview + 32 + 32 + 68 + 76;
        for (const std::size_t at : {kInfo + 28, kInfo + 32, kInfo + 36, kInfo + 40, kInfo + 52, kInfo + 72,
                                     kBigPreview + 8, kBigPreview + 12, kTable + 12, kTable + 16}) {
            damages.emplace_back(at, huge);
        }
        damages.emplace_back(kTable + 16, "\x2B\0\0\0"s);  // a record shorter than its head

        // The last record taken to reach into the checksum.
        constexpr std::size_t kLastSize = kTable + 2 * 40 + 16;
        std::uint32_t size = 0;
        std::memcpy(&size, &good[kLastSize], sizeof size);
        size += 4;
        damages.emplace_back(kLastSize, std::string(reinterpret_cast<const char*>(&size), sizeof size));
    }
    for (const auto& [at, bytes] : damages) {
        EXPECT_EQ(readResealed(std::string(good).replace(at, bytes.size(), bytes)), -1) << at;
    }
    EXPECT_EQ(readResealed(good.substr(0, good.size() - 20)), -1);
}

}  // namespace
