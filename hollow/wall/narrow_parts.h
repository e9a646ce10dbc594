#pragma once

#include <clipper.hpp>

#include "hollow/wall/hollow.h"

/// Parts of a cavity section narrower than the grid of the wall can build: needles and tongues a few grid units wide
/// off a roomy piece, whose two sides the strips on both sides of the layer would node through each other, each in a
/// way of its own. Both take them out and leave everything wider exactly as it was, corners included, so that the
/// cavity only ever shrinks, and only where it was thinner than that. A piece in which no disc `roomyWidth` grid units
/// across fits stays whole, as the tip or ridge where the cavity ends over a roomy neighbour, but where a needle with
/// sides a unit or two apart runs off a wider part of it: then it loses its narrow parts as a roomy piece does. Each
/// returns whether anything changed.

/// `section`: grid units, outer rings counter-clockwise, as the insets' intersection leaves them.
bool leaveOutPartsTooNarrowForTheGrid(ClipperLib::Paths& section, double roomyWidth);

/// `rings`: mm, their points on the grid, as tidying leaves them. Rings of fewer than three points, tips of the
/// cavity, stay as they are.
bool leaveOutTidiedPartsTooNarrowForTheGrid(Hollow::Paths& rings, double roomyWidth);
