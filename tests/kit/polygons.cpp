#include "tests/kit/polygons.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <limits>
#include <numbers>

namespace kit {
namespace {

struct Edge {
    double ax, ay, bx, by;
};

template <class Rings, class Visit>
void forEachEdge(const Rings& rings, Visit visit) {
    for (const auto& ring : rings) {
        for (size_t k = 0; k < ring.size(); ++k) {
            const auto& a = ring[k];
            const auto& b = ring[(k + 1) % ring.size()];
            visit(Edge{double(a.x), double(a.y), double(b.x), double(b.y)});
        }
    }
}

template <class Rings>
double shoelace(const Rings& rings) {
    double sum = 0;
    forEachEdge(rings, [&](const Edge& e) { sum += (e.ax + e.bx) * (e.by - e.ay); });
    return sum / 2;
}

template <class Rings>
int winding(const Rings& rings, double x, double y) {
    int count = 0;
    forEachEdge(rings, [&](const Edge& e) {
        const double side = (e.bx - e.ax) * (y - e.ay) - (e.by - e.ay) * (x - e.ax);
        if (e.ay <= y && e.by > y && side > 0) ++count;
        if (e.ay > y && e.by <= y && side < 0) --count;
    });
    return count;
}

template <class Radius>
GridRing aroundCentre(int corners, PairInt centre, Radius radius) {
    GridRing ring;
    for (int k = 0; k < corners; ++k) {
        const double angle = 2 * std::numbers::pi * k / corners;
        const double r = radius();
        ring.push_back(centre + PairInt(int(std::lround(r * std::cos(angle))), int(std::lround(r * std::sin(angle)))));
    }
    return ring;
}

double clipperArea(ClipperLib::ClipType operation, const GridRings& subject, const GridRings& clip) {
    ClipperLib::Clipper clipper;
    const auto add = [&](const GridRings& rings, ClipperLib::PolyType role) {
        for (const GridRing& ring : rings) {
            ClipperLib::Path path;
            for (const PairInt& p : ring) path.emplace_back(p.x, p.y);
            clipper.AddPath(path, role, /*Closed=*/true);
        }
    };
    add(subject, ClipperLib::ptSubject);
    add(clip, ClipperLib::ptClip);
    ClipperLib::Paths result;
    clipper.Execute(operation, result, ClipperLib::pftPositive, ClipperLib::pftPositive);
    double area = 0;
    for (const ClipperLib::Path& path : result) area += ClipperLib::Area(path);
    return area;
}

}  // namespace

GridRing gridRectangle(int minX, int minY, int maxX, int maxY) {
    return {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
}

GridRing latticeRectangle(std::mt19937& random, int cells, int pitch) {
    const auto range = [&] {
        const int low = int(random() % cells);
        return std::pair(low * pitch, (low + 1 + int(random() % (cells - low))) * pitch);
    };
    const auto [minX, maxX] = range();
    const auto [minY, maxY] = range();
    return gridRectangle(minX, minY, maxX, maxY);
}

GridRing randomStar(std::mt19937& random, int corners, PairInt centre, double minRadius, double maxRadius) {
    return aroundCentre(corners, centre, [&] { return std::uniform_real_distribution(minRadius, maxRadius)(random); });
}

GridRing regularPolygon(int corners, PairInt centre, double radius) {
    return aroundCentre(corners, centre, [&] { return radius; });
}

FloatRings toFloatRings(const GridRings& rings, double scale) {
    FloatRings result;
    for (const GridRing& ring : rings) {
        result.emplace_back();
        for (const PairInt& p : ring) result.back().emplace_back(float(p.x / scale), float(p.y / scale));
    }
    return result;
}

double signedArea(const GridRings& rings) { return shoelace(rings); }
double signedArea(const FloatRings& rings) { return shoelace(rings); }

double perimeter(const GridRings& rings) {
    double sum = 0;
    forEachEdge(rings, [&](const Edge& e) { sum += std::hypot(e.bx - e.ax, e.by - e.ay); });
    return sum;
}

int windingNumber(const GridRings& rings, double x, double y) { return winding(rings, x, y); }
int windingNumber(const FloatRings& rings, double x, double y) { return winding(rings, x, y); }

double distanceToOutline(const GridRings& rings, double x, double y) {
    double nearest = std::numeric_limits<double>::infinity();
    forEachEdge(rings, [&](const Edge& e) {
        const double dx = e.bx - e.ax;
        const double dy = e.by - e.ay;
        const double along =
            std::clamp(((x - e.ax) * dx + (y - e.ay) * dy) / std::max(dx * dx + dy * dy, 1.0), 0.0, 1.0);
        const double offX = e.ax + along * dx - x;
        const double offY = e.ay + along * dy - y;
        nearest = std::min(nearest, offX * offX + offY * offY);
    });
    return std::sqrt(nearest);
}

double clipperUnionArea(const GridRings& rings) { return clipperArea(ClipperLib::ctUnion, rings, {}); }

double clipperIntersectionArea(const GridRings& first, const GridRings& second) {
    return clipperArea(ClipperLib::ctIntersection, first, second);
}

}  // namespace kit
