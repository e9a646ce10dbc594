#include "model/display/line_model.h"

template <class Edit>
void LineModel::change(Edit edit) {
    RWMutex::WriteMutex lock(lineMutex);
    edit();
    reBindVboAppending = true;
}

void LineModel::appendLineVec(const std::vector<FVector3D>& more) {
    change([&] { points.insert(points.end(), more.begin(), more.end()); });
}

void LineModel::clear() {
    change([&] { points.clear(); });
}

void LineModel::mirror(int axis) {
    change([&] {
        for (FVector3D& p : points) p = {axis == 0 ? -p.x : p.x, axis == 1 ? -p.y : p.y, axis == 2 ? -p.z : p.z};
    });
}

void LineModel::transform(const FMatrix4x4& m, const FVector3D& shift) {
    change([&] {
        for (FVector3D& p : points) p = m.map(p) + shift;
    });
}

const std::vector<FVector3D>& LineModel::getLineVec() const {
    RWMutex::ReadMutex lock(lineMutex);
    return points;
}

void LineStripModel::appendStrip(const std::vector<FVector3D>& points) {
    auto strip = std::make_shared<LineModel>(belongModel);
    strip->appendLineVec(points);
    RWMutex::WriteMutex lock(stripMutex);
    strips.push_back(std::move(strip));
}

void LineStripModel::appendStrip(const std::vector<FVector2D>& points, float z) {
    std::vector<FVector3D> lifted;
    lifted.reserve(points.size());
    for (const FVector2D& p : points) lifted.emplace_back(p, z);
    appendStrip(lifted);
}

std::vector<std::shared_ptr<LineModel>> LineStripModel::getLineModelVec() const {
    RWMutex::ReadMutex lock(stripMutex);
    return strips;
}

void LineStripModel::clear() {
    RWMutex::WriteMutex lock(stripMutex);
    strips.clear();
}

void LineStripModel::applyMat(const FMatrix4x4& m, const FVector3D& shift) {
    if (m.isIdentity()) return;
    for (const auto& strip : getLineModelVec()) strip->transform(m, shift);
}

void LineStripModel::mirror(int axis) {
    for (const auto& strip : getLineModelVec()) strip->mirror(axis);
}
