#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <ostream>
#include <ranges>
#include <span>

#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "sdk/master_control.h"
#include "sdk/request/immediately_slice_processor.h"
#include "sdk/supportor.h"
#include "slicing/layer/single_slice_info.h"
#include "support/structure/support_group_base.h"
#include "support_api/starting_settings.h"
#include "tests/kit/layer_islands.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/support_fixtures.h"
#include "tests/kit/temp_folder.h"

namespace kit {
void PrintTo(const SupportFixture& fixture, std::ostream* out) { *out << fixture.name; }
}  // namespace kit

namespace {

constexpr float kPixel = 0.05f;  // mm; a voxel is then an eight-hundredth of the largest harmless speck
constexpr float kLayer = 0.05f;  // mm
constexpr float kMargin = 6;     // mm of platform round the model, for supports that lean outwards
constexpr float kMaxHeight = 200;

/// The pixel size and layer height of a print that resolves a harmless speck, over the model's footprint.
qel::SliceSettings settingsAround(const kit::Triangles& model) {
    const BoundBox box = kit::bounds(model);
    const auto pixelsFor = [](float lowest, float highest) {
        return static_cast<unsigned>(std::ceil((2 * std::max(-lowest, highest) + 2 * kMargin) / kPixel));
    };
    qel::SliceSettings settings;
    settings.pixelWidth = pixelsFor(box.min.x, box.max.x);
    settings.pixelHeight = pixelsFor(box.min.y, box.max.y);
    settings.platformWidth = static_cast<float>(settings.pixelWidth) * kPixel;
    settings.platformDepth = static_cast<float>(settings.pixelHeight) * kPixel;
    settings.maxHeight = kMaxHeight;
    settings.layerHeight = kLayer;
    return settings;
}

bool litAtBorder(const unsigned char* pixels, int columns, int rows) {
    for (int column = 0; column < columns; ++column) {
        if (pixels[column] || pixels[std::size_t(rows - 1) * columns + column]) return true;
    }
    for (int row = 0; row < rows; ++row) {
        if (pixels[std::size_t(row) * columns] || pixels[std::size_t(row) * columns + columns - 1]) return true;
    }
    return false;
}

/// Slices a model with what it holds over a platform round its footprint, and finds the islands in the layers. Each
/// island is compared with the same layers of `reference`, when one is given, which must print nothing that the
/// model's layers leave dark.
std::vector<kit::Island> islandsOf(ModelBase& model, const kit::Triangles& footprint, ModelBase* reference = nullptr) {
    const qel::SliceSettings settings = settingsAround(footprint);
    const auto sliced = [&](ModelBase& what) {
        const auto processor = qel::ImmediatelySliceProcessor::Create();
        EXPECT_TRUE(processor->init(nullptr, nullptr, 1, settings));
        processor->begin(qel::SettingsConversion::Conversion(settings), {&what});
        processor->run();
        return processor;
    };
    const auto processor = sliced(model);
    const auto referenceProcessor = reference ? sliced(*reference) : nullptr;
    EXPECT_GT(processor->layerSize(), 0u);

    const int columns = static_cast<int>(settings.pixelWidth), rows = static_cast<int>(settings.pixelHeight);
    const std::size_t pixelCount = std::size_t(columns) * rows;
    const auto pixelsOf = [&](const auto& from, const SliceLayerPtr& layer) -> const unsigned char* {
        if (!from->layerDataGet(layer, SliceInfoCacheBase::DeserializationType::ImageRgb)) return nullptr;
        EXPECT_EQ(layer->image->rgbDataSize(), static_cast<long long>(pixelCount));
        return layer->image->rgbImageData();
    };
    const std::vector<unsigned char> dark(reference ? pixelCount : 0);
    kit::LayerIslands islands(columns, rows, kPixel * kPixel * kLayer);
    for (std::size_t index = 0; index < processor->layerSize(); ++index) {
        const SliceLayerPtr layer = processor->layer(index);
        const unsigned char* pixels = pixelsOf(processor, layer);
        if (!pixels) {
            ADD_FAILURE() << "layer " << index << " cannot be drawn";
            return {};
        }
        EXPECT_FALSE(litAtBorder(pixels, columns, rows)) << "layer " << index << " reaches the platform's edge";
        std::span<const unsigned char> same = dark;
        SliceLayerPtr referenceLayer;
        if (referenceProcessor && index < referenceProcessor->layerSize()) {
            referenceLayer = referenceProcessor->layer(index);
            const unsigned char* referencePixels = pixelsOf(referenceProcessor, referenceLayer);
            if (!referencePixels) {
                ADD_FAILURE() << "layer " << index << " of the reference cannot be drawn";
                return {};
            }
            same = {referencePixels, pixelCount};
            const auto litOnlyThere = std::ranges::count_if(std::views::iota(std::size_t{0}, pixelCount),
                                                            [&](std::size_t i) { return same[i] && !pixels[i]; });
            EXPECT_EQ(litOnlyThere, 0) << "layer " << index
                                       << " of the reference lights pixels the model's leaves dark";
        }
        islands.add({pixels, pixelCount}, same);
        layer->freeMemeory();
        if (referenceLayer) referenceLayer->freeMemeory();
    }
    processor->end();
    if (referenceProcessor) referenceProcessor->end();
    return islands.islands();
}

ModelBase& loaded(ModelBase& model, const kit::Triangles& triangles) {
    const kit::TempFolder folder;
    const std::string path = folder / "model.stl";
    kit::writeBinaryStl(path, triangles);
    EXPECT_EQ(STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true), 0);
    return model;
}

class SupportedFixture : public testing::TestWithParam<kit::SupportFixture> {
protected:
    SupportedFixture() {
        qel::MasterControl::GetInstance()->initThreadCount(2);
        qel::MasterControl::GetInstance()->initResource(VESTA_RESOURCES);
    }
};

/// Supports the model with the starting values, slices it, and fails on every island that `isFault` picks. Islands are
/// compared with the layers of the model alone, lifted the same.
template <class IsFault>
void expectNoIslandAfterSupport(const kit::Triangles& triangles, IsFault isFault) {
    ModelBase model;
    loaded(model, triangles);

    qel::Supportor supportor;
    float progress = 0;
    bool cancel = false;
    ASSERT_TRUE(supportor.execture(sp_api::startingSettings(), &model, progress, cancel));
    const qel::SupportOutcome outcome = supportor.wait();
    ASSERT_TRUE(outcome.done()) << outcome.message;
    ASSERT_GT(supportGroup(model).getSupNum(), 0);
    const BoundBox lifted = kit::bounds(kit::liveFaces(model.mesh));
    const qel::SliceSettings settings = settingsAround(triangles);
    ModelBase alone;
    loaded(alone, triangles);
    ASSERT_EQ(alone.translation, model.translation);
    alone.setZDistanceFromPlatform(model.zDistanceFromPlatform);
    for (const kit::Island& island : islandsOf(model, triangles, &alone)) {
        if (!isFault(island)) continue;
        ADD_FAILURE() << island.text() << std::fixed << std::setprecision(2) << ", near ("
                      << (island.column + 0.5f) * kPixel - settings.platformWidth / 2 << ", "
                      << settings.platformDepth / 2 - (island.row + 0.5f) * kPixel << ", "
                      << (island.layer + 0.5f) * kLayer << ") mm; the model's lowest point is at "
                      << lifted.min.z + model.getOffset().z << " mm";
    }
}

/// Supported with the starting values and sliced, the model has no island: every speck that starts in mid-air joins
/// what stands on the platform before it holds a harmful amount of resin.
TEST_P(SupportedFixture, LeavesNoIslandInItsLayers) {
    expectNoIslandAfterSupport(GetParam().make(), [](const kit::Island&) { return true; });
}

class SupportedCavities : public SupportedFixture {};

/// The same for the blocks whose keels and membranes print loose until they thicken, but for the slivers that the
/// layers cut from the thinnest edges: specks that touch nothing above or below, that the model alone prints pixel
/// for pixel without any support, and that hold no harmful amount of resin. A loose body of the model that no support
/// reaches is printed the same way alone too, so the size still counts.
TEST_P(SupportedCavities, LeaveNoIslandButTheModelsOwnSpecks) {
    expectNoIslandAfterSupport(GetParam().make(), [](const kit::Island& island) {
        return island.joins || !island.asInReference || island.volume > kit::kIslandVolume;
    });
}

INSTANTIATE_TEST_SUITE_P(ThinKeels, SupportedCavities,
                         testing::ValuesIn(kit::cavityFixtures().begin(), kit::cavityFixtures().end()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(HardToSupport, SupportedFixture,
                         testing::ValuesIn(kit::supportFixtures().begin(), kit::supportFixtures().end()),
                         [](const auto& info) { return std::string(info.param.name); });

/// The oracle finds what is there: unsupported, the cone that hangs from the ceiling is one island as large as the
/// cone, and the model has no other.
TEST(BareFixture, HasTheHangingConeAsItsOnlyIsland) {
    ModelBase model;
    const kit::Triangles cones = kit::conesAcrossGap();
    const std::vector<kit::Island> islands = islandsOf(loaded(model, cones), cones);
    ASSERT_EQ(islands.size(), 1u);
    EXPECT_TRUE(islands[0].joins);
    const double cone = std::numbers::pi * kit::kConeRadius * kit::kConeRadius * kit::kConeHeight / 3;
    EXPECT_NEAR(islands[0].volume, cone, 0.05 * cone);
}

}  // namespace
