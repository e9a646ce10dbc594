#include "sdk/formats/zvdlp/v4/zvdlp_v4_heads.h"

#include "sdk/formats/checksum/byte_order.h"

namespace ZvdlpV4 {

using zvdlp::reverseEach;

void Info_head::BLEndian() {
    reverseEach(resolutionX, resolutionY, platformWidth, maxHeight, platformDepth, totalHeight, layerHeight,
                bottomLayerCount, bigPreviewOffset, layerTableOffset, layerCount, smallPreviewOffset, printTime,
                reservedAt48, printHeadOffset, printHeadSize, normalPWM, bottomPWM, slicerHeadOffset, slicerHeadSize);
}

void Image_Head::BLEndian() { reverseEach(width, height, dataOffset, dataSize); }

void Print_Head::BLEndian() {
    reverseEach(bottomLiftHeight, bottomLiftSpeed, normalLiftHeight, normalLiftSpeed, normalDropSpeed,
                bottomLightOffTime, normalLightOffTime, bottomLayerCount);
}

void Slicer_head::BLEndian() {
    reverseEach(bottomLiftHeight2, bottomLiftSpeed2, normalLiftHeight2, normalLiftSpeed2, normalDropHeight2,
                normalDropSpeed2, normalRestTimeAfterLift, antiAliasLevel, normalRestTimeAfterRetract,
                normalRestTimeBeforeLift, bottomExposureTime, normalExposureTime, slicerHeadWord);
}

void Layer_Head::BLEndian() { reverseEach(topHeight, exposureTime, lightOffTime, recordOffset, recordSize); }

void LayerDataInfoHead::BLEndian() {
    reverseEach(liftHeight, liftSpeed, liftHeight2, liftSpeed2, dropSpeed, dropHeight2, dropSpeed2, restTimeBeforeLift,
                restTimeAfterLift, restTimeAfterRetract, lightPWM);
}

}  // namespace ZvdlpV4
