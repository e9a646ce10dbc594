#pragma once

#include <functional>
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

/// A piece of a hollow: where the shadows of a pair's pieces in their gap meet with the roof above, as grid rings at
/// the scale that the sections are laid on (the pieces' corners go through `toGrid` at that scale).
struct HiddenMeeting {
    FloorAndRoof pair;
    ClipperLib::Path piece;
};

/// The pieces of the hollows that may hide between two neighbouring heights, filed once by the gap between them (gap i
/// lies between heights i and i + 1). A level hole thinner than a step lies between two heights wherever both its floor
/// and its roof do, and no section shows it there, though no face of it need lie wholly between them (a nearly level
/// slot of a few large faces does so over a band only). So each face counts by its piece in each gap it reaches (the
/// face cut by the gap's two heights, both included), and a pair is a floor's piece and a roof's piece whose shadows
/// meet, the roof above. A gap whose pieces together are nowhere wide enough to outlast the opening that
/// `hiddenBetween` will give them keeps none.
/// Built on the shared pool, the same on any number of threads; read from any once built.
class HiddenGaps {
public:
    /// `heights` ascending, mm; `scale` grid units per mm; `opening` grid units, as `hiddenBetween` will take it.
    void build(const VertexElements& mesh, std::span<const float> heights, double scale, int opening);
    void clear();
    /// Empty for a gap out of range.
    std::span<const HiddenMeeting> meetingsOf(int gap) const;

private:
    std::vector<int> firstOfGap_;  // by gap, and one past the last: where its pieces start in `meetings_`
    std::vector<HiddenMeeting> meetings_;
};

/// What of the pieces of hollows lies hidden between a section and its neighbour's: inside both sections, opened by
/// `opening` grid units so that what reaches into them only by rounding adds nothing, and nothing where what lies in
/// both is nowhere twice the opening wide. The neighbour's section is asked for only where something of the pieces
/// lies inside the own one. Grid rings at the sections' scale.
ClipperLib::Paths hiddenBetween(const ClipperLib::Paths& hollows, const ClipperLib::Paths& own,
                                const std::function<ClipperLib::Paths()>& neighbour, int opening);
