#include "host/printers/slicer_para.h"

namespace orbit_kernel {

SlicerPara::SlicerPara() : QQmlPropertyMap(this, nullptr) {
    for (const NumberParameter& number : numberParameters()) {
        insert(number.name + QString("Min"), number.min);
        insert(number.name + QString("Max"), number.max);
    }
    insert("antiAliasingVisible", true);
    insert("grayValueRangeVisible", true);
    // The slicer has nothing that these could switch.
    insert("bufferEnabled", false);
    insert("gpuAccelerationVisible", false);

    connect(this, &QQmlPropertyMap::valueChanged, this, [this] { emit edited(shownValues()); });
}

void SlicerPara::show(const ResinParameters& values, double layerHeight, bool wholeSeconds) {
    for (const NumberParameter& number : numberParameters()) insert(number.name, values.*number.value);
    for (const SwitchParameter& flag : switchParameters()) insert(flag.name, values.*flag.value);
    insert("layerHeight", layerHeight);
    insert("wholeSeconds", wholeSeconds);
}

ResinParameters SlicerPara::shownValues() const {
    ResinParameters values;
    for (const NumberParameter& number : numberParameters()) values.*number.value = value(number.name).toDouble();
    for (const SwitchParameter& flag : switchParameters()) values.*flag.value = value(flag.name).toBool();
    return values;
}

}  // namespace orbit_kernel
