#pragma once

// Closed models that catch a support layout out: low points that join the rest of the model soon after, and
// overhangs whose only footing is the model itself. Each is in mm, centred on the z axis and standing on z = 0.
// They are made with the product's mesh boolean, so a program that takes them links the model library.

#include <string>
#include <vector>

#include "tests/kit/shapes.h"

namespace kit {

/// A box tilted onto one corner, which hangs 0.35 mm below the slab beside it before it joins the slab.
Triangles tiltedBoxBesideSlab();
/// A post with a horizontal arm, and under the arm a small bump that reaches 0.35 mm below it.
Triangles bumpUnderArm();
/// Two cones tip to tip across a gap of 1.2 mm, one hanging from the ceiling of a cavity and one standing on its
/// floor; the cavity opens at one side.
Triangles conesAcrossGap();
/// A block minus a few dozen spheres at seeded random places, some of them open at its faces.
Triangles blockWithSphericalCavities();
/// Thin blades round a hub, each pitched about its own length, the whole tilted about x and then y.
Triangles bladedFan();

struct NamedSolid {
    std::string name;
    Triangles triangles;
};
/// All of the above, each under a short name fit for a file.
std::vector<NamedSolid> supportFixtures();

}  // namespace kit
