#include "model/display/point_model.h"

#include "foundation/numeric_cast.h"

void PointModel::appendPoint(const std::vector<FVector3D>& more) {
    RWMutex::WriteMutex lock(pointMutex);
    points.insert(points.end(), more.begin(), more.end());
    reBindVboAppending = true;
}

void PointModel::appendLine(const FVector3D& a, const FVector3D& b) {
    constexpr double kDotSpacing = 0.1;  // mm
    const int steps = truncateTo<int>(a.distanceToPoint(b) / kDotSpacing + 1);
    std::vector<FVector3D> dots{a};
    for (int k = 1; k < steps; ++k) dots.push_back(a + (b - a) * static_cast<float>(k) / static_cast<float>(steps));
    dots.push_back(b);
    appendPoint(dots);
}

void PointModel::clear() {
    RWMutex::WriteMutex lock(pointMutex);
    points.clear();
    reBindVboAppending = true;
}

std::shared_ptr<DebugManager> DebugManager::GetInstance() {
    static const auto instance = std::make_shared<DebugManager>();
    return instance;
}
