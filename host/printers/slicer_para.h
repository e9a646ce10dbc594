#pragma once

#include <QQmlPropertyMap>

#include "host/printers/resin_profile.h"

namespace orbit_kernel {

/// "PrinterController.SlicerPara": the current profile's parameters as properties, each number with its range in
/// `<name>Min` and `<name>Max`. Also `layerHeight`, `wholeSeconds`, and the flags that say which controls are shown.
class SlicerPara : public QQmlPropertyMap {
    Q_OBJECT

public:
    SlicerPara();

    void show(const ResinParameters& values, double layerHeight, bool wholeSeconds);

signals:
    /// QML has written a property. The receiver answers with `show`.
    void edited(const orbit_kernel::ResinParameters& values);

private:
    ResinParameters shownValues() const;
};

}  // namespace orbit_kernel
