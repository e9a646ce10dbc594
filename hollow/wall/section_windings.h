#pragma once

#include <span>
#include <vector>

#include "foundation/math/vectors.h"

/// A cut of a layer's section, from `a` to `b`, with the solid of `shell` on its left.
struct SectionCut {
    DVector2D a, b;
    int shell = 0;
};

/// A point, and the shell whose winding round it is told from the others'.
struct WindingProbe {
    DVector2D point;
    int shell = 0;
};

/// How many times the cuts of a probe's own shell, and those of all the other shells, wind round its point: a point
/// in a shell's solid is wound round by it, and one in a slit between its sides is not.
struct Winding {
    int own = 0, others = 0;
};

/// The winding round each probe, one for one; cuts and probes in any one unit. A cut that a probe lies on does not
/// wind round it.
std::vector<Winding> windingsAt(std::span<const SectionCut> cuts, std::span<const WindingProbe> probes);
