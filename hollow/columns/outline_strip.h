#pragma once

#include <array>
#include <vector>

#include "hollow/dig_empty_tri.h"

/// The closed strip between two counter-clockwise outlines, one above the other, facing inward. It has one triangle
/// for each of their edges; edge k starts at vertex k. The outlines are borrowed.
class OutlineStrip {
public:
    OutlineStrip(const std::vector<FVector2D>& lower, float lowerZ, const std::vector<FVector2D>& upper, float upperZ);

    /// Takes out the face between two edges. False, with nothing changed, unless their triangles form that face.
    bool removeFace(int lowerEdge, int upperEdge);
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
    std::size_t lowerEdgesLeft_;
    std::size_t upperEdgesLeft_;
    std::vector<Step> steps_;
};
