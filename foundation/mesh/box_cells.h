#pragma once

#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/mesh/level_grid.h"

class VertexElement;

/// The bounds of a face, or of all faces of a column or level.
using XYAreaFaceRange = BoundBox;

/// The faces of one cell, and the heights that they span.
struct XYAreaFaceIdx {
    FaceList faces;
    float minZ = 0;
    float maxZ = 0;
};

/// The faces of a block, filed in square XY cells by their bounds. Only occupied columns and cells exist, so a query
/// costs what it meets, however large its box.
class BoxCells {
public:
    static constexpr int kNoFace = -1;

    /// A query goes through the levels from the finest, their columns from the left and their rows from the top.
    /// A default one finds nothing.
    struct Query {
        BoundBox box;
        int nextLevel = LevelGrid::kLevels;
        int lowRow = 0;
        int highRow = 0;
        int nextColumn = 0;
        int endColumn = 0;
        int firstCell = 0;
        int endCell = 0;  ///< Counts down to `firstCell`.
        FaceList faces;   ///< What is left of the open cell.
    };

    BoxCells() = default;
    BoxCells(const VertexElement& block, double cellSize);

    bool isBuilt() const { return mBuilt; }
    /// Frees the tables; the bounds stay.
    void release();
    const BoundBox& bounds() const { return mBounds; }

    static Query start(const BoundBox& box);
    bool openNextCell(Query& query) const;
    /// The next face whose bounds meet the box, or `kNoFace`.
    int nextFace(Query& query) const;

private:
    struct AreaFaceBound {
        XYAreaFaceRange range;
        int face = 0;
    };
    struct Cell {
        int index = 0;  // The row.
        XYAreaFaceIdx content;
    };
    /// A level with its columns, or a column with its cells.
    struct Group {
        int index = 0;
        int first = 0;
        int end = 0;
        XYAreaFaceRange range;
    };

    void file(int position, const GridCell& cell);
    bool openNextColumn(Query& query) const;
    bool openNextLevel(Query& query) const;

    bool mBuilt = false;
    LevelGrid mGrid;
    BoundBox mBounds;
    std::vector<Group> mLevels;
    std::vector<Group> mColumns;  // By level, then index.
    std::vector<Cell> mCells;     // By column, then row.
    std::vector<AreaFaceBound> mFaces;
};

/// The componentwise minimum and maximum of three points.
void bound3D(const FVector3D& a, const FVector3D& b, const FVector3D& c, FVector3D& min, FVector3D& max);
