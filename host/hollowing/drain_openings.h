#pragma once

#include <cstddef>
#include <vector>

#include "foundation/math/vectors.h"
#include "hollow/wall/hollow.h"

/// mm. Liquid resin stays in a cavity above an opening narrower than this: its surface tension bears a column of it
/// some 13 mm high over an opening a millimetre across, and more over a narrower one.
constexpr float kNarrowestDrain = 1.0f;

/// mm, in steps of which the width of a narrow opening is told.
constexpr float kWidthStep = 0.01f;

/// The cavities that an open bottom opens only where no disc `kNarrowestDrain` across fits into the opening: they keep
/// their resin.
struct UndrainedCavities {
    std::size_t count = 0;
    /// mm, a multiple of `kWidthStep`: no disc this wide fits into any of their openings, and one a step narrower fits
    /// into one of them, or is no disc at all.
    float noDiscFits = 0;
};

/// `openings`: the rings where the wall was left open at the height `z` (mm), as `Hollow::bottomCavityRings` holds
/// them; `wall`: the wall's triangles, whose points those rings share exactly. Each cavity is a piece of the wall
/// joined through its points, and drains where any of its openings is wide enough.
UndrainedCavities undrainedCavities(const Hollow::Paths& openings, float z, const std::vector<FVector3D>& wall);
