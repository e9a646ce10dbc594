#include "tests/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "tests/kit/temp_folder.h"

namespace kit {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

constexpr std::size_t kStlCountOffset = 80;
constexpr std::size_t kStlHeadBytes = 84;
constexpr std::size_t kStlRecordBytes = 50;

std::size_t stlCornersOffset(std::size_t face) { return kStlHeadBytes + face * kStlRecordBytes + sizeof(FVector3D); }

/// Leaves out a half that has collapsed, as at a pole.
void addQuad(Triangles& out, const FVector3D& a, const FVector3D& b, const FVector3D& c, const FVector3D& d) {
    if (a != b && b != c) out.push_back({a, b, c});
    if (c != d && d != a) out.push_back({a, c, d});
}

/// Sweeps a counter-clockwise profile of (radius, z) points round the vertical through `origin`.
Triangles revolve(const FVector3D& origin, const std::vector<DVector2D>& profile, int segments) {
    const auto ringOf = [&](const DVector2D& point) {
        std::vector<FVector3D> ring;
        for (int i = 0; i <= segments; ++i) {
            const double angle = kTurn * (i % segments) / segments;
            // Adding zero turns -0 into 0, so that the points on the axis are identical.
            ring.push_back(origin + FVector3D(DVector3D(point.x * std::cos(angle) + 0.0,
                                                        point.x * std::sin(angle) + 0.0, point.y)));
        }
        return ring;
    };
    Triangles triangles;
    std::vector<FVector3D> lower = ringOf(profile.front());
    for (std::size_t step = 1; step < profile.size(); ++step) {
        std::vector<FVector3D> upper = ringOf(profile[step]);
        for (int i = 0; i < segments; ++i) addQuad(triangles, lower[i], lower[i + 1], upper[i + 1], upper[i]);
        lower = std::move(upper);
    }
    return triangles;
}

template <class Map>
Triangles mapped(Triangles triangles, Map map) {
    for (Triangle& triangle : triangles) std::ranges::transform(triangle, triangle.begin(), map);
    return triangles;
}

}  // namespace

Triangles box(const FVector3D& min, const FVector3D& max) {
    const auto corner = [&](int bits) {
        return FVector3D(bits & 1 ? max.x : min.x, bits & 2 ? max.y : min.y, bits & 4 ? max.z : min.z);
    };
    constexpr int kSides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Triangles triangles;
    for (const auto& [a, b, c, d] : kSides) addQuad(triangles, corner(a), corner(b), corner(c), corner(d));
    return triangles;
}

Triangles sphere(const FVector3D& centre, float radius, int segments) {
    const int steps = segments / 2;
    std::vector<DVector2D> profile{{0, -radius}};
    for (int step = 1; step < steps; ++step) {
        const double angle = std::numbers::pi * step / steps;
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return revolve(centre, profile, segments);
}

Triangles torus(const FVector3D& centre, float ringRadius, float tubeRadius, int segments) {
    const int steps = segments / 2;
    std::vector<DVector2D> profile;
    for (int step = 0; step <= steps; ++step) {
        const double angle = kTurn * (step % steps) / steps;
        profile.emplace_back(ringRadius + tubeRadius * std::cos(angle), tubeRadius * std::sin(angle));
    }
    return revolve(centre, profile, segments);
}

Triangles cylinder(const FVector3D& base, float radius, float height, int segments) {
    return revolve(base, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, segments);
}

Triangles tornPrism(const FVector3D& base, float radius, float height, int sides) {
    Triangles triangles = cylinder(base, radius, height, sides);
    // The sweep gives one triangle per side for the bottom, two for each wall and one for the top.
    const auto firstWall = triangles.begin() + sides;
    for (int wall = sides - 1; wall > 0; wall -= 2) triangles.erase(firstWall + 2 * wall, firstWall + 2 * wall + 2);
    return triangles;
}

Triangles cubeWithLowWindow() {
    Triangles cube = box({-10, -10, 0}, {10, 10, 20});
    std::erase_if(cube, [](const Triangle& t) {
        return (t[0].y == -10 && t[1].y == -10 && t[2].y == -10) || (t[0].z == 20 && t[1].z == 20 && t[2].z == 20);
    });
    // Each piece of the side in its corners, counter-clockwise seen from outside, in fans.
    const auto side = [&](std::initializer_list<std::array<float, 2>> corners) {
        const std::vector<std::array<float, 2>> ring(corners);
        const auto at = [](const std::array<float, 2>& p) { return FVector3D(p[0], -10, p[1]); };
        for (std::size_t k = 1; k + 1 < ring.size(); ++k) cube.push_back({at(ring[0]), at(ring[k]), at(ring[k + 1])});
    };
    side({{-10, 0}, {-1, 0}, {-1, 0.3f}, {-1, 20}, {-10, 20}});
    side({{10, 20}, {1, 20}, {1, 0.3f}, {1, 0}, {10, 0}});
    side({{-1, 0.3f}, {1, 0.3f}, {1, 20}, {-1, 20}});
    const float xs[] = {-10, -1, 1, 10};
    // The top takes the corners of the side's columns.
    const FVector3D apex(-10, 10, 20);
    for (int i = 0; i < 3; ++i) cube.push_back({apex, {xs[i], -10, 20}, {xs[i + 1], -10, 20}});
    cube.push_back({apex, {10, -10, 20}, {10, 10, 20}});
    return cube;
}

Triangles cone(const FVector3D& base, float radius, float height, int segments) {
    return revolve(base, {{0, 0}, {radius, 0}, {0, height}}, segments);
}

Triangles translated(Triangles triangles, const FVector3D& shift) {
    return mapped(std::move(triangles), [&](const FVector3D& p) { return p + shift; });
}

Triangles rotated(Triangles triangles, const FVector3D& axis, double degrees) {
    const DVector3D unit = DVector3D(axis).normalized();
    const double cosine = std::cos(kTurn * degrees / 360);
    const double sine = std::sin(kTurn * degrees / 360);
    return mapped(std::move(triangles), [&](const FVector3D& point) {
        const DVector3D p(point);
        const DVector3D along = unit * DVector3D::dotProduct(unit, p);
        return FVector3D(along + (p - along) * cosine + DVector3D::crossProduct(unit, p) * sine);
    });
}

Triangles flipped(Triangles triangles) {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
    return triangles;
}

Triangles joined(Triangles first, const Triangles& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string binaryStl(const Triangles& triangles) {
    std::string bytes(kStlHeadBytes + triangles.size() * kStlRecordBytes, '\0');
    const auto count = static_cast<std::uint32_t>(triangles.size());
    std::memcpy(&bytes[kStlCountOffset], &count, sizeof count);
    for (std::size_t face = 0; face < count; ++face) {
        std::memcpy(&bytes[stlCornersOffset(face)], triangles[face].data(), sizeof(Triangle));
    }
    return bytes;
}

void writeBinaryStl(const std::string& path, const Triangles& triangles) { writeFile(path, binaryStl(triangles)); }

Triangles readBinaryStl(const std::string& path) {
    const std::string bytes = readFile(path);
    std::uint32_t count = 0;
    if (bytes.size() >= kStlHeadBytes) std::memcpy(&count, &bytes[kStlCountOffset], sizeof count);
    if (bytes.size() != kStlHeadBytes + count * kStlRecordBytes)
        throw std::runtime_error("not a binary STL file: " + path);
    Triangles triangles(count);
    for (std::size_t face = 0; face < count; ++face) {
        std::memcpy(triangles[face].data(), &bytes[stlCornersOffset(face)], sizeof(Triangle));
    }
    return triangles;
}

}  // namespace kit
