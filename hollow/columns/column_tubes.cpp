#include "hollow/columns/column_tubes.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ranges>

#include "driver/parallel_for.h"
#include "geometry/polygon/paths_contain_int.h"
#include "geometry/triangulation/grid_geometry.h"
#include "hollow/dig_empty_base.h"

namespace {

constexpr int kCornerSlots = 8;
constexpr int kNestingColumnWidth = 100;  // grid units

/// Whether the segment ab passes through the closed square of a grid unit round p, where the boolean rounds every
/// point that it cuts. Exact.
bool passesThroughUnitRound(const PairInt& p, const PairInt& a, const PairInt& b) {
    // In doubled coordinates the square's corners lie on the grid.
    const auto doubled = [](const PairInt& q) { return std::pair{2 * std::int64_t{q.x}, 2 * std::int64_t{q.y}}; };
    const auto [ax, ay] = doubled(a);
    const auto [bx, by] = doubled(b);
    const auto [px, py] = doubled(p);
    if (std::max(ax, bx) < px - 1 || std::min(ax, bx) > px + 1 || std::max(ay, by) < py - 1 ||
        std::min(ay, by) > py + 1)
        return false;
    int above = 0, below = 0;
    for (const auto& [dx, dy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
        const __int128_t turn = __int128_t{bx - ax} * (py + dy - ay) - __int128_t{by - ay} * (px + dx - ax);
        above += turn > 0;
        below += turn < 0;
    }
    return above < 4 && below < 4;
}

/// The ring with each of its corners that an edge passes within rounding of put into that edge as well, so that the
/// ring passes that point twice. Where the boolean rounded a crossing onto a corner, the ring then touches itself
/// there instead of crossing itself by a fraction of a unit.
ClipperLib::Path nodedAtItsOwnCorners(const ClipperLib::Path& ring) {
    const auto point = [](const ClipperLib::IntPoint& p) {
        return PairInt(static_cast<int32_t>(p.X), static_cast<int32_t>(p.Y));
    };
    ClipperLib::Path noded;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const PairInt a = point(ring[k]), b = point(ring[(k + 1) % ring.size()]);
        const std::int64_t length = alongEdge(a, b, b);
        std::vector<ClipperLib::IntPoint> passed;
        for (const ClipperLib::IntPoint& corner : ring) {
            const PairInt p = point(corner);
            const std::int64_t along = alongEdge(a, b, p);
            if (p != a && p != b && along > 0 && along < length && passesThroughUnitRound(p, a, b))
                passed.push_back(corner);
        }
        std::ranges::sort(passed, {}, [&](const ClipperLib::IntPoint& p) { return alongEdge(a, b, point(p)); });
        noded.push_back(ring[k]);
        noded.insert(noded.end(), passed.begin(), passed.end());
    }
    return noded;
}

/// The loops of a ring that passes some points twice, parted there.
ClipperLib::Paths loopsOf(const ClipperLib::Path& ring) {
    ClipperLib::Paths loops;
    ClipperLib::Path open;
    for (const ClipperLib::IntPoint& corner : ring) {
        const auto again = std::ranges::find(open, corner);
        if (again != open.end()) {
            loops.emplace_back(again, open.end());
            open.erase(again + 1, open.end());
        } else {
            open.push_back(corner);
        }
    }
    if (open.size() >= 3) loops.push_back(std::move(open));
    std::erase_if(loops, [](const ClipperLib::Path& loop) { return loop.size() < 3; });
    return loops;
}

}  // namespace

bool capLayers(std::vector<CavityLayer>& layers, float capZ) {
    if (!layers.empty() && layers.back().z > capZ) {
        while (layers.size() > 1 && layers[layers.size() - 2].z >= capZ) layers.pop_back();
        layers.back().z = capZ;
        return layers.size() > 1;
    }
    return !layers.empty();
}

ColumnTubes::ColumnTubes(DigEmptyBase& task, const std::vector<HexColInfo>& columns)
    : task_(task), cornerCount_(task.columnCornerCount()) {
    for (const HexColInfo& source : columns) {
        GenHexTrisInnerHex column{.center = source.centre(cornerCount_), .colIdx = static_cast<int>(columns_.size())};
        for (int k = 0; k < cornerCount_; ++k) {
            const PairInt corner = column.intPnts[k] = toColumnGrid(source.pnts[k]);
            cornerAt_[DigEmptyBase::pntKey_(corner.x, corner.y)] = kCornerSlots * column.colIdx + k;
        }
        columns_.push_back(column);
    }
}

ClipperLib::Paths ColumnTubes::columnOutlines() const {
    ClipperLib::Paths outlines(columns_.size());
    for (const GenHexTrisInnerHex& column : columns_) {
        for (int k = 0; k < cornerCount_; ++k)
            outlines[column.colIdx].emplace_back(column.intPnts[k].x, column.intPnts[k].y);
    }
    return outlines;
}

std::vector<ColumnTubes::Piece> ColumnTubes::piecesOf(const ClipperLib::Paths& outlines, bool evenNested,
                                                      std::vector<std::int32_t>* roundHoles) const {
    PathsContainInt::Rings rings;
    std::vector<bool> simple;  // of each ring
    const auto take = [&](const ClipperLib::Path& outline) {
        std::vector<PairInt>& ring = rings.emplace_back();
        for (const auto& [x, y] : outline) ring.emplace_back(static_cast<int>(x), static_cast<int>(y));
        simple.push_back(isSimpleRing(ring));
        return simple.back();
    };
    const auto drop = [&] {
        rings.pop_back();
        simple.pop_back();
    };
    // Where the boolean rounds the points that it cuts to the grid, a piece can cross or touch itself. Its cap, cut
    // into triangles on the same grid, would have a corner there that its walls lack. Such a piece is parted where it
    // touches itself, or passes within rounding of its own corner, into loops, which go on as pieces or holes; a loop
    // that still crosses itself becomes the simple pieces of what it runs round counter-clockwise. A part that is
    // still not simple is no piece: its column leaves it solid.
    ClipperLib::Paths parts;
    for (const ClipperLib::Path& outline : outlines) {
        if (take(outline) || !ClipperLib::Orientation(outline)) continue;
        drop();
        for (const ClipperLib::Path& loop : loopsOf(nodedAtItsOwnCorners(outline))) {
            if (take(loop)) continue;
            drop();
            ClipperLib::SimplifyPolygon(loop, parts, ClipperLib::pftPositive);
            std::ranges::for_each(parts, take);
        }
    }
    PathsContainInt nesting(kNestingColumnWidth);
    nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});

    std::vector<Piece> pieces;
    for (int i = 0; i < std::ssize(rings); ++i) {
        if (!nesting.orientation[i] || !simple[i] || (nesting.parent[i] != i && !evenNested)) continue;
        if (!nesting.children[i].empty()) {
            if (!roundHoles) continue;
            // The column of its last corner, as for a piece.
            for (const PairInt& vertex : std::views::reverse(rings[i])) {
                const auto found = cornerAt_.find(DigEmptyBase::pntKey_(vertex.x, vertex.y));
                if (found == cornerAt_.end()) continue;
                roundHoles->push_back(found->second / kCornerSlots);
                break;
            }
            continue;
        }
        Piece piece{std::move(rings[i])};
        int corners = 0;
        for (const PairInt& vertex : piece.outline) {
            const auto found = cornerAt_.find(DigEmptyBase::pntKey_(vertex.x, vertex.y));
            piece.marks.push_back(found == cornerAt_.end() ? HollowHexPaths::kNoCorner : found->second % kCornerSlots);
            if (found == cornerAt_.end()) continue;
            piece.column = found->second / kCornerSlots;
            ++corners;
        }
        piece.whole = corners == cornerCount_ && std::ssize(piece.outline) == cornerCount_;
        if (corners > 0) pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool ColumnTubes::holdsCorner(const ClipperLib::Paths& outlines) const {
    return std::ranges::any_of(outlines, [&](const ClipperLib::Path& outline) {
        return std::ranges::any_of(outline, [&](const ClipperLib::IntPoint& vertex) {
            return cornerAt_.contains(
                DigEmptyBase::pntKey_(static_cast<std::int32_t>(vertex.X), static_cast<std::int32_t>(vertex.Y)));
        });
    });
}

bool ColumnTubes::startTube(const Piece& foot, float z) {
    GenHexTrisInnerHex& column = columns_[foot.column];
    if (column.hexPathIdx != GenHexTrisInnerHex::kNoTube) return false;
    column.hexPathIdx = static_cast<std::int32_t>(tubes.size());
    tubes.push_back({.colIdx = foot.column});
    extendTube(foot, z);
    return true;
}

void ColumnTubes::grow(const ClipperLib::Paths& subject, std::vector<CavityLayer> layers, Start start) {
    layers.push_back({layers.back().z + 1});  // empty, so it ends every tube

    std::vector<std::vector<Piece>> pieces(layers.size());
    std::atomic<bool> metCorner = false;
    qel::parallelFor(layers.size(), [&](std::size_t i) {
        task_.throwIfStopped();
        const ClipperLib::Paths cut = clipEvenOdd(ClipperLib::ctIntersection, subject, layers[i].paths);
        pieces[i] = piecesOf(cut, /*evenNested=*/false);
        if (!pieces[i].empty() || holdsCorner(cut)) metCorner = true;
    });
    this->metCorner = metCorner;

    for (std::size_t i = 0; i < layers.size(); ++i) {
        task_.setProgress(
            static_cast<float>(static_cast<double>(i) * 0.99 / static_cast<double>(layers.size()) + 0.01));
        task_.throwIfStopped();
        for (const Piece& piece : std::exchange(pieces[i], {})) addPiece(piece, layers[i].z, start);
        for (GenHexTrisInnerHex& column : columns_) {
            if (column.lastZ != layers[i].z) column.hexPathIdx = GenHexTrisInnerHex::kNoTube;
        }
    }
}

void ColumnTubes::addPiece(const Piece& piece, float z, Start start) {
    GenHexTrisInnerHex& column = columns_[piece.column];
    if (column.hexPathIdx == GenHexTrisInnerHex::kNoTube) {
        if (start == Start::Anywhere) startTube(piece, z);
        return;
    }
    HollowHexPaths& tube = tubes[column.hexPathIdx];
    if (tube.zs.back() == z) {  // the column splits here
        tube.paths.pop_back();
        tube.marks.pop_back();
        tube.zs.pop_back();
        tube.wholes.pop_back();
    } else if (piece.whole || task_.checkHexPathValid_(piece.outline)) {
        return extendTube(piece, z);
    }
    column.hexPathIdx = GenHexTrisInnerHex::kNoTube;
}

void ColumnTubes::extendTube(const Piece& piece, float z) {
    GenHexTrisInnerHex& column = columns_[piece.column];
    HollowHexPaths& tube = tubes[column.hexPathIdx];
    std::ranges::transform(piece.outline, std::back_inserter(tube.paths.emplace_back()), fromColumnGrid);
    tube.marks.push_back(piece.marks);
    tube.zs.push_back(z);
    tube.wholes.push_back(piece.whole);
    column.lastZ = z;
}
