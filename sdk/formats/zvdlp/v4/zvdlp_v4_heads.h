#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The heads of a version 4 slice file, laid out as they are stored: little-endian, with offsets from the start of the
// file. Heights are mm, speeds mm per minute and times seconds. `BLEndian` swaps the fields, whatever the host.
namespace ZvdlpV4 {

struct Info_head {
    std::uint16_t resolutionX = 0;
    std::uint16_t resolutionY = 0;
    float platformWidth = 0;
    float maxHeight = 0;
    float platformDepth = 0;
    float totalHeight = 0;
    float layerHeight = 0;
    std::uint32_t bottomLayerCount = 0;
    std::uint32_t bigPreviewOffset = 0;
    std::uint32_t layerTableOffset = 0;
    std::uint32_t layerCount = 0;
    std::uint32_t smallPreviewOffset = 0;
    std::uint32_t printTime = 0;
    std::uint32_t reservedAt48 = 0;
    std::uint32_t printHeadOffset = 0;
    std::uint32_t printHeadSize = 0;
    std::uint32_t antiAliasLevel = 0;
    std::uint16_t normalPWM = 0;
    std::uint16_t bottomPWM = 0;
    std::array<std::uint8_t, 4> reservedAt68{};
    std::uint32_t slicerHeadOffset = 0;
    std::uint32_t slicerHeadSize = 0;

    /// Leaves `antiAliasLevel` as it is.
    void BLEndian();
};

/// In front of each preview; all zero for one that is absent.
struct Image_Head {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t dataSize = 0;
    std::array<std::uint8_t, 16> reservedAt16{};

    void BLEndian();
};

struct Print_Head {
    float bottomLiftHeight = 0;
    float bottomLiftSpeed = 0;
    float normalLiftHeight = 0;
    float normalLiftSpeed = 0;
    float normalDropSpeed = 0;
    std::array<std::uint8_t, 12> reservedAt20{};
    float bottomLightOffTime = 0;
    float normalLightOffTime = 0;
    float bottomLayerCount = 0;
    float normalExposureTime = 0;
    float bottomExposureTime = 0;
    std::array<std::uint8_t, 16> reservedAt52{};

    /// Leaves the two exposure times as they are.
    void BLEndian();
};

struct Slicer_head {
    float bottomLiftHeight2 = 0;
    float bottomLiftSpeed2 = 0;
    float normalLiftHeight2 = 0;
    float normalLiftSpeed2 = 0;
    float normalDropHeight2 = 0;
    float normalDropSpeed2 = 0;
    float normalRestTimeAfterLift = 0;
    std::array<std::uint8_t, 8> reservedAt28{};
    std::uint32_t antiAliasLevel = 0;
    std::array<std::uint8_t, 4> reservedAt40{};
    std::uint32_t normalRestTimeAfterRetract = 0;
    std::array<std::uint8_t, 4> reservedAt48{};
    std::uint32_t normalRestTimeBeforeLift = 0;
    float bottomExposureTime = 0;
    float normalExposureTime = 0;
    std::uint32_t slicerHeadWord = 0;
    std::array<std::uint8_t, 8> reservedAt68{};

    void BLEndian();
};

/// An entry of the layer table.
struct Layer_Head {
    float topHeight = 0;
    float exposureTime = 0;
    float lightOffTime = 0;
    std::uint32_t recordOffset = 0;
    /// The layer's data head and its encoded image together.
    std::uint32_t recordSize = 0;
    std::array<std::uint8_t, 20> reservedAt20{};

    void BLEndian();
};

/// In front of each layer's encoded image.
struct LayerDataInfoHead {
    float liftHeight = 0;
    float liftSpeed = 0;
    float liftHeight2 = 0;
    float liftSpeed2 = 0;
    float dropSpeed = 0;
    float dropHeight2 = 0;
    float dropSpeed2 = 0;
    float restTimeBeforeLift = 0;
    float restTimeAfterLift = 0;
    float restTimeAfterRetract = 0;
    float lightPWM = 0;

    void BLEndian();
};

static_assert(std::endian::native == std::endian::little, "the heads are stored as they lie in memory");
static_assert(sizeof(Info_head) == 80 && sizeof(Image_Head) == 32 && sizeof(Print_Head) == 68 &&
              sizeof(Slicer_head) == 76 && sizeof(Layer_Head) == 40 && sizeof(LayerDataInfoHead) == 44);

}  // namespace ZvdlpV4
