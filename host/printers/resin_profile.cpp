#include "host/printers/resin_profile.h"

#include <algorithm>
#include <cmath>

#include "host/files/user_files.h"

namespace orbit_kernel {
namespace {

using P = ResinParameters;

constexpr double kThinnestLayer = 0.01;  // mm
constexpr double kThickestLayer = 0.3;

constexpr NumberParameter kNumbers[] = {
    {"exposureTime", &P::exposureTime, 0.1, 120, 1},
    {"firstLiftDistance", &P::firstLiftDistance, 1, 30, 0},
    {"liftingSpeed", &P::liftingSpeed, 30, 600, 0},
    {"lightOffDelay", &P::lightOffDelay, 0, 60, 0},
    {"firstExposureTime", &P::firstExposureTime, 1, 300, 0},
    {"firstLayerCount", &P::firstLayerCount, 1, 50, 0},
    {"xAxisShrinkage", &P::xAxisShrinkage, 0.9, 1.1, 4},
    {"yAxisShrinkage", &P::yAxisShrinkage, 0.9, 1.1, 4},
    {"zAxisShrinkage", &P::zAxisShrinkage, 0.9, 1.1, 4},
    {"xyAxisShrinkage", &P::xyAxisShrinkage, -0.05, 0.05, 3},
    {"antiAliasingMinValue", &P::antiAliasingMinValue, 1, 255, 0},
    {"antiAliasingMaxValue", &P::antiAliasingMaxValue, 1, 255, 0},
    {"grayValueRangeValue", &P::grayValueRangeValue, 1, 15, 0},
    {"bufferHeight", &P::bufferHeight, 0, 10, 0},
    {"bufferSpeed", &P::bufferSpeed, 30, 600, 0},
    {"bufferDelay", &P::bufferDelay, 0, 60, 0},
    {"zAxisPenetrationValue", &P::zAxisPenetrationValue, 0, 3, 0},
    {"avalue", &P::avalue, -5, 5, 3},
    {"bvalue", &P::bvalue, -5, 5, 3},
};

constexpr SwitchParameter kSwitches[] = {
    {"antiAliasing", &P::antiAliasing},
    {"grayValueRange", &P::grayValueRange},
    {"zAxisPenetration", &P::zAxisPenetration},
    {"gpuAcceleration", &P::gpuAcceleration},
};

double rounded(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    return std::round(value * unit) / unit;
}

}  // namespace

std::span<const NumberParameter> numberParameters() { return kNumbers; }

std::span<const SwitchParameter> switchParameters() { return kSwitches; }

ResinParameters normalised(ResinParameters values, bool wholeSeconds) {
    for (const NumberParameter& number : kNumbers) {
        double& value = values.*number.value;
        value = rounded(std::clamp(value, number.min, number.max), number.decimals);
    }
    if (wholeSeconds) values.exposureTime = std::max(1.0, std::round(values.exposureTime));
    values.antiAliasingMinValue = std::min(values.antiAliasingMinValue, values.antiAliasingMaxValue);
    return values;
}

QString thicknessText(double thickness) {
    const double micrometreExact = rounded(thickness, 3);
    const bool printable = micrometreExact >= kThinnestLayer && micrometreExact <= kThickestLayer;
    return printable ? QString::number(micrometreExact) : QString();
}

QJsonObject toJson(const ResinProfile& profile) {
    QJsonObject json{
        {"printer", profile.printer}, {"name", profile.name}, {"layerHeight", profile.thickness.toDouble()}};
    for (const NumberParameter& number : kNumbers) json[number.name] = profile.values.*number.value;
    for (const SwitchParameter& flag : kSwitches) json[flag.name] = profile.values.*flag.value;
    return json;
}

ResinProfile resinProfileFrom(const QJsonObject& json) {
    ResinProfile profile{json["printer"].toString(), json["name"].toString(),
                         thicknessText(json["layerHeight"].toDouble()), ResinParameters()};
    requireUndamaged(!profile.printer.isEmpty() && !profile.name.isEmpty() && !profile.thickness.isEmpty());
    for (const NumberParameter& number : kNumbers) {
        const double value = json[number.name].toDouble(NAN);
        requireUndamaged(value >= number.min && value <= number.max);
        profile.values.*number.value = value;
    }
    for (const SwitchParameter& flag : kSwitches) {
        requireUndamaged(json[flag.name].isBool());
        profile.values.*flag.value = json[flag.name].toBool();
    }
    return profile;
}

}  // namespace orbit_kernel
