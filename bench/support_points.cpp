// Times support-point detection and the collision tests on STL files, or on a finely meshed torus, and judges the
// points against oracles of its own: every overhang near a point, and every island of a voxel model with one.

#include <cmath>
#include <deque>
#include <thread>
#include <unordered_map>

#include "bench/report.h"
#include "model/model_base.h"
#include "support/points/surface_index.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/support_para.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"

namespace {

using Points = std::vector<DetermResultSupPnt>;

/// Nearest-point look-ups in cubes of one edge.
class PointCubes {
public:
    PointCubes(const Points& points, float edge) : edge(edge) {
        for (const auto& point : points) cubes[key(cubeOf(point.mPos))].push_back(point.mPos);
    }

    /// The distance to the nearest point, or more than `edge` when none is that close.
    float nearest(const FVector3D& place) const {
        const auto [x, y, z] = cubeOf(place);
        float least = 2 * edge;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = cubes.find(key({x + dx, y + dy, z + dz}));
                    if (found == cubes.end()) continue;
                    for (const auto& point : found->second) least = std::min(least, point.distanceToPoint(place));
                }
        return least;
    }

private:
    std::array<int, 3> cubeOf(const FVector3D& p) const {
        return {static_cast<int>(std::floor(p.x / edge)), static_cast<int>(std::floor(p.y / edge)),
                static_cast<int>(std::floor(p.z / edge))};
    }
    static std::int64_t key(const std::array<int, 3>& c) {
        return (static_cast<std::int64_t>(c[0] + 50000) * 100000 + (c[1] + 50000)) * 100000 + (c[2] + 50000);
    }

    float edge;
    std::unordered_map<std::int64_t, std::vector<FVector3D>> cubes;
};

/// Samples, about half a millimetre apart, of the faces that detection is to support, and how many lie farther from a
/// point than the tip distance (and than that plus `slack`).
void judgeOverhangs(const std::string& name, const kit::Triangles& triangles, const Points& points, float slack) {
    const auto& general = SupportPara::GetInstance()->general;
    const double cosLimit = std::cos(general.autoSupportAngle * M_PI / 180) + 0.01;  // clear of the border angle
    const auto tip = static_cast<float>(general.touchTipDistance);
    const PointCubes cubes(points, tip + slack);
    int samples = 0, far = 0, farther = 0;
    float worst = 0;
    for (const auto& [a, b, c] : triangles) {
        if (-FVector3D::normal(a, b, c).z < cosLimit) continue;
        const float longest = std::max({a.distanceToPoint(b), b.distanceToPoint(c), c.distanceToPoint(a)});
        const float steps = std::max(1.0f, std::ceil(longest / 0.5f));
        for (float u = 0; u <= steps; ++u) {
            for (float v = 0; u + v <= steps; ++v) {
                const float distance = cubes.nearest(a + (b - a) * (u / steps) + (c - a) * (v / steps));
                ++samples;
                far += distance > tip;
                farther += distance > tip + slack;
                worst = std::max(worst, distance);
            }
        }
    }
    bench::reportFigure(name + ": overhang samples", samples, "");
    bench::reportFigure(name + ": of them farther than touchTipDistance", far, "");
    bench::reportFigure(name + ": of them farther than that plus a cell diagonal", farther, "");
    bench::reportFigure(name + ": farthest, capped at twice the distance", worst, "mm");
}

/// Voxels of a closed mesh, by the winding number along vertical rays, and the regions of each layer that touch nothing
/// in the layer below. Each should hold a point, within `near` mm across and a layer and `near` in height.
void judgeIslands(const std::string& name, const kit::Triangles& triangles, const Points& points) {
    constexpr float kPitch = 0.2f;
    constexpr float kLayer = 0.1f;
    constexpr float kNear = 0.4f;
    BoundBox box;
    for (const auto& t : triangles)
        for (const auto& p : t) box.combine(p);
    const int nx = static_cast<int>((box.max.x - box.min.x) / kPitch) + 3;
    const int ny = static_cast<int>((box.max.y - box.min.y) / kPitch) + 3;
    const int layers = static_cast<int>((box.max.z - box.min.z) / kLayer) + 1;
    const auto centre = [&](int ix, int iy) {  // off the grid's lines, so that rays meet no edge exactly
        return FVector2D(box.min.x + (ix - 1 + 0.5f) * kPitch + 1.3e-4f,
                         box.min.y + (iy - 1 + 0.5f) * kPitch + 0.7e-4f);
    };

    // Crossings per column: height and whether the ray enters material there.
    std::vector<std::vector<std::pair<float, int>>> crossings(static_cast<std::size_t>(nx) * ny);
    for (const auto& [a, b, c] : triangles) {
        const float nz = FVector3D::crossProduct(b - a, c - a).z;
        if (nz == 0) continue;
        const int x0 = std::max(0, static_cast<int>((std::min({a.x, b.x, c.x}) - box.min.x) / kPitch));
        const int x1 = std::min(nx - 1, static_cast<int>((std::max({a.x, b.x, c.x}) - box.min.x) / kPitch) + 2);
        const int y0 = std::max(0, static_cast<int>((std::min({a.y, b.y, c.y}) - box.min.y) / kPitch));
        const int y1 = std::min(ny - 1, static_cast<int>((std::max({a.y, b.y, c.y}) - box.min.y) / kPitch) + 2);
        for (int ix = x0; ix <= x1; ++ix) {
            for (int iy = y0; iy <= y1; ++iy) {
                const FVector2D p = centre(ix, iy);
                const auto side = [&](const FVector3D& u, const FVector3D& v) {
                    return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
                };
                const float wa = side(b, c), wb = side(c, a), wc = side(a, b);
                if (!((wa >= 0 && wb >= 0 && wc >= 0) || (wa <= 0 && wb <= 0 && wc <= 0))) continue;
                const float z = (wa * a.z + wb * b.z + wc * c.z) / (wa + wb + wc);
                crossings[ix * ny + iy].emplace_back(z, nz < 0 ? 1 : -1);
            }
        }
    }
    std::vector<std::vector<float>> solids(crossings.size());  // alternating starts and ends of material
    for (std::size_t column = 0; column < crossings.size(); ++column) {
        auto& list = crossings[column];
        std::ranges::sort(list);
        int winding = 0;
        for (const auto& [z, step] : list) {
            const bool wasIn = winding > 0;
            winding += step;
            if (wasIn != (winding > 0)) solids[column].push_back(z);
        }
    }

    const auto solidAt = [&](std::size_t column, float z) {
        const auto& s = solids[column];
        return (std::ranges::upper_bound(s, z) - s.begin()) % 2 == 1;
    };
    std::vector<char> below(solids.size(), 0), here(solids.size()), seen(solids.size());
    int islands = 0, bare = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const float z = box.min.z + (layer + 0.5f) * kLayer;
        for (std::size_t column = 0; column < solids.size(); ++column)
            here[column] = static_cast<char>(solidAt(column, z));
        std::ranges::fill(seen, 0);
        for (std::size_t start = 0; start < solids.size(); ++start) {
            if (!here[start] || seen[start]) continue;
            std::vector<std::size_t> region{start};
            seen[start] = 1;
            bool held = false;
            for (std::size_t i = 0; i < region.size(); ++i) {
                const int ix = static_cast<int>(region[i] / ny), iy = static_cast<int>(region[i] % ny);
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int jx = ix + dx, jy = iy + dy;
                        if (jx < 0 || jy < 0 || jx >= nx || jy >= ny) continue;
                        const std::size_t next = static_cast<std::size_t>(jx) * ny + jy;
                        held = held || below[next];
                        if (here[next] && !seen[next]) {
                            seen[next] = 1;
                            region.push_back(next);
                        }
                    }
                }
            }
            if (held) continue;
            ++islands;
            const bool supported = std::ranges::any_of(points, [&](const DetermResultSupPnt& point) {
                if (point.mPos.z < z - kLayer - kNear || point.mPos.z > z + kNear) return false;
                return std::ranges::any_of(region, [&](std::size_t column) {
                    const FVector2D c = centre(static_cast<int>(column / ny), static_cast<int>(column % ny));
                    return std::abs(c.x - point.mPos.x) <= kNear && std::abs(c.y - point.mPos.y) <= kNear;
                });
            });
            if (supported) continue;
            ++bare;
            const FVector2D c = centre(static_cast<int>(start / ny), static_cast<int>(start % ny));
            std::printf("  island of %zu columns without a point at (%.2f, %.2f, %.2f)\n", region.size(), c.x, c.y, z);
        }
        std::swap(below, here);
    }
    bench::reportFigure(name + ": islands of the voxel model", islands, "");
    bench::reportFigure(name + ": of them without a point", bare, "");
}

void measure(const std::string& name, const kit::Triangles& triangles) {
    ModelBase model;
    kit::fill(model.mesh, triangles);
    model.proceseModelAfterLoad(true, /*addToTranslation=*/false);
    model.setZDistanceFromPlatform(5);
    ZyAddSupportParams context(&model);
    DetermineSupPnt& detection = *context.determine;

    bench::reportTime(name + ": surface index", bench::seconds([&] { detection.surface(); }));
    bench::reportTime(name + ": grid and low points",
                      bench::seconds([&] { detection.determineIntervalsAndLowPnts(/*withLowPnts=*/true, 1); }));
    bench::reportFigure(name + ": low points", static_cast<double>(detection.touchPnts.size()), "");
    bench::reportTime(name + ": overhang points", bench::seconds([&] { detection.determine(/*area=*/false, 2); }));
    bench::reportFigure(name + ": all points", static_cast<double>(detection.touchPnts.size()), "");
    const kit::Triangles centred = kit::liveFaces(model.mesh);
    const float cellDiagonal =
        std::hypot(static_cast<float>(detection.params.cellX), static_cast<float>(detection.params.cellY));
    judgeOverhangs(name, centred, detection.params.resultPnts, cellDiagonal);
    judgeIslands(name, centred, detection.params.resultPnts);
    {
        auto& general = SupportPara::GetInstance()->general;
        const SupportPara::General usual = general;
        general.touchTipDistance = usual.touchTipDistance / 2;
        detection.clear(/*rerun=*/true, /*keep=*/false);
        detection.determine(/*area=*/false, 2);
        bench::reportFigure(name + ": points at half the tip distance", detection.params.resultPnts.size(), "");
        general = usual;
        general.autoSupportAngle = usual.autoSupportAngle + 15;
        detection.clear(/*rerun=*/true, /*keep=*/false);
        detection.determine(/*area=*/false, 2);
        bench::reportFigure(name + ": points at 15 degrees more", detection.params.resultPnts.size(), "");
        general = usual;
        detection.clear(/*rerun=*/true, /*keep=*/false);
        detection.determine(/*area=*/false, 2);
    }

    const auto testSupports = [&] {
        for (const DetermResultSupPnt& point : detection.params.resultPnts) {
            const FVector3D top = point.mPos + point.mNormal * 1.6f;
            float hitZ = -FLT_MAX;
            context.hornCollisionDetection(point.mPos - point.mNormal * 0.4f, top, 0.48f, 0.375f, true, false);
            context.mainCollisionDetection(top, 1.2f, 1.6f, context.getZCoordGround(), true, true, false, &hitZ);
            context.connCollisionDetection(top, top + FVector3D(5, 0, -5), 1.1f, true);
        }
    };
    bench::reportTime(name + ": a tip, a column and a connector at each point", bench::seconds(testSupports));
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc < 2) measure("torus", kit::rotated(kit::torus({}, 40, 15, 1000), {1, 0, 0}, 30));
    for (int i = 1; i < argc; ++i) measure(argv[i], kit::readBinaryStl(argv[i]));
}
