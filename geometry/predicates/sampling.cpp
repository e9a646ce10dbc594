#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

namespace {

/// One step more than fit into the extent; a single one where that is no meaningful number.
int stepCount(double extent, double spacing) {
    if (!(spacing > 0)) return 1;
    const double steps = extent / spacing + 1.0;
    return steps < INT_MAX ? truncateTo(steps) : 1;
}

template <class T>
int stepCount(const Vector2<T>& span, double spacing) {
    return stepCount(std::max(std::abs(span.x), std::abs(span.y)), spacing);
}

template <class T>
int stepCount(const Vector3<T>& span, double spacing) {
    return stepCount(std::max({std::abs(span.x), std::abs(span.y), std::abs(span.z)}), spacing);
}

int stepCount(const FVector2D& span, double spacingX, double spacingY) {
    if (!(spacingX > 0 && spacingY > 0)) return 1;
    return std::max(stepCount(std::abs(span.x), spacingX), stepCount(std::abs(span.y), spacingY));
}

/// Appends a and the points between it and b.
template <class Vector, class... Spacing>
void appendSamples(const Vector& a, const Vector& b, std::vector<Vector>& out, Spacing... spacing) {
    using Scalar = typename Vector::Scalar;
    const Vector span = b - a;
    const int steps = stepCount(span, spacing...);
    out.push_back(a);
    for (int i = 1; i < steps; ++i) out.push_back(span * static_cast<Scalar>(i) / static_cast<Scalar>(steps) + a);
}

/// Takes the ends by value, since they may be elements of `out`.
template <class Vector, class... Spacing>
void sampleSegment(Vector a, Vector b, std::vector<Vector>& out, Spacing... spacing) {
    out.clear();
    appendSamples(a, b, out, spacing...);
    out.push_back(b);
}

template <class... Spacing>
void sampleRing(const std::vector<FVector2D>& ring, std::vector<FVector2D>& out, Spacing... spacing) {
    if (&ring == &out) return sampleRing(std::vector(ring), out, spacing...);
    out.clear();
    for (size_t i = 0; i < ring.size(); ++i)
        appendSamples(ring[i], ring[i + 1 < ring.size() ? i + 1 : 0], out, spacing...);
}

}  // namespace

void VexaMathHelper::sampleSeg(const FVector2D& a, const FVector2D& b, double spacing, std::vector<FVector2D>& out) {
    sampleSegment(a, b, out, spacing);
}

void VexaMathHelper::sampleSeg(const FVector3D& a, const FVector3D& b, double spacing, std::vector<FVector3D>& out) {
    sampleSegment(a, b, out, spacing);
}

void VexaMathHelper::sampleSeg(const DVector2D& a, const DVector2D& b, double spacing, std::vector<DVector2D>& out) {
    sampleSegment(a, b, out, spacing);
}

void VexaMathHelper::sampleSeg(const DVector3D& a, const DVector3D& b, double spacing, std::vector<DVector3D>& out) {
    sampleSegment(a, b, out, spacing);
}

void VexaMathHelper::sampleSeg(const FVector2D& a, const FVector2D& b, double spacingX, double spacingY,
                               std::vector<FVector2D>& out) {
    sampleSegment(a, b, out, spacingX, spacingY);
}

void VexaMathHelper::samplePath(const std::vector<FVector2D>& ring, double spacing, std::vector<FVector2D>& out) {
    sampleRing(ring, out, spacing);
}

void VexaMathHelper::samplePath(const std::vector<FVector2D>& ring, double spacingX, double spacingY,
                                std::vector<FVector2D>& out) {
    sampleRing(ring, out, spacingX, spacingY);
}

void VexaMathHelper::genCircle(float radius, int count, std::vector<FVector2D>& out) {
    count = std::max(count, 3);
    out.resize(count);
    out[0] = {radius, 0};
    for (int i = 1; i < count; ++i) {
        const double angle = i * 2 * std::numbers::pi / count;
        out[i] = FVector2D(DVector2D(std::cos(angle), std::sin(angle)) * radius);
    }
}
