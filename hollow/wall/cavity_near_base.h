#pragma once

#include <clipper.hpp>

#include "hollow/wall/hollow.h"

/// Leaves out each piece of the final paths that goes on from no cavity `below` (grid units): an outer ring with the
/// holes in it that meets `below` in no area and holds none of its tips, or a tip of the cavity that lies outside it.
/// The rest keep their order.
void keepWhatGoesOnFrom(const ClipperLib::Paths& below, Hollow::Paths& finals);
