#include <gmock/gmock.h>

#include <bit>

#include "model/model_base.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"
#include "sdk/master_control.h"
#include "sdk/slicer.h"
#include "tests/kit/comma_locale.h"
#include "tests/kit/png_file.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"
#include "tests/sdk/formats/zvdlp/decoders.h"

namespace {

using namespace std::string_literals;
using printer::Bytes;
using printer::Delivery;
using testing::ElementsAre;
using testing::ElementsAreArray;
using State = qel::TaskBase::TaskState;
using V3 = qel::ZvdlpSerializer::DataInfo;
using V4 = ZvdlpV4Serializer::DataInfo;

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

/// Four layers of 5 x 3 mm, two of them bottom layers.
class SliceFile : public testing::Test {
protected:
    SliceFile() {
        qel::MasterControl::GetInstance()->initThreadCount(2);
        kit::fill(model.mesh, kit::box({1, 1, 0}, {6, 4, 2}));
        settings = {.pixelWidth = 300,
                    .pixelHeight = 100,
                    .platformWidth = 30,
                    .platformDepth = 10.5f,
                    .maxHeight = 150.7f,
                    .layerHeight = 0.5f,
                    .bottomLayerCount = 2,
                    .slicerHeadWord = 77,
                    .paramGetter =
                        [this](const std::string& key, const auto& sink) {
                            if (values.contains(key)) sink(values[key].data(), static_cast<int>(values[key].size()));
                        },
                    .resultReporter = [this](const auto& key, const auto& value) { results[key] = value; }};
    }

    template <class Value>
    void set(const std::string& key, const Value& value) {
        values[key].assign(reinterpret_cast<const char*>(&value), sizeof value);
    }

    State slice(const std::string& suffix) {
        progress = 0;
        interrupt = false;
        const auto slicer = qel::Slicer::Create();
        EXPECT_TRUE(slicer->execture(settings, {&model}, suffix, folder / suffix, progress, interrupt));
        return slicer->waitForEnd();
    }
    Delivery sliceVersion3() {
        EXPECT_EQ(slice("zvdlp"), State::Finished);
        return {*qel::ZvdlpSerializer::Create(), folder / "zvdlp", {{3, 2}, {4, 2}, {5, 2}, {17, 4}}};
    }
    Delivery sliceVersion4() {
        EXPECT_EQ(slice("zvdlpv4"), State::Finished);
        return {*ZvdlpV4Serializer::Create(), folder / "zvdlpv4"};
    }

    void expectResults(const std::string& printTime, float resin) {
        EXPECT_NEAR(std::stof(results["resin_consumption"]), resin, resin / 100);
        results.erase("resin_consumption");
        const decltype(results) expected = {{"print_time", printTime},
                                            {"layer_count", "4"},
                                            {"slice_model_size_x", "5.000000"},
                                            {"slice_model_size_y", "3.000000"},
                                            {"slice_model_size_z", "2.000000"}};
        EXPECT_EQ(results, expected);
    }

    const kit::TempFolder folder;
    ModelBase model;
    qel::SliceSettings settings;
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> results;
    float progress = 0;
    bool interrupt = false;
};

TEST_F(SliceFile, Version3HoldsTheCallersValuesUnderAnyLocale) {
    const std::pair<std::string, std::uint16_t> words[] = {
        {"exposureTime", 2},      {"lightOffTime", 1},     {"bottomExposureTime", 30}, {"bottomLayerCount", 9},
        {"bottomLiftHeight", 6},  {"bottomLiftSpeed", 60}, {"normalLiftHeight", 4},    {"normalLiftSpeed", 80},
        {"normalDropSpeed", 120}, {"bottomLightPWM", 300}, {"normalLightPWM", 200}};
    for (const auto& [name, word] : words) set("zvdlp." + name + ".uint16_t", word);
    values["zvdlp.prevImage.second.290*290"] = "\xFF\0\0\xFF\0\xFF\0\0\0\0\xFF\0"s + std::string(336400 - 12, '\0');
    values["zvdlp.machineType"] = "Vesta Box Mini";
    values["zvdlp.resinType"] = "grey";
    set("price", 2.0f);
    settings.blurSize = 0x105;

    const Delivery file = [&] {
        const kit::CommaLocale locale;
        return sliceVersion3();
    }();
    EXPECT_EQ(file.text(V3::MachineType), "VB-10\0"s);
    EXPECT_THAT(file.bytes(V3::FileHead1), ElementsAre(0, 4, 1, 44, 0, 100));
    EXPECT_EQ(file.text(V3::MachineHeight), "\0\0\0\x96"s + std::string(60, '\0'));
    EXPECT_TRUE(file.bytes(V3::PreviewFirst) == Bytes(26912));
    EXPECT_EQ(file.text(V3::PreviewSecond).substr(0, 8), "\xF8\0\x80\x1F\0\xC0\0\0"s);
    for (auto [type, expected] :
         {std::pair(V3::PlantformX, "30.000000"s), {V3::PlantformY, "10.500000"}, {V3::LayerHeight, "0.500000"}}) {
        std::string units;
        for (const char digit : expected) units += {'\0', digit};
        EXPECT_EQ(file.text(type), units);
    }
    EXPECT_THAT(file.bytes(V3::FileHead2),
                ElementsAreArray({0, 2, 0, 1, 0, 30, 0, 9, 0, 6, 0, 60, 0, 4, 0, 80, 0, 120, 1, 44, 0, 200}));
    EXPECT_EQ(file.bytes(V3::AllLayerBigArea), Bytes(16));
    EXPECT_EQ(file.text(V3::SoftVersionId), "qel sdk\0"s);
    EXPECT_EQ(file.text(V3::MachineResin), "grey\0"s);
    EXPECT_EQ(file.text(V3::FileHead3), std::string(17, '\0') + "\xFF\1\5");

    // Twice 6 + 3 + 1 + 30 seconds, and twice 3 + 2 + 1 + 2.
    expectResults("96.000000", 2 * 30);
}

TEST_F(SliceFile, Version4HoldsTheCallersValues) {
    const std::tuple<std::string, float, float> parameters[] = {{"LiftHeight", 6, 4},
                                                                {"LiftHeight2", 2, 3},
                                                                {"DropHeight2", 5, 1},
                                                                {"LiftSpeed", 60, 80},
                                                                {"LiftSpeed2", 120, 90},
                                                                {"DropSpeed", 180, 360},
                                                                {"DropSpeed2", 100, 30},
                                                                {"RestTimeAfterLift", 7, 0.25f},
                                                                {"RestTimeAfterRetract", 8, -1.5f},
                                                                {"RestTimeBeforeLift", 9, 2.75f},
                                                                {"LightOffTime", 0.5f, 1.5f},
                                                                {"ExposureTime", 30, 2.5f}};
    for (const auto& [name, bottom, normal] : parameters) {
        set("zvdlpv4.bottom" + name + ".float", bottom);
        set("zvdlpv4.normal" + name + ".float", normal);
    }
    set("zvdlpv4.timeCompensation.float", 0.125f);
    set("zvdlpv4.antiAliasLevel.uint32_t", 4u);
    set("zvdlpv4.normalPWM.uint16_t", std::uint16_t{200});
    set("zvdlpv4.bottomPWM.uint16_t", std::uint16_t{255});
    values["zvdlpv4.prevImage.second.120*120"] = std::string(57600, '\xFF');
    values["zvdlpv4.machineType"] = "other";
    set("price", 2.0);  // not a float, so there is none

    const Delivery file = sliceVersion4();
    EXPECT_EQ(file.text(V4::MachineType), "other\0"s);
    constexpr unsigned kBig = 25 + 80, kSmall = kBig + 32, kPrint = kSmall + 32 + 16, kSlicer = kPrint + 68;
    EXPECT_THAT(
        file.numbers<std::uint32_t>(V4::InfoHead),
        ElementsAreArray<unsigned>({300 | 100 << 16, bits(30), bits(150.7f), bits(10.5f), bits(2), bits(0.5f), 2,  kBig,
                                    kSlicer + 76,    4,        kSmall,       158,         0,       kPrint,     68, 4,
                                    200 | 255 << 16, 0,        kSlicer,      76}));
    EXPECT_TRUE(file.bytes(V4::BigPreview).empty());
    EXPECT_THAT(file.numbers<std::uint16_t>(V4::SmallPreview),
                ElementsAre(0xFFFF, 0x3FFE, 0xFFFF, 0x3FFE, 0xFFFF, 0x3FFE, 0xFFFF, 0x3000 + 2114));
    EXPECT_THAT(file.numbers<float>(V4::PrintHead),
                ElementsAreArray<float>({6, 60, 4, 80, 360, 0, 0, 0, 0.5f, 1.5f, 2, 2.5f, 30, 0, 0, 0, 0}));
    EXPECT_THAT(file.numbers<std::uint32_t>(V4::SlicerHead),
                ElementsAreArray<unsigned>({bits(2), bits(120), bits(3), bits(90), bits(1), bits(30), bits(0.25f), 0, 0,
                                            4, 0, 0, 0, 2, bits(30), bits(2.5f), 77, 0, 0}));

    const auto tableStart = [&](int layer) { return file.numbers<float>(V4::LayerHead, layer); };
    EXPECT_THAT(std::span<const float>(tableStart(1)).first(3), ElementsAre(1, 30, 0.5f));
    EXPECT_THAT(std::span<const float>(tableStart(2)).first(3), ElementsAre(1.5f, 2.5f, 1.5f));
    EXPECT_THAT(file.numbers<float>(V4::LayerInfoHead, 1),
                ElementsAreArray<float>({6, 60, 2, 120, 180, 5, 100, 9, 7, 8, 255}));
    EXPECT_THAT(file.numbers<float>(V4::LayerInfoHead, 2),
                ElementsAreArray<float>({4, 80, 3, 90, 360, 1, 30, 2.75f, 0.25f, -1.5f, 200}));

    // Twice 11 + 54.5 seconds, twice 8 + 5.5, and four times the compensation.
    expectResults("158.500000", 0);
}

TEST_F(SliceFile, BothVersionsShowWhatThePngLayersShowOnAnyNumberOfThreads) {
    // Sections that grow, shrink, jump and leave the platform, so that what an earlier layer lit would show.
    kit::fill(model.mesh, kit::sphere({-8, 0, 8}, 6, 24));
    kit::fill(model.mesh, kit::rotated(kit::torus({6, 18, 0}, 4, 1.5f, 24), {1, 0, 0}, 80));
    settings.mirror = true;
    for (const std::uint8_t antiAliasing : {0, 1}) {
        settings.antiAliasing = antiAliasing;
        qel::MasterControl::GetInstance()->initThreadCount(2);
        ASSERT_EQ(slice("png"), State::Finished);
        const Delivery version3 = sliceVersion3(), version4 = sliceVersion4();

        const int layerCount = std::stoi(results["layer_count"]);
        ASSERT_GT(layerCount, 40);
        for (int layer = 0; layer < layerCount; ++layer) {
            const Bytes image = kit::readPng(folder / "png/" + std::to_string(layer) + ".png");
            EXPECT_TRUE(printer::drawColumnRuns(version3.bytes(V3::LayerData, layer), 300, 100) == image) << layer;
            EXPECT_LE(printer::largestDifference(printer::drawGreyRuns(version4.bytes(V4::LayerData, layer)), image),
                      5);
        }

        qel::MasterControl::GetInstance()->initThreadCount(8);
        EXPECT_TRUE(sliceVersion3().items == version3.items);
        EXPECT_TRUE(sliceVersion4().items == version4.items);
    }
}

TEST_F(SliceFile, AJobThatFailsOrIsCancelledLeavesTheEarlierFile) {
    const qel::SliceSettings good = settings;
    for (const std::string suffix : {"zvdlp", "zvdlpv4"}) {
        const bool isVersion3 = suffix == "zvdlp";
        const std::map<std::string, std::function<void()>> faults = {
            {"no getter", [&] { settings.paramGetter = nullptr; }},
            {"word", [&] { values["zvdlp.exposureTime.uint16_t"] = values["zvdlpv4.normalPWM.uint16_t"] = "abc"; }},
            {"preview",
             [&] { values["zvdlp.prevImage.first.116*116"] = values["zvdlpv4.prevImage.first.300*300"] = "a"; }},
            {"columns", [&] { settings.pixelWidth = isVersion3 ? 16385 : 65536; }},
            {"rows", [&] { settings.pixelHeight = isVersion3 ? 8193 : 65536; }},
            {"cancel", [&] { settings.resultReporter = [&](auto&, auto&) { qel::setFlag(&interrupt); }; }},
        };
        kit::writeFile(folder / suffix, "earlier");
        const auto earlierEntries = folder.entries();
        for (const auto& [name, introduce] : faults) {
            SCOPED_TRACE(testing::Message() << suffix << ": " << name);
            settings = good;
            values.clear();
            introduce();
            EXPECT_EQ(slice(suffix), State::Interrupted);
            EXPECT_LT(progress, 1);
            EXPECT_EQ(folder.entries(), earlierEntries);
            EXPECT_TRUE(kit::readFile(folder / suffix) == "earlier");
        }
    }
}

}  // namespace
