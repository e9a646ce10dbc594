// Writes the six reference meshes of support elements, as they stand in resources/support.
//   example_make_support_shapes FOLDER

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "model/stl/stl_writer.h"

namespace {

/// One horizontal ring of corners.
struct Ring {
    double radius;
    double z;
};

/// Rings around the z axis, from the bottom up, closed by a fan around each pole at z = -0.5 and 0.5.
struct Lathe {
    int sides;
    std::vector<Ring> rings;
    double startAngle = 0;
    bool hasPoles = true;  ///< without, the end rings are fanned from their first corner
};

/// Rounding makes opposite corners mirror each other exactly, and 0 free of a sign.
float tidy(double value) { return static_cast<float>(std::round(value * 1e7) / 1e7) + 0.0f; }

bool write(const std::string& path, const Lathe& shape) {
    stl::BinaryWriter file(path);
    const auto facet = [&](const FVector3D& a, const FVector3D& b, const FVector3D& c) {
        if (a != b && a != c) file.addFacet(FVector3D::normal(a, b, c), a, b, c);
    };
    const auto corner = [&](const Ring& ring, int side) {
        const double angle = shape.startAngle + 2 * std::numbers::pi * (side % shape.sides) / shape.sides;
        return FVector3D(tidy(ring.radius * std::cos(angle)), tidy(ring.radius * std::sin(angle)), tidy(ring.z));
    };

    const Ring& lowest = shape.rings.front();
    const Ring& highest = shape.rings.back();
    const FVector3D bottomHub = shape.hasPoles ? FVector3D(0, 0, -0.5f) : corner(lowest, 0);
    const FVector3D topHub = shape.hasPoles ? FVector3D(0, 0, 0.5f) : corner(highest, 0);
    for (int side = 0; side < shape.sides; ++side) {
        facet(bottomHub, corner(lowest, side + 1), corner(lowest, side));
        for (std::size_t i = 1; i < shape.rings.size(); ++i) {
            const Ring& below = shape.rings[i - 1];
            const Ring& above = shape.rings[i];
            facet(corner(below, side), corner(below, side + 1), corner(above, side + 1));
            facet(corner(below, side), corner(above, side + 1), corner(above, side));
        }
        facet(topHub, corner(highest, side), corner(highest, side + 1));
    }
    if (file.commit()) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

Lathe cylinder(int sides) { return {sides, {{0.5, -0.5}, {0.5, 0.5}}}; }

Lathe cube() {
    const double toCorner = std::numbers::sqrt2 / 2;
    return {4, {{toCorner, -0.5}, {toCorner, 0.5}}, std::numbers::pi / 4, /*hasPoles=*/false};
}

/// Coarse, since a model may carry tens of thousands of joints.
Lathe sphere() {
    constexpr int kBands = 6;
    Lathe ball{2 * kBands, {}};
    for (int band = 1; band < kBands; ++band) {
        const double fromBottom = std::numbers::pi * band / kBands;
        ball.rings.push_back({0.5 * std::sin(fromBottom), -0.5 * std::cos(fromBottom)});
    }
    return ball;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool written = write(folder + "SUPPORT_BOTTOM_Cone.stl", {16, {{0.5, -0.5}, {0.25, 0.5}}}) &&
                         write(folder + "SUPPORT_Cube.stl", cube()) && write(folder + "SUPPORT_sphere.stl", sphere()) &&
                         write(folder + "cylinder8.stl", cylinder(8)) &&
                         write(folder + "cylinder16.stl", cylinder(16)) &&
                         write(folder + "cylinder32.stl", cylinder(32));
    return written ? 0 : 1;
}
