#include "tests/kit/hollow_fixtures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

Triangles figureEight() {
    constexpr float kRing = 10, kTube = 4, kApart = 17;  // mm; the tubes cross where the rings meet
    const Triangles left = torus({-kApart / 2, 0, kTube}, kRing, kTube, 64);
    const Triangles right = rotated(torus({0, 0, 0}, kRing, kTube, 64), {0, 0, 1}, 7);
    return placed(united(left, translated(right, {kApart / 2, 0, kTube})));
}

Triangles cubeWithHole() {
    constexpr float kEdge = 30, kHole = 12;  // mm
    const Triangles cube = box({-kEdge / 2, -kEdge / 2, 0}, {kEdge / 2, kEdge / 2, kEdge});
    return placed(subtracted(cube, cylinder({0, 0, -1}, kHole / 2, kEdge + 2, 48)));
}

Triangles arch() {
    const Triangles block = box({-20, -6, 0}, {20, 6, 20});
    const Triangles opening = rotated(cylinder({0, 0, -7}, 14, 14, 64), {1, 0, 0}, 90);
    return placed(subtracted(block, opening));
}

Triangles boxOfCorners(const std::array<FVector3D, 8>& corner) {
    const int faces[12][3] = {{0, 1, 2}, {0, 2, 3}, {1, 4, 5}, {1, 5, 2}, {4, 6, 7}, {4, 7, 5},
                              {6, 0, 3}, {6, 3, 7}, {6, 1, 0}, {1, 6, 4}, {7, 3, 2}, {2, 5, 7}};
    Triangles box;
    for (const auto& [a, b, c] : faces) box.push_back({corner[a], corner[b], corner[c]});
    return box;
}

std::array<FVector3D, 8> slabBoxAtThreeMillimetres() {
    return {{{-7.443819f, -1.2277871f, 21.60483f},
             {-12.445667f, 0.47706747f, 6.502679f},
             {-10.697422f, -5.3415446f, 5.266801f},
             {-5.6955748f, -7.0463996f, 20.368952f},
             {5.6955748f, 7.0463996f, 1.2358783f},
             {7.443819f, 1.2277871f, 0.0f},
             {10.697422f, 5.3415446f, 16.338028f},
             {12.445667f, -0.47706747f, 15.102151f}}};
}

namespace {

Triangles steppedPyramid() {
    constexpr float kStep = 5, kInset = 4;  // mm
    Triangles pyramid = box({-15, -15, 0}, {15, 15, kStep});
    for (int level = 1; level < 3; ++level) {
        const float half = 15 - kInset * static_cast<float>(level), low = kStep * static_cast<float>(level);
        pyramid = united(pyramid, box({-half, -half, low}, {half, half, low + kStep}));
    }
    return pyramid;
}

Triangles blockWithSealedCavities() {
    constexpr float kHalfWidth = 8, kHeight = 10;       // mm
    constexpr float kSmallest = 1.2f, kLargest = 2.4f;  // mm, radii
    constexpr float kApart = 0.5f;  // mm of solid, at least, between two cavities or a cavity and a face
    constexpr int kSpheres = 30, kMostTries = 300;
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    struct Ball {
        FVector3D centre;
        float radius;
    };
    std::vector<Ball> balls;
    for (int tries = 0; std::ssize(balls) < kSpheres && tries < kMostTries; ++tries) {
        const float radius = between(kSmallest, kLargest);
        const float reach = kHalfWidth - radius - kApart;
        const FVector3D centre(between(-reach, reach), between(-reach, reach),
                               between(radius + kApart, kHeight - radius - kApart));
        const auto apart = [&](const Ball& ball) {
            return (ball.centre - centre).length() > ball.radius + radius + kApart;
        };
        if (std::ranges::all_of(balls, apart)) balls.push_back({centre, radius});
    }
    // Disjoint shells need no boolean: the cavities are spheres facing inwards.
    Triangles block = box({-kHalfWidth, -kHalfWidth, 0}, {kHalfWidth, kHalfWidth, kHeight});
    for (const Ball& ball : balls) block = joined(std::move(block), flipped(sphere(ball.centre, ball.radius, 24)));
    return block;
}

/// A prism over a six-pointed star: two triangles, one turned by half a turn, whose inner corners point into the solid.
Triangles starPrism() {
    const Triangles triangle = cylinder({}, 20, 20, 3);
    return placed(united(triangle, rotated(triangle, {0, 0, 1}, 180)));
}

/// Two cubes that touch along one upright edge only: a base whose outline passes through one point twice. The second
/// is turned a quarter round its axis, as the diagonals of its faces then lead the cut round that point in the other
/// order.
Triangles cubesOnAnEdge() {
    constexpr float kHalf = 5;  // mm
    const Triangles cube = box({-kHalf, -kHalf, 0}, {kHalf, kHalf, 2 * kHalf});
    return placed(joined(translated(cube, {kHalf, kHalf, 0}),
                         translated(rotated(cube, {0, 0, 1}, 90), {3 * kHalf, 3 * kHalf, 0})));
}

/// Two of the thin tilted slab boxes 80 mm apart. The hollowing centres the model's box, so neither lies where a lone
/// body would, and their corners round onto the grid otherwise.
Triangles slabBoxesApart() {
    constexpr float kApart = 80;  // mm
    const Triangles slab = boxOfCorners(slabBoxAtThreeMillimetres());
    return placed(joined(translated(slab, {-kApart / 2, 0, 0}), translated(slab, {kApart / 2, 0, 0})));
}

Triangles snowman() { return placed(united(sphere({0, 0, 10}, 10, 48), sphere({0, 0, 24}, 7, 48))); }

}  // namespace

const std::vector<SupportFixture>& hollowFixtures() {
    static const std::vector<SupportFixture> all = {
        {"torus", [] { return placed(torus({}, 12, 5, 64)); }},
        {"plate",
         [] {
             return placed(box({0, 0, 0}, {40, 30, 4}));
         }},
        {"tilted_sphere",
         [] {
             return placed(rotated(sphere({}, 12, 48), {1, 0.3f, 0}, 33));
         }},
        {"cube_with_hole", cubeWithHole},
        {"figure_eight", figureEight},
        {"sealed_cavities", blockWithSealedCavities},
        {"cylinder", [] { return cylinder({}, 10, 25, 64); }},
        {"cone", [] { return cone({}, 12, 25, 64); }},
        {"snowman", snowman},
        {"arch", arch},
        {"stepped_pyramid", steppedPyramid},
        {"leaning_cube",
         [] {
             return placed(rotated(rotated(box({}, {20, 20, 20}), {1, 0, 0}, 45), {0, 1, 0}, 35));
         }},
        {"bladed_fan", bladedFan},
        {"star_prism", starPrism},
        {"cubes_on_an_edge", cubesOnAnEdge},
        {"slab_boxes_apart", slabBoxesApart},
    };
    return all;
}

Triangles randomlyTurned(const Triangles& triangles, std::mt19937& random) {
    // A unit quaternion of four normal variates is uniform over the rotations.
    std::normal_distribution<double> normal;
    const double w = normal(random), x = normal(random), y = normal(random), z = normal(random);
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    const double half = std::acos(std::abs(w) / length);
    const FVector3D axis(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    if (half == 0 || axis.length() == 0) return placed(triangles);
    return placed(rotated(triangles, w < 0 ? axis * -1.0f : axis, 2 * half * 180 / std::numbers::pi));
}

std::mt19937 turnsOf(const std::string& name, unsigned seed) {
    std::vector<unsigned> words{seed};
    words.insert(words.end(), name.begin(), name.end());
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937(sequence);
}

}  // namespace kit
