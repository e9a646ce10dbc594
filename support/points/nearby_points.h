#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/math/vectors.h"
#include "foundation/numeric_cast.h"

/// A growing set of points that tells in constant time whether any lies within a fixed distance of a place.
class NearbyPoints {
public:
    explicit NearbyPoints(float distance) : reach(distance), side(2 * std::max(distance, kLeastReach)) {}

    /// A point is filed in each of the up to eight cubes that it reaches, so a query looks into one.
    void add(const FVector3D& point) {
        for (int x = cubeOf(point.x - reach); x <= cubeOf(point.x + reach); ++x) {
            for (int y = cubeOf(point.y - reach); y <= cubeOf(point.y + reach); ++y) {
                for (int z = cubeOf(point.z - reach); z <= cubeOf(point.z + reach); ++z) {
                    cubes[keyOf(x, y, z)].push_back(point);
                }
            }
        }
    }

    bool anyNear(const FVector3D& place) const {
        const auto cube = cubes.find(keyOf(cubeOf(place.x), cubeOf(place.y), cubeOf(place.z)));
        return cube != cubes.end() && std::ranges::any_of(cube->second, [&](const FVector3D& point) {
                   return (point - place).lengthSquared() < reach * reach;
               });
    }

private:
    static constexpr float kLeastReach = 0.01f;  // mm

    int cubeOf(float coordinate) const { return truncateTo<std::int16_t>(std::floor(coordinate / side)); }
    static std::uint64_t keyOf(int x, int y, int z) {
        const auto bits = [](int cube) { return std::uint64_t{static_cast<std::uint16_t>(cube)}; };
        return bits(x) << 32 | bits(y) << 16 | bits(z);
    }

    float reach;
    float side;
    std::unordered_map<std::uint64_t, std::vector<FVector3D>> cubes;
};
