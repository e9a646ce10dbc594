#pragma once

// Closed models that catch a support layout out: low points that join the rest of the model soon after, and
// overhangs whose only footing is the model itself. Each is in mm, centred on the z axis and standing on z = 0.
// They are made with the product's mesh boolean, so a program that takes them links the model library.

#include <functional>
#include <string>
#include <vector>

#include "tests/kit/shapes.h"

namespace kit {

/// With the product's mesh boolean, its cracks mended: closed wherever both sides are.
Triangles united(const Triangles& first, const Triangles& second);
Triangles subtracted(const Triangles& first, const Triangles& second);
/// Centred on the z axis, standing on z = 0.
Triangles placed(Triangles triangles);

/// A box tilted onto one corner, which hangs in the air a little way from the side of a slab and leans away from it,
/// so that it joins the slab only 0.6 mm higher up.
Triangles tiltedBoxBesideSlab();
/// A figure's horizontal arm with a hand that hangs below it, and under the arm, beside the hand, a small bump that
/// leans away from the hand and joins it only 0.6 mm above its lowest point.
Triangles bumpUnderArm();
/// Two cones tip to tip across a gap of 1.2 mm, one hanging from the ceiling of a cavity and one standing on its
/// floor; the cavity opens at one side. Each cone stands out of its wall by `kConeHeight` on a circle of `kConeRadius`.
Triangles conesAcrossGap();
constexpr float kConeHeight = 0.6f, kConeRadius = 1;  // mm
/// The same across 3.5 mm: a drop too long for a short pillar and too short for a column with a full tip.
Triangles conesAcrossWideGap();
/// A block minus a few dozen spheres at random places drawn from `seed`, each of which opens at a face.
Triangles blockWithSphericalCavities(unsigned seed = 7);
/// Where a cone's point stands on the top of a block: on one of its corners, on one of its edges, or inside a face.
enum class OnTheBlock { Vertex, Edge, Face };
/// A cone of `segments` faces round its axis, standing on its point on the top of a block: the two touch at one
/// point, which no layer prints.
Triangles coneOnItsPoint(int segments = 32, OnTheBlock where = OnTheBlock::Edge);
/// Fins 80 mm long (or as long as the footprint is wide), 10 mm tall and 0.3 mm thick, 20 mm apart, hanging from a
/// plate 2 mm thick of `footprint` mm², each with a knife edge at its bottom that thickens over `taper` mm. The middle
/// fin lies `offset` mm off the plate's middle, and so off the cells that start at the plate's side.
Triangles finsUnderPlate(float footprint, float taper, float offset);
/// Thin blades round a hub, each pitched about its own length, the whole tilted about x and then y.
Triangles bladedFan();

struct SupportFixture {
    std::string name;  ///< short, and fit for a file
    std::function<Triangles()> make;
};
/// All of the above, the cone at several mesh densities and on each kind of footing.
const std::vector<SupportFixture>& supportFixtures();
/// Blocks with spherical cavities, each turned about x and then about y and placed again, whose thin keels and
/// membranes, where two spheres meet or a sphere nears a face, print loose until they thicken, and start in mid-air
/// where the mesh has no minimum.
const std::vector<SupportFixture>& cavityFixtures();

}  // namespace kit
