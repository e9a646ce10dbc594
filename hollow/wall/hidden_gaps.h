#pragma once

#include <span>
#include <vector>

#include <clipper.hpp>

class VertexElements;

/// A face facing up and one facing down over it, by global face number: where their shadows meet, the floor and the
/// roof of a hollow.
struct FloorAndRoof {
    int floor = 0;
    int roof = 0;
};

/// The floors and roofs of the hollows that may hide between two neighbouring heights, filed once by the gap between
/// them (gap i lies between heights i and i + 1). A level hole thinner than a step that no height cuts has a floor or
/// a roof lying wholly in one gap, and no section shows it; most faces cross a height and start no pair. Every pair
/// has a face wholly in its gap and one that at least reaches into it, overlapping in their extents.
/// Built on the shared pool, the same on any number of threads; read from any once built.
class HiddenGaps {
public:
    /// `heights` ascending, mm.
    void build(const VertexElements& mesh, std::span<const float> heights);
    void clear();
    /// Empty for a gap out of range.
    std::span<const FloorAndRoof> pairsOf(int gap) const;

private:
    std::vector<int> firstOfGap_;  // by gap, and one past the last: where its pairs start in `pairs_`
    std::vector<FloorAndRoof> pairs_;
};

/// What lies hidden between a section and its neighbour's: where a floor's shadow meets its roof's with the roof
/// above, inside both sections, opened by `opening` grid units so that what reaches into them only by rounding adds
/// nothing. Grid rings at the scale the sections were laid on; the faces' corners go through `toGrid` at that scale.
ClipperLib::Paths hiddenBetween(const VertexElements& mesh, std::span<const FloorAndRoof> pairs,
                                const ClipperLib::Paths& own, const ClipperLib::Paths& neighbour, double scale,
                                int opening);
