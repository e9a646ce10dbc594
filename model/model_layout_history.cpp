#include "model/model_base.h"

void ModelBase::addLayoutInfo() {
    ++layoutIndex;
    layoutRecords.resize(static_cast<std::size_t>(layoutIndex));
    layoutRecords.emplace_back();
}

bool ModelBase::undoLayout() {
    if (layoutIndex < 0) return false;
    --layoutIndex;
    return true;
}

bool ModelBase::redoLayout() {
    if (layoutIndex + 1 == std::ssize(layoutRecords)) return false;
    ++layoutIndex;
    return true;
}

bool ModelBase::getLayoutInfo(bool& flag, FVector2D& shift, double& angle, DQuaternion& rotation,
                              FVector2D& place) const {
    if (layoutIndex < 0) return false;
    const LayoutRecord& record = layoutRecords[layoutIndex];
    flag = record.flag;
    shift = record.translation;
    angle = record.angle;
    rotation = record.rotation;
    place = record.place;
    return true;
}

void ModelBase::setLayoutInfo(bool flag, const DQuaternion& rotation, const FVector2D& place, const FVector2D& shift,
                              double angle) {
    if (layoutIndex >= 0) layoutRecords[layoutIndex] = {flag, rotation, place, shift, angle};
}

void ModelBase::updateLayoutTrans(const FVector2D& delta) {
    if (layoutIndex >= 0) layoutRecords[layoutIndex].translation += delta;
}
