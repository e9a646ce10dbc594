#include <algorithm>
#include <span>

#include "geometry/vexa_math_helper.h"

namespace {

using Path = std::vector<FVector3D>;

/// A position on one of the two paths; it wraps round at the end.
class Rail {
public:
    Rail(std::span<const FVector3D> points, size_t start, size_t lap)
        : points_(points), index_(start), stepsLeft_(lap) {}

    static Rail open(const Path& path) { return {path, 0, path.size() - 1}; }
    static Rail ring(std::span<const FVector3D> points, size_t start) {
        const bool endsWhereItStarts = start == 0 && points.front() == points.back();
        return {points, start, points.size() - (endsWhereItStarts ? 1 : 0)};
    }

    const FVector3D& here() const { return points_[index_]; }
    const FVector3D& next() const { return points_[(index_ + 1) % points_.size()]; }
    bool lapDone() const { return stepsLeft_ == 0; }
    void advance() {
        index_ = (index_ + 1) % points_.size();
        if (stepsLeft_ > 0) --stepsLeft_;
    }

private:
    std::span<const FVector3D> points_;
    size_t index_;
    size_t stepsLeft_;
};

/// Fills the two output lists, which it empties first.
class Band {
public:
    Band(Path& verts, Path& normals) : verts_(verts), normals_(normals) {
        verts.clear();
        normals.clear();
    }

    void add(const FVector3D& p, const FVector3D& q, const FVector3D& r) {
        verts_.insert(verts_.end(), {p, q, r});
        normals_.insert(normals_.end(), 3, FVector3D::normal(p, q, r));
    }

    /// Each triangle takes the shorter diagonal, except that a rail which has made its lap waits for the other.
    void stitch(Rail a, Rail b, int64_t triangles) {
        for (; triangles > 0; --triangles) {
            const bool alongA = a.lapDone() != b.lapDone()
                                    ? b.lapDone()
                                    : (b.here() - a.next()).lengthSquared() <= (a.here() - b.next()).lengthSquared();
            if (alongA) {
                add(b.here(), a.next(), a.here());
                a.advance();
            } else {
                add(a.here(), b.here(), b.next());
                b.advance();
            }
        }
    }

private:
    Path& verts_;
    Path& normals_;
};

/// The triangles that one pass along both paths takes; none if a path is empty.
int64_t stepsAlong(const Path& a, const Path& b) {
    return a.empty() || b.empty() ? 0 : std::ssize(a) + std::ssize(b) - 2;
}

}  // namespace

void VexaMathHelper::triangulateBetweenTwoPathsSimple(const Path& a, const Path& b, Path& verts, Path& normals,
                                                      int extra) {
    Band band(verts, normals);
    if (stepsAlong(a, b) == 0) return;
    const size_t start =
        std::ranges::min_element(b, {}, [&](const FVector3D& p) { return (p - a[0]).lengthSquared(); }) - b.begin();
    // A lap that starts midway would spend a triangle on stepping over the repeated first point. With none to spare,
    // that would leave the band open.
    const bool skipRepeat = extra <= 0 && start != 0 && b.front() == b.back();
    const auto ringB = std::span(b).first(b.size() - (skipRepeat ? 1 : 0));
    band.stitch(Rail::ring(a, 0), Rail::ring(ringB, start), stepsAlong(a, b) + extra);
}

void VexaMathHelper::triangulateBetweenTwoOpenPathsSimple(const Path& a, const Path& b, Path& verts, Path& normals) {
    Band band(verts, normals);
    if (a.size() != b.size()) return;
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        band.add(a[i], b[i], b[i + 1]);
        band.add(a[i], b[i + 1], a[i + 1]);
    }
}

void VexaMathHelper::triangulateBetweenTwoOpenPaths(const Path& a, const Path& b, Path& verts, Path& normals) {
    Band band(verts, normals);
    if (stepsAlong(a, b) > 0) band.stitch(Rail::open(a), Rail::open(b), stepsAlong(a, b));
}
