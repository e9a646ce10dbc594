#include "model/model_base.h"

void ModelBase::truncateLayout(std::size_t count) {
    layoutFlags.resize(count);
    layoutRotations.resize(count);
    layoutPlaces.resize(count);
    layoutTranslations.resize(count);
    layoutAngles.resize(count);
}

void ModelBase::addLayoutInfo() {
    truncateLayout(static_cast<std::size_t>(++layoutIndex));
    layoutFlags.push_back(false);
    layoutRotations.emplace_back();
    layoutPlaces.emplace_back();
    layoutTranslations.emplace_back();
    layoutAngles.push_back(0.0);
}

bool ModelBase::undoLayout() {
    if (layoutIndex < 0) return false;
    --layoutIndex;
    return true;
}

bool ModelBase::redoLayout() {
    if (layoutIndex + 1 == std::ssize(layoutFlags)) return false;
    ++layoutIndex;
    return true;
}

bool ModelBase::getLayoutInfo(bool& flag, FVector2D& shift, double& angle, DQuaternion& rotation,
                              FVector2D& place) const {
    if (layoutIndex < 0) return false;
    flag = layoutFlags[layoutIndex];
    shift = layoutTranslations[layoutIndex];
    angle = layoutAngles[layoutIndex];
    rotation = layoutRotations[layoutIndex];
    place = layoutPlaces[layoutIndex];
    return true;
}

void ModelBase::setLayoutInfo(bool flag, const DQuaternion& rotation, const FVector2D& place, const FVector2D& shift,
                              double angle) {
    if (layoutIndex < 0) return;
    layoutFlags[layoutIndex] = flag;
    layoutRotations[layoutIndex] = rotation;
    layoutPlaces[layoutIndex] = place;
    layoutTranslations[layoutIndex] = shift;
    layoutAngles[layoutIndex] = angle;
}

void ModelBase::updateLayoutTrans(const FVector2D& delta) {
    if (layoutIndex >= 0) layoutTranslations[layoutIndex] += delta;
}
