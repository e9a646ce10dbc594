#pragma once

#include <QJsonObject>
#include <span>

namespace orbit_kernel {

/// How one resin is exposed at one layer thickness. Times in s, lengths in mm, speeds in mm/min.
struct ResinParameters {
    double exposureTime = 2.5;
    double firstLiftDistance = 6;
    double liftingSpeed = 120;
    double lightOffDelay = 1;
    double firstExposureTime = 30;
    double firstLayerCount = 4;

    double xAxisShrinkage = 1;  ///< the factor by which a model is enlarged
    double yAxisShrinkage = 1;
    double zAxisShrinkage = 1;
    double xyAxisShrinkage = 0;  ///< moves every contour; positive adds material

    bool antiAliasing = true;
    double antiAliasingMinValue = 1;  ///< grey
    double antiAliasingMaxValue = 255;
    bool grayValueRange = false;     ///< blur, with anti-aliasing only
    double grayValueRangeValue = 2;  ///< side of the blur window in pixels

    // Stored, but read by no library.
    double bufferHeight = 2;
    double bufferSpeed = 60;
    double bufferDelay = 1;
    bool zAxisPenetration = false;
    double zAxisPenetrationValue = 0;
    bool gpuAcceleration = false;
    double avalue = 0;
    double bvalue = 0;

    bool operator==(const ResinParameters&) const = default;
};

struct NumberParameter {
    const char* name;
    double ResinParameters::*value;
    double min;
    double max;
    int decimals;
};

struct SwitchParameter {
    const char* name;
    bool ResinParameters::*value;
};

/// Every parameter, under its name in QML and in files.
std::span<const NumberParameter> numberParameters();
std::span<const SwitchParameter> switchParameters();

/// Every value within its range and rounded, so that the slice file holds exactly what the user is shown.
ResinParameters normalised(ResinParameters values, bool wholeSeconds);

struct ResinProfile {
    QString printer;
    QString name;
    QString thickness;  ///< from `thicknessText`
    ResinParameters values;

    bool operator==(const ResinProfile&) const = default;
};

/// The one spelling of a layer thickness in mm, such as "0.05"; empty for one that cannot be printed.
QString thicknessText(double thickness);

QJsonObject toJson(const ResinProfile& profile);
/// Throws `UserError` when anything is missing or out of range.
ResinProfile resinProfileFrom(const QJsonObject& json);

}  // namespace orbit_kernel
