#pragma once

#include <span>
#include <vector>

#include <clipper.hpp>

class VertexElements;

/// The faces of a mesh that lie wholly between two neighbouring heights, filed once by the gap between them (gap i
/// lies between heights i and i + 1). A level hole thinner than a step that no height cuts is bounded only by such
/// faces, and no section shows it; most faces cross a height and are filed nowhere.
/// Only gaps where a face facing up lies under an overlapping face facing down keep their faces: the floor and roof
/// of a hollow. Built on one thread; read from any once built.
class HiddenGaps {
public:
    /// `heights` ascending, mm.
    void build(const VertexElements& mesh, std::span<const float> heights);
    void clear();
    /// Global face numbers, in their order in the mesh; empty for a gap out of range.
    std::span<const int> facesOf(int gap) const;

private:
    std::vector<int> firstOfGap_;  // by gap, and one past the last: where its faces start in `faces_`
    std::vector<int> faces_;
};

/// What lies hidden between a section and its neighbour's: the faces' shadows that fall inside both, opened by
/// `opening` grid units so that the faces of a sloped side, which lie between the two outlines, add nothing. Grid
/// rings at the scale the sections were laid on; the faces' corners go through `toGrid` at that scale.
ClipperLib::Paths hiddenBetween(const VertexElements& mesh, std::span<const int> faces, const ClipperLib::Paths& own,
                                const ClipperLib::Paths& neighbour, double scale, int opening);
