#pragma once

#include <span>

#include <clipper.hpp>

#include "slicing/contour/xy_path.h"

/// Where snapping a section's cuts laid the two sides of a slit of one shell onto each other: sides narrower apart
/// than a few steps of the snapping, each of whose cut ends went to the grid on its own, may come to run one line both
/// ways, or cross, so that the union of the section fills the slit over that stretch and the cavity runs through the
/// model's faces there. Returns a strip over each such stretch, covering both snapped sides and reaching `halfWidth`
/// grid units beyond them and beyond the stretch's ends, for the section to leave out. Only a slit gets one: two sides
/// of the shell that face each other across space that no shell's solid fills; a fin, a small body that snapping laid
/// flat, or a slit filled by another shell, gets none. Where another shell fills part of the stretch, the strips stop
/// where its sides cross the slit. Sides whose snapped forms stay apart, in their order, need none, nor do sides that
/// snapping crossed over too short a stretch for the cavity to reach across it (a notch's tip).
/// `cuts` as the faces were cut, `snapped` the same as `XYPath::appendSnapped` left them, one for one; `shells` the
/// shell of each, or empty where all are of one; `lost` the cuts that snapping took to a point, with `lostShells` as
/// `shells`, which count only where the section's solid is judged; `scale` grid units per mm, the grid that the
/// section is united on. Strips in grid units, counter-clockwise.
ClipperLib::Paths snappedSlits(std::span<const Segement<FVector2D>> cuts, std::span<const Segement<FVector2D>> snapped,
                               std::span<const int> shells, std::span<const Segement<FVector2D>> lost,
                               std::span<const int> lostShells, double scale, int halfWidth);
