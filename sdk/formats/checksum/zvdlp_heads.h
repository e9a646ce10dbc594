#pragma once

#include <cstdint>

// The three fixed heads of a version 3 slice file, laid out as they are stored. The file holds them big-endian;
// `BLEndian` swaps every field, whatever the host.

struct ZvDlp_Head_1 {
    std::uint16_t layerCount = 0;
    std::uint16_t pixelWidth = 0;
    std::uint16_t pixelHeight = 0;

    void BLEndian();
};

struct ZvDlp_Head_2 {
    std::uint16_t exposureTime = 0;
    std::uint16_t lightOffTime = 0;
    std::uint16_t bottomExposureTime = 0;
    std::uint16_t bottomLayerCount = 0;
    std::uint16_t bottomLiftHeight = 0;
    std::uint16_t bottomLiftSpeed = 0;
    std::uint16_t normalLiftHeight = 0;
    std::uint16_t normalLiftSpeed = 0;
    std::uint16_t normalDropSpeed = 0;
    std::uint16_t bottomLightPWM = 0;
    std::uint16_t normalLightPWM = 0;

    void BLEndian();
};

#pragma pack(push, 1)
/// We write zeros here, so the fields are known only by their width and offset.
struct ZvDlp_Head_3 {
    std::uint8_t byteAt0 = 0;
    std::uint32_t longAt1 = 0;
    std::uint32_t longAt5 = 0;
    std::uint8_t byteAt9 = 0;
    std::uint16_t wordAt10 = 0;
    std::uint8_t byteAt12 = 0;
    std::uint16_t wordAt13 = 0;

    void BLEndian();
};
#pragma pack(pop)

static_assert(sizeof(ZvDlp_Head_1) == 6 && sizeof(ZvDlp_Head_2) == 22 && sizeof(ZvDlp_Head_3) == 15);
