#include "tests/kit/mesh_oracles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace kit {
namespace {

constexpr auto dot = DVector3D::dotProduct;
constexpr auto cross = DVector3D::crossProduct;

/// Sums `term(a, b, c)` over the triangles, with the corners taken from `origin`.
template <class Term>
double sumOver(const Triangles& triangles, const FVector3D& origin, Term term) {
    const DVector3D from(origin);
    double sum = 0;
    for (const auto& [a, b, c] : triangles) sum += term(DVector3D(a) - from, DVector3D(b) - from, DVector3D(c) - from);
    return sum;
}

/// For each edge between exactly equal points, how often it is run from its lesser point and from its greater one.
/// With two equal corners, a face has no inside: it is no part of a surface.
std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, std::array<int, 2>> edgeRuns(
    const Triangles& triangles) {
    using Point = std::array<float, 3>;
    std::map<std::pair<Point, Point>, std::array<int, 2>> runs;
    for (const Triangle& triangle : triangles) {
        if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0]) continue;
        for (int i = 0; i < 3; ++i) {
            const FVector3D& next = triangle[(i + 1) % 3];
            const Point from{triangle[i].x, triangle[i].y, triangle[i].z};
            const Point to{next.x, next.y, next.z};
            ++runs[std::minmax(from, to)][from < to ? 0 : 1];
        }
    }
    return runs;
}

}  // namespace

double volume(const Triangles& triangles) {
    return sumOver(triangles, {}, [](auto a, auto b, auto c) { return dot(a, cross(b, c)) / 6; });
}

double surfaceArea(const Triangles& triangles) {
    return sumOver(triangles, {}, [](auto a, auto b, auto c) { return cross(b - a, c - a).length() / 2; });
}

BoundBox bounds(const Triangles& triangles) {
    BoundBox all;
    for (const Triangle& triangle : triangles) {
        for (const FVector3D& corner : triangle) all.combine(corner);
    }
    return all;
}

int openEdgeCount(const Triangles& triangles) {
    return static_cast<int>(std::ranges::count_if(edgeRuns(triangles), [](const auto& edge) {
        return edge.second != std::array{1, 1};
    }));
}

int unpairedRunCount(const Triangles& triangles) {
    int unpaired = 0;
    for (const auto& [edge, runs] : edgeRuns(triangles)) unpaired += std::abs(runs[0] - runs[1]);
    return unpaired;
}

int coincidentFacePairs(const Triangles& triangles) {
    std::map<std::array<std::array<float, 3>, 3>, int> copies;
    for (const Triangle& triangle : triangles) {
        std::array<std::array<float, 3>, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = {triangle[k].x, triangle[k].y, triangle[k].z};
        std::ranges::sort(corners);
        ++copies[corners];
    }
    int pairs = 0;
    for (const auto& [corners, count] : copies) pairs += count * (count - 1) / 2;
    return pairs;
}

double windingNumber(const Triangles& triangles, const FVector3D& point) {
    const double solidAngle = sumOver(triangles, point, [](auto a, auto b, auto c) {
        const double la = a.length();
        const double lb = b.length();
        const double lc = c.length();
        return 2 * std::atan2(dot(a, cross(b, c)), la * lb * lc + dot(a, b) * lc + dot(b, c) * la + dot(c, a) * lb);
    });
    return solidAngle / (4 * std::numbers::pi);
}

Section sectionAt(const Triangles& triangles, double z) {
    Section section;
    std::map<std::pair<double, double>, int> starts;  // less ends
    for (const Triangle& triangle : triangles) {
        DVector2D from, to;
        for (int k = 0; k < 3; ++k) {
            const DVector3D tail(triangle[k]), head(triangle[(k + 1) % 3]);
            if ((tail.z > z) == (head.z > z)) continue;
            const bool falls = tail.z > z;
            const DVector3D& low = falls ? head : tail;
            const DVector3D& high = falls ? tail : head;
            const DVector2D cut(low + (high - low) * ((z - low.z) / (high.z - low.z)));
            (falls ? from : to) = cut;
            starts[{cut.x, cut.y}] += falls ? 1 : -1;
        }
        section.area += DVector2D::crossProduct(from, to) / 2;
    }
    for (const auto& [point, excess] : starts) section.openEnds += excess != 0;
    return section;
}

}  // namespace kit
