#pragma once

// The heights of a ladder: the zig-zag of 45-degree braces between two columns.

#include <vector>

struct Rung {
    float upper;
    float lower;
};

enum class LadderAnchor {
    Floor,  ///< a single rung sits on the floor
    Top,    ///< the first rung starts at the top whatever their number, and may dip a little below the floor
};

/// Where a ladder begins over the higher foot of its two columns; `supportConnMinHeight` is included.
float ladderFloor(float footA, float footB);
/// Where it ends under the lower top.
float ladderTop(float topA, float topB);
/// Whether columns that far apart (|dx| + |dy|) get a second brace across each rung.
bool wantsCrossingBraces(double manhattanSpan);

/// The rungs between columns `span` apart, from the top down. Two or more are spread evenly from `topZ` to `floorZ`,
/// at about the configured spacing. None when there is no room, or when span and spacing add up to no height.
std::vector<Rung> ladderRungs(float floorZ, float topZ, float span, LadderAnchor anchor = LadderAnchor::Floor);
