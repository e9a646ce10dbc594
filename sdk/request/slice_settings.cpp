#include "sdk/request/slice_settings.h"

namespace qel {

std::shared_ptr<PlatformGeometry> SettingsConversion::Conversion(const SliceSettings& settings) {
    return std::make_shared<PlatformGeometry>(PlatformGeometry{
        .width = settings.platformWidth,
        .depth = settings.platformDepth,
        .maxHeight = settings.maxHeight,
        .insetXMin = settings.insetXMin,
        .insetXMax = settings.insetXMax,
        .insetYMin = settings.insetYMin,
        .insetYMax = settings.insetYMax,
        .pixelWidth = settings.pixelWidth,
        .pixelHeight = settings.pixelHeight,
    });
}

}  // namespace qel
