#include "host/slicing/slice_settings.h"

#include <QImage>
#include <map>

namespace orbit_kernel {
namespace {

constexpr std::uint16_t kFullLight = 255;        // PWM
constexpr std::uint32_t kAntiAliasLevel = 8;     // what the head says of smoothed layers; 1 means none
constexpr float kMillilitresPerCubicMm = 1e-3f;  // as the "price", it makes the resin consumption a volume

/// The bytes that a writer is given for each key.
using KeyedValues = std::map<std::string, std::string>;

template <class Number>
std::string bytesOf(double value) {
    const auto number = static_cast<Number>(value);
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// Pixels 0x00RRGGBB, row after row.
std::string bytesOf(const QImage& preview, int side) {
    QImage image = preview.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), side * side)) pixel &= RGB_MASK;
    return {reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes())};
}

KeyedValues version3Values(const ResinProfile& profile, const QImage& preview) {
    const ResinParameters& p = profile.values;
    KeyedValues keyed{
        {"zvdlp.prevImage.first.116*116", bytesOf(preview, 116)},
        {"zvdlp.prevImage.second.290*290", bytesOf(preview, 290)},
        {"zvdlp.prevImage.third.290*290", bytesOf(preview, 290)},
        {"zvdlp.machineType", profile.printer.toStdString()},
        {"zvdlp.resinType", profile.name.toStdString()},
    };
    const std::pair<std::string, double> words[] = {
        {"exposureTime", p.exposureTime},
        {"lightOffTime", p.lightOffDelay},
        {"bottomExposureTime", p.firstExposureTime},
        {"bottomLayerCount", p.firstLayerCount},
        {"bottomLiftHeight", p.firstLiftDistance},
        {"bottomLiftSpeed", p.liftingSpeed},
        {"normalLiftHeight", p.firstLiftDistance},
        {"normalLiftSpeed", p.liftingSpeed},
        {"normalDropSpeed", p.liftingSpeed},
        {"bottomLightPWM", kFullLight},
        {"normalLightPWM", kFullLight},
    };
    for (const auto& [name, value] : words) keyed["zvdlp." + name + ".uint16_t"] = bytesOf<std::uint16_t>(value);
    return keyed;
}

KeyedValues version4Values(const ResinProfile& profile, const QImage& preview) {
    const ResinParameters& p = profile.values;
    KeyedValues keyed{
        {"zvdlpv4.prevImage.first.300*300", bytesOf(preview, 300)},
        {"zvdlpv4.prevImage.second.120*120", bytesOf(preview, 120)},
        {"zvdlpv4.machineType", profile.printer.toStdString()},
        {"zvdlpv4.timeCompensation.float", bytesOf<float>(0)},
        {"zvdlpv4.antiAliasLevel.uint32_t", bytesOf<std::uint32_t>(p.antiAliasing ? kAntiAliasLevel : 1)},
    };
    for (const std::string layers : {"zvdlpv4.bottom", "zvdlpv4.normal"}) {
        // The platform moves in one stage each way, and the light-off delay is its only rest.
        const std::pair<std::string, double> numbers[] = {
            {"ExposureTime", layers.ends_with("bottom") ? p.firstExposureTime : p.exposureTime},
            {"LightOffTime", p.lightOffDelay},
            {"LiftHeight", p.firstLiftDistance},
            {"LiftSpeed", p.liftingSpeed},
            {"DropSpeed", p.liftingSpeed},
            {"LiftHeight2", 0},
            {"LiftSpeed2", p.liftingSpeed},
            {"DropHeight2", 0},
            {"DropSpeed2", p.liftingSpeed},
            {"RestTimeBeforeLift", 0},
            {"RestTimeAfterLift", 0},
            {"RestTimeAfterRetract", 0},
        };
        for (const auto& [name, value] : numbers) keyed[layers + name + ".float"] = bytesOf<float>(value);
        keyed[layers + "PWM.uint16_t"] = bytesOf<std::uint16_t>(kFullLight);
    }
    return keyed;
}

void applyEdgeSettings(const ResinParameters& p, qel::SliceSettings& settings) {
    if (p.antiAliasing) {
        settings.antiAliasing = 1;
        settings.greyMin = static_cast<std::uint16_t>(p.antiAliasingMinValue);
        settings.greyMax = static_cast<std::uint16_t>(p.antiAliasingMaxValue);
        if (p.grayValueRange) settings.blurSize = static_cast<std::int32_t>(p.grayValueRangeValue);
    }
    if (const auto amount = static_cast<float>(p.xyAxisShrinkage); amount != 0) {
        settings.elementParamA = qel::SliceSettings::kFirstLayersCompensation | qel::SliceSettings::kCompensation;
        settings.elementParamB = {0, amount, amount, amount};
        settings.elementParamC = amount;
    }
}

}  // namespace

qel::SliceSettings sliceSettingsFor(const PrinterSetup& setup, const QImage& preview) {
    const PrinterScreen& screen = setup.screen();
    const ResinProfile& profile = setup.profile.value();

    qel::SliceSettings settings;
    settings.pixelWidth = screen.pixels.width();
    settings.pixelHeight = screen.pixels.height();
    settings.platformWidth = screen.platformSize.x();
    settings.platformDepth = screen.platformSize.y();
    settings.maxHeight = screen.platformSize.z();
    settings.mirror = setup.model->mirror;
    settings.layerHeight = profile.thickness.toFloat();
    settings.bottomLayerCount = static_cast<std::uint32_t>(profile.values.firstLayerCount);
    applyEdgeSettings(profile.values, settings);

    const auto keyed = std::make_shared<KeyedValues>(version3Values(profile, preview));
    keyed->merge(version4Values(profile, preview));
    keyed->emplace("price", bytesOf<float>(kMillilitresPerCubicMm));
    settings.paramGetter = [keyed](const std::string& key, const std::function<void(char*, int)>& sink) {
        const auto entry = keyed->find(key);
        if (entry != keyed->end()) sink(entry->second.data(), static_cast<int>(entry->second.size()));
    };
    return settings;
}

std::string sliceFormatOf(const PrinterModel& printer) { return printer.fileVersion == 3 ? "zvdlp" : "zvdlpv4"; }

}  // namespace orbit_kernel
