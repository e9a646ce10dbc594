#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "slicing/platform_geometry.h"

namespace qel {

/// All that one slicing request says about its layers. Lengths in mm.
struct SliceSettings {
    /// The bits of `elementParamA`.
    static constexpr std::uint16_t kFirstLayersCompensation = 0x00FF;
    static constexpr std::uint16_t kCompensation = 0xFF00;

    std::uint32_t pixelWidth = 1;
    std::uint32_t pixelHeight = 1;
    float platformWidth = 1;
    float platformDepth = 1;
    /// No layer is cut above it.
    float maxHeight = 1;
    /// How far the usable area stays away from each edge of the platform.
    float insetXMin = 0;
    float insetXMax = 0;
    float insetYMin = 0;
    float insetYMax = 0;
    /// Left and right change places in every image.
    bool mirror = false;
    float layerHeight = 0.05f;
    std::uint32_t bottomLayerCount = 8;
    /// Further layers that get the first-layer compensation; version 4 files record it.
    std::uint32_t slicerHeadWord = 0;

    /// The grey of every lit pixel without anti-aliasing.
    std::uint16_t greyLevel = 255;
    /// When not 0, solid pixels get `greyMax`, and edge pixels a grey from `greyMin` to `greyMax`.
    std::uint8_t antiAliasing = 0;
    std::uint16_t greyMin = 0;
    std::uint16_t greyMax = 255;
    /// Side of the blur window in pixels; 0 for none.
    std::int32_t blurSize = 0;

    /// XY compensation; a positive amount adds material. The low byte switches it on for the first layers, the high
    /// byte for the others.
    std::uint16_t elementParamA = 0;
    /// The extra amount on alternate layers; the first layers' hole and outer amounts; the others' hole amount.
    std::array<float, 4> elementParamB{};
    /// The outer amount above the first layers.
    float elementParamC = 0;

    /// Asked by writers for a keyed value. A caller that has one calls the sink once with its bytes, in host order.
    std::function<void(std::string key, std::function<void(char* bytes, int size)> sink)> paramGetter;
    /// Hears what writers compute, as decimal text.
    std::function<void(const std::string& key, const std::string& value)> resultReporter;
};

struct SettingsConversion {
    /// Checks nothing.
    static std::shared_ptr<PlatformGeometry> Conversion(const SliceSettings& settings);
};

}  // namespace qel
