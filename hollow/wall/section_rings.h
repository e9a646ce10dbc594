#pragma once

#include <clipper.hpp>
#include <vector>

/// Rings of a cavity section in grid units, as the offsets and cuts of the wall leave them.

/// `a` cut by `b`, each read with `fill`; the result's outer rings run counter-clockwise.
ClipperLib::Paths combined(const ClipperLib::Paths& a, const ClipperLib::Paths& b, ClipperLib::ClipType how,
                           ClipperLib::PolyFillType fill = ClipperLib::pftEvenOdd);

/// The rings moved outward by `units` (inward where negative), their corners mitred as far as twice that.
ClipperLib::Paths offsetBy(const ClipperLib::Paths& rings, double units);

/// Each outer ring of the section with the holes directly in it; the rings inside those holes are pieces of their own.
std::vector<ClipperLib::Paths> piecesOf(const ClipperLib::Paths& section, ClipperLib::PolyFillType fill);
