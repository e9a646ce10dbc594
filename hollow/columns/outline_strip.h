#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hollow/dig_empty_tri.h"

/// The closed strip between two counter-clockwise outlines, one above the other, facing inward. It has one triangle
/// for each of their edges; edge k starts at vertex k. The outlines are borrowed.
///
/// The marks give the column corner that a vertex lies on, or a negative number. A corner on both outlines is an
/// upright edge of the cell. Where there are two or more, the strip is built from one such edge to the next, so that
/// it cannot fold across one; elsewhere once round from where the outlines differ most, and from the one such edge
/// where that would make it two fans. Any point on both outlines is an upright edge too: where the strip crosses
/// itself, it is built from each such point to the next; where it still does, it is led by how far along each outline
/// it has come rather than by distances.
class OutlineStrip {
public:
    using Marks = std::vector<std::int32_t>;

    OutlineStrip(const std::vector<FVector2D>& lower, float lowerZ, const std::vector<FVector2D>& upper, float upperZ,
                 const Marks& lowerMarks = {}, const Marks& upperMarks = {});

    /// Takes out the face between two edges. False, with nothing changed, unless their triangles form that face.
    bool removeFace(int lowerEdge, int upperEdge);
    /// Where the triangle of an edge of the lower or the upper outline comes among those that `appendTo` appends, or
    /// -1 where it was taken out.
    int faceOf(bool onLower, int edge) const;
    void appendTo(std::vector<DigEmptyTri>& tris) const;

private:
    /// The triangle of one edge.
    struct Step {
        bool onLower = false;
        int edge = 0;
        int apex = 0;  // on the other outline
        DigEmptyTri triangle;
    };
    struct Front {
        int lower;
        int upper;
    };
    enum class Move { Lower, Upper, Both };

    /// The corners on both outlines, in the order of both; empty unless both orders agree.
    std::vector<Front> sharedCorners(const Marks& lowerMarks, const Marks& upperMarks) const;
    /// The points on both outlines, likewise.
    std::vector<Front> sharedPoints() const;
    /// The points, or none unless both outlines pass them in the same order.
    std::vector<Front> inOrder(std::vector<Front> points) const;
    /// From each upright edge to the next where there are two or more; else once round, from the one there is where
    /// that would make it two fans.
    void stitchAlong(const std::vector<Front>& upright);
    /// Whether an edge of one face passes through the inside of another.
    bool crossesItself() const;
    /// Led by the share of each outline covered, from each upright edge to the next, or else once round from some
    /// vertex. False, with a strip that folds, where none of those starts gives one that does not.
    bool stitchByLength(const std::vector<Front>& upright);
    /// Covers the edges ahead of `front` on both outlines, moving on the outline that has covered the smaller share
    /// of its stretch.
    void marchByLength(Front front, int lowerLeft, int upperLeft);
    /// From one common corner to the next.
    void stitchBetween(const Front& from, const Front& to);
    /// Once round from the place where the outlines differ most.
    void stitchRound();
    /// Where every edge of each outline reaches one vertex of the other, those two vertices.
    std::optional<Front> fanCentres() const;
    /// Where the strip is two fans that meet along one edge across the band, moves one of their edges.
    void keepFansApart();
    /// Two fronts, one leaving `forward` ahead and one leaving `backward` back, in turn, until they have covered the
    /// edges left between them.
    void stitch(Front forward, Front backward, int lowerLeft, int upperLeft);
    Front farthestNeighbours() const;
    Move bestMove(const Front& from, const Front& to) const;
    Front after(const Front& front) const;
    Front before(const Front& front) const;
    void stepForward(Front& front, Move move);
    void stepBackward(Front& front, Move move);
    void add(const Step& step);
    FVector3D low(int vertex) const { return {lower_[vertex], lowerZ_}; }
    FVector3D high(int vertex) const { return {upper_[vertex], upperZ_}; }

    const std::vector<FVector2D>& lower_;
    const std::vector<FVector2D>& upper_;
    const float lowerZ_;
    const float upperZ_;
    std::vector<Step> steps_;
};
