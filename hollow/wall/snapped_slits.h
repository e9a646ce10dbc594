#pragma once

#include <span>

#include <clipper.hpp>

#include "slicing/contour/xy_path.h"

/// Where snapping a section's cuts laid two sides of one shell onto one line, running it opposite ways: the two sides
/// of a slit narrower than a step of the snapping, or of a fin as thin. The union of the section takes both out, and
/// with them a slit, through whose faces the cavity would then run. Returns a strip along each such run of a slit,
/// reaching `halfWidth` grid units to either side of it and beyond its ends, for the section to leave out. A run is a
/// slit's where its own shell winds round both sides of it and no other shell does: a fin, or a small body laid flat
/// onto one line, has no solid of its own beside it, and a slit within another shell's solid is filled by it.
/// `segments` snapped as `XYPath::appendSnapped` leaves them; `shells` the shell of each, or empty where all are of
/// one; `scale` grid units per mm. Strips in grid units, counter-clockwise.
ClipperLib::Paths snappedSlits(std::span<const Segement<FVector2D>> segments, std::span<const int> shells, double scale,
                               int halfWidth);
