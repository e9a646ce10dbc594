#pragma once

// Closed solids that hollowing is tried on by hand, beside the shared models: shapes that users bring, whose walls
// meet themselves, split and join, end in points, or stand on wide flat faces. Each is in mm, centred on the z axis
// and standing on z = 0. Some are made with the product's mesh boolean, so a program that takes them links the model
// library.

#include <array>
#include <random>
#include <string>
#include <vector>

#include "tests/kit/support_fixtures.h"

namespace kit {

/// Two rings that pass into each other, lying flat: a body with two holes.
Triangles figureEight();
/// A cube of 30 mm with a hole of 12 mm through it from top to bottom.
Triangles cubeWithHole();

/// A block with a round opening through it from side to side: two legs that join above, each 6 mm thick at its foot.
Triangles arch();

/// A box given by its eight corners: the top face 0-1-2-3, the bottom 4-5-7-6, each face turned outward.
Triangles boxOfCorners(const std::array<FVector3D, 8>& corner);
/// The corners of a box 20 x 16 x 6.2 mm, turned so that at a 3 mm wall its cavity is a tilted slab 0.2 mm thick.
std::array<FVector3D, 8> slabBoxAtThreeMillimetres();

/// All of them, each with a name fit for a file.
const std::vector<SupportFixture>& hollowFixtures();

/// Turned about a uniformly random axis by a uniformly random angle, and placed again.
Triangles randomlyTurned(const Triangles& triangles, std::mt19937& random);
/// The random turns of a source by name: its own stream, so that they stay the same when other sources are added or
/// left out, on any standard library.
std::mt19937 turnsOf(const std::string& name, unsigned seed);

}  // namespace kit
