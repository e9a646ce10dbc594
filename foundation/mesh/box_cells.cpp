#include "foundation/mesh/box_cells.h"

#include <algorithm>
#include <tuple>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"
#include "foundation/mesh/vertex_element.h"

void bound3D(const FVector3D& a, const FVector3D& b, const FVector3D& c, FVector3D& min, FVector3D& max) {
    const FVector3D lowest = componentMin(componentMin(a, b), c);
    max = componentMax(componentMax(a, b), c);
    min = lowest;
}

BoxCells::BoxCells(const VertexElement& block, double cellSize) : mBuilt(true), mGrid(cellSize) {
    const auto boundsOf = [&block](int face) {
        const auto [a, b, c] = block.corners(face);
        XYAreaFaceRange range;
        bound3D(a, b, c, range.min, range.max);
        return range;
    };
    const int faceCount = block.faceCount();
    auto cells = largeVector<GridCell>(faceCount);
    const auto measure = [&](std::size_t face) {
        const XYAreaFaceRange range = boundsOf(static_cast<int>(face));
        cells[face] = mGrid.cellOf(range.min.x, range.max.x, range.min.y, range.max.y);
    };
    qel::parallelFor(faceCount, measure, kFacesPerTask);

    const std::vector<int> order = orderByCell(cells);
    mFaces = largeVector<AreaFaceBound>(faceCount);
    const auto gather = [&](std::size_t position) { mFaces[position] = {boundsOf(order[position]), order[position]}; };
    qel::parallelFor(faceCount, gather, kFacesPerTask);

    for (int position = 0; position < faceCount; ++position) file(position, cells[order[position]]);
    for (Group& level : mLevels) {
        for (int column = level.first; column < level.end; ++column) level.range.combine(mColumns[column].range);
        mBounds.combine(level.range);
    }
}

void BoxCells::file(int position, const GridCell& cell) {
    const XYAreaFaceRange& range = mFaces[position].range;
    const bool newLevel = mLevels.empty() || mLevels.back().index != cell.level;
    const bool newColumn = newLevel || mColumns.back().index != cell.column;
    const bool newCell = newColumn || mCells.back().index != cell.row;
    if (newLevel) mLevels.push_back({cell.level, static_cast<int>(mColumns.size()), 0, {}});
    if (newColumn) mColumns.push_back({cell.column, static_cast<int>(mCells.size()), 0, {}});
    if (newCell) mCells.push_back({cell.row, {{position, position}, range.min.z, range.max.z}});

    XYAreaFaceIdx& content = mCells.back().content;
    content.faces.last = position;
    content.minZ = std::min(content.minZ, range.min.z);
    content.maxZ = std::max(content.maxZ, range.max.z);
    mColumns.back().end = static_cast<int>(mCells.size());
    mColumns.back().range.combine(range);
    mLevels.back().end = static_cast<int>(mColumns.size());
}

void BoxCells::release() {
    if (!mBuilt) return;
    const BoundBox bounds = mBounds;
    *this = BoxCells();
    mBounds = bounds;
}

BoxCells::Query BoxCells::start(const BoundBox& box) {
    Query query;
    query.box = box;
    query.nextLevel = 0;
    return query;
}

bool BoxCells::openNextLevel(Query& query) const {
    while (query.nextLevel < std::ssize(mLevels)) {
        const Group& level = mLevels[query.nextLevel++];
        if (!level.range.overlap(query.box)) continue;
        const auto indexOf = [&](float x) { return mGrid.indexOf(x, level.index); };
        query.lowRow = indexOf(query.box.min.y) - 1;
        query.highRow = indexOf(query.box.max.y) + 1;
        std::tie(query.nextColumn, query.endColumn) = positionsBetween(
            mColumns, level.first, level.end, indexOf(query.box.min.x) - 1, indexOf(query.box.max.x) + 1);
        return true;
    }
    return false;
}

bool BoxCells::openNextColumn(Query& query) const {
    do {
        while (query.nextColumn < query.endColumn) {
            const Group& column = mColumns[query.nextColumn++];
            if (!column.range.overlap(query.box)) continue;
            std::tie(query.firstCell, query.endCell) =
                positionsBetween(mCells, column.first, column.end, query.lowRow, query.highRow);
            return true;
        }
    } while (openNextLevel(query));
    return false;
}

bool BoxCells::openNextCell(Query& query) const {
    if (!mBuilt) return false;
    do {
        while (query.endCell > query.firstCell) {
            const XYAreaFaceIdx& cell = mCells[--query.endCell].content;
            if (cell.maxZ < query.box.min.z || cell.minZ > query.box.max.z) continue;
            query.faces = cell.faces;
            return true;
        }
    } while (openNextColumn(query));
    return false;
}

int BoxCells::nextFace(Query& query) const {
    if (!mBuilt) return kNoFace;
    do {
        while (!query.faces.empty()) {
            const AreaFaceBound& entry = mFaces[query.faces.first++];
            if (entry.range.overlap(query.box)) return entry.face;
        }
    } while (openNextCell(query));
    return kNoFace;
}
