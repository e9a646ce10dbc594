#pragma once

#include <span>

#include <clipper.hpp>

#include "slicing/contour/xy_path.h"

/// Where snapping a section's cuts laid two sides of one shell onto one line, running it opposite ways: the two sides
/// of a slit narrower than a step of the snapping, or of a fin as thin. The union of the section takes both out, and
/// with them a slit, through whose faces the cavity would then run. Returns a strip along each such run, reaching
/// `halfWidth` grid units to either side of it and beyond its ends, for the section to leave out: inside the solid it
/// keeps the slit open, and outside it, where a fin was, it takes nothing.
/// `segments` snapped as `XYPath::appendSnapped` leaves them; `shells` the shell of each, or empty where all are of
/// one; `scale` grid units per mm. Strips in grid units, counter-clockwise.
ClipperLib::Paths snappedSlits(std::span<const Segement<FVector2D>> segments, std::span<const int> shells, double scale,
                               int halfWidth);
