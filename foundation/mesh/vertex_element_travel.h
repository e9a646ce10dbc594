#pragma once

#include <array>
#include <vector>

#include "foundation/math/vectors.h"
#include "foundation/mesh/box_cells.h"
#include "foundation/mesh/height_buckets.h"

class VertexElement;
class VertexElementIterator;

/// A face's corners in the order that a height query along `axis` hands them out: turned, so that the middle one
/// along the axis comes second.
std::array<FVector3D, 3> middleCornerSecond(const std::array<FVector3D, 3>& corners, int axis);

/// The slicing accelerator of one block: finds the faces at a height (Z tables) or in a box (XY tables). The tables
/// describe the block as it was at their build. A query keeps its state in the iterator and only reads the
/// accelerator, so many run at once; without tables it finds nothing.
class VertexElementTravel {
public:
    explicit VertexElementTravel(VertexElement* block) : mBlock(block) {}

    /// Builds the Z tables and rotates the words of every face, in the block, into the order that queries hand out.
    /// An axis other than 0, 1 or 2 raises `std::out_of_range`.
    void preProcessSlice(int axis, double height);
    /// The same without writing to the block.
    void preProcessSliceReadOnly(int axis, double height);
    void preProcessSliceXY(double cell);
    void endProcessSlice();
    void endProcessSliceXY();
    bool hasXYTables() const { return mCells.isBuilt(); }

    /// Whether `box[0]`..`box[1]` meets the block's bounds as of the last XY build.
    bool isSlicerXYIntersect(const FVector3D* box) const;
    bool isSlicerXYIntersect(const FVector2D* rect) const;

    /// Start a query in `it`.
    void setSliceAxialCoordinate(VertexElementIterator* it, double height) const;
    void setSliceAxialCoordinateXY(VertexElementIterator* it, const FVector2D& min, const FVector2D& max, float zLow,
                                   float zHigh) const;
    void setSliceAxialCoordinateXY(VertexElementIterator* it, const FVector3D& min, const FVector3D& max) const;

    /// The next hit of the query, with the outputs that `VertexElementIterator` describes.
    /// `lastPosition` receives the position of the face's first index word.
    bool getSliceAxialHitVertexNormalTravel(VertexElementIterator* it, int& lastPosition, FVector3D* corners,
                                            FVector3D* normal, std::vector<FVector3D>* segments) const;
    bool getSliceAxialHitVertexNormalXYTravel(VertexElementIterator* it, int& lastPosition, FVector3D* corners,
                                              FVector3D* normal, std::vector<FVector3D>* segments) const;

    /// Move the query on by hand. A height query opens the next of the three buckets of its level that hold faces;
    /// after the last it keeps the faces it has and starts the round again. A box query opens its next cell.
    void searchForNearSlicerArea(VertexElementIterator* it) const;
    void searchForNearSlicerAreaXY(VertexElementIterator* it) const;

private:
    VertexElement* mBlock;
    int mAxis = 0;
    HeightBuckets mBuckets;
    BoxCells mCells;
};
