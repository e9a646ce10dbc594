#include "sdk/formats/checksum/zvdlp_heads.h"

#include "sdk/formats/checksum/byte_order.h"

using zvdlp::reversedBytes;
using zvdlp::reverseEach;

void ZvDlp_Head_1::BLEndian() { reverseEach(layerCount, pixelWidth, pixelHeight); }

void ZvDlp_Head_2::BLEndian() {
    reverseEach(exposureTime, lightOffTime, bottomExposureTime, bottomLayerCount, bottomLiftHeight, bottomLiftSpeed,
                normalLiftHeight, normalLiftSpeed, normalDropSpeed, bottomLightPWM, normalLightPWM);
}

void ZvDlp_Head_3::BLEndian() {
    // By value: a reference cannot bind to a packed field.
    longAt1 = reversedBytes(longAt1);
    longAt5 = reversedBytes(longAt5);
    wordAt10 = reversedBytes(wordAt10);
    wordAt13 = reversedBytes(wordAt13);
}
