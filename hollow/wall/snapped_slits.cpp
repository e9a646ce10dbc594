// The strips that keep a layer's snapped slits out of its section: snapping closes a slit either by laying its sides
// onto one line or by crossing them, and each is found on its own.

#include "hollow/wall/snapped_slits.h"

#include <iterator>

#include "hollow/wall/slit_finders.h"

ClipperLib::Paths snappedSlits(std::span<const Segement<FVector2D>> cuts, std::span<const Segement<FVector2D>> snapped,
                               std::span<const int> shells, std::span<const Segement<FVector2D>> lost,
                               std::span<const int> lostShells, double scale, int halfWidth) {
    ClipperLib::Paths strips = oneLineSlits(snapped, shells, scale, halfWidth);
    ClipperLib::Paths crossed = crossedSlits(cuts, snapped, shells, lost, lostShells, scale, halfWidth);
    strips.insert(strips.end(), std::make_move_iterator(crossed.begin()), std::make_move_iterator(crossed.end()));
    return strips;
}
