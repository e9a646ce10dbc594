#include "hollow/wall/layer_flats.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/two_layer_segs_prepro.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/one_layer_region.h"
#include "hollow/wall/shared_layer.h"

namespace {

/// A triangle that lies flat in the layer.
struct Flat {
    std::size_t list;      // of all lists, those of the first side first
    std::size_t at;        // its first corner there
    GridTriangle corners;  // counter-clockwise
    int turn;              // +1 where it was laid counter-clockwise seen from above: facing up
    GridBox box;
};

/// For each side, the flats facing `turn` ways on the first side and the other way on the second whose insides meet
/// one of the other side's.
std::array<std::vector<std::size_t>, 2> facingOverlaps(const std::array<std::vector<Flat>, 2>& flats, int turn) {
    std::array<std::vector<std::size_t>, 2> facing;
    for (const int side : {0, 1}) {
        for (std::size_t i = 0; i < flats[side].size(); ++i) {
            if (flats[side][i].turn == (side == 0 ? turn : -turn)) facing[side].push_back(i);
        }
    }
    std::array<std::vector<std::size_t>, 2> meeting;
    if (facing[0].empty() || facing[1].empty()) return meeting;

    // A sweep from left to right: each flat is tested against those of the other side that it reaches back to.
    std::vector<std::pair<int, std::size_t>> order;  // side, flat
    for (const int side : {0, 1}) {
        for (const std::size_t i : facing[side]) order.emplace_back(side, i);
    }
    const auto box = [&](const std::pair<int, std::size_t>& item) -> const GridBox& {
        return flats[item.first][item.second].box;
    };
    std::ranges::sort(order, [&](const auto& a, const auto& b) { return box(a).minX < box(b).minX; });
    std::array<std::vector<std::size_t>, 2> reaching;  // by side: flats whose right end the sweep has not passed
    std::array<std::vector<bool>, 2> met{std::vector<bool>(flats[0].size()), std::vector<bool>(flats[1].size())};
    for (const auto& [side, i] : order) {
        const Flat& one = flats[side][i];
        std::vector<std::size_t>& others = reaching[1 - side];
        std::erase_if(others, [&](std::size_t j) { return flats[1 - side][j].box.maxX < one.box.minX; });
        for (const std::size_t j : others) {
            const Flat& other = flats[1 - side][j];
            if (!one.box.overlaps(other.box) || !insidesMeet(one.corners, other.corners)) continue;
            met[side][i] = met[1 - side][j] = true;
        }
        reaching[side].push_back(i);
    }
    for (const int side : {0, 1}) {
        for (const std::size_t i : facing[side]) {
            if (met[side][i]) meeting[side].push_back(i);
        }
        std::ranges::sort(meeting[side]);
    }
    return meeting;
}

/// The border of the region that the triangles (all counter-clockwise) cover, as rings: each edge as often as it is run
/// more one way than the other. An edge between two of the triangles borders nothing, and left in, it would meet the
/// other side's edges where it runs within the grid's rounding of them, and be cut there, moving what they bound.
std::vector<std::vector<PairInt>> borderRings(const std::vector<GridTriangle>& triangles) {
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::map<Key, int> runs;  // by directed edge: how often it is run more that way than back
    std::map<std::uint64_t, PairInt> points;
    for (const GridTriangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const PairInt &p = t[k], &q = t[(k + 1) % 3];
            const std::uint64_t from = VexaMathHelper::pntKey(p), to = VexaMathHelper::pntKey(q);
            points.emplace(from, p);
            if (const auto back = runs.find({to, from}); back != runs.end() && back->second > 0) {
                if (--back->second == 0) runs.erase(back);
            } else {
                ++runs[{from, to}];
            }
        }
    }
    // Every point is left as often as it is reached: each triangle enters and leaves each of its corners once, and an
    // edge cancelled with its twin takes one entry and one leaving from each of its two ends. So a walk that has
    // reached a point other than its start has used one more entry than leaving there, and can go on; it ends only
    // back at its start. Nor can a ring have fewer than three points: an edge is kept one way only, and a triangle
    // with two corners alike has no turn.
    std::vector<std::vector<PairInt>> rings;
    while (!runs.empty()) {
        const std::uint64_t start = runs.begin()->first.first;
        std::vector<PairInt> ring;
        for (std::uint64_t at = start;;) {
            const auto next = runs.lower_bound({at, 0});
            ring.push_back(points.at(at));
            at = next->first.second;
            if (--next->second == 0) runs.erase(next);
            if (at == start) break;
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace

bool LayerFlats::cancelFacing(const std::array<Lists, 2>& sides, float z) {
    std::vector<std::vector<FVector3D>*> lists;
    std::array<std::vector<Flat>, 2> flats;
    for (const int side : {0, 1}) {
        for (std::vector<FVector3D>* list : sides[side]) {
            for (std::size_t i = 0; i + 2 < list->size(); i += 3) {
                const FVector3D* corner = list->data() + i;
                if (corner[0].z != z || corner[1].z != z || corner[2].z != z) continue;
                GridTriangle grid;
                for (int k = 0; k < 3; ++k)
                    grid[k] = SharedLayer::gridPointOf(FVector2D(corner[k].x, corner[k].y), scale_);
                const int turn = turnSign(grid[0], grid[1], grid[2]);
                if (turn == 0) continue;
                if (turn < 0) std::swap(grid[0], grid[2]);
                flats[side].push_back({lists.size(), i, grid, turn, GridBox::around(grid)});
            }
            lists.push_back(list);
        }
    }
    if (flats[0].empty() || flats[1].empty()) return false;

    std::vector<std::vector<bool>> leftOut(lists.size());  // by list and triangle
    for (std::size_t list = 0; list < lists.size(); ++list) leftOut[list].assign(lists[list]->size() / 3, false);
    std::array<std::vector<FVector3D>, 2> laid;
    std::vector<NodedEdge> cut;  // edges of the flats left out, where what is laid anew has points on them
    bool any = false;
    for (const int turn : {1, -1}) {
        const std::array<std::vector<std::size_t>, 2> meeting = facingOverlaps(flats, turn);
        if (meeting[0].empty()) continue;
        any = true;

        // Each side's flats there by their border. What lies in exactly one side's is what that side keeps.
        std::array<std::vector<std::vector<PairInt>>, 2> rings;
        for (const int side : {0, 1}) {
            std::vector<GridTriangle> leaving;
            for (const std::size_t i : meeting[side]) {
                const Flat& flat = flats[side][i];
                leaving.push_back(flat.corners);
                leftOut[flat.list][flat.at / 3] = true;
            }
            rings[side] = borderRings(leaving);
        }
        noding_.clear();
        noding_.preprocessGrid(std::move(rings[0]), std::move(rings[1]));
        noding_.appendNodedEdges(0, cut);
        noding_.appendNodedEdges(1, cut);
        const std::vector<int> kept = triangulateOneLayerRegion(noding_, triangulator_);
        const LayerParity parity(noding_);
        for (std::size_t i = 0; i + 2 < kept.size(); i += 3) {
            GridTriangle corners;
            DVector2D centre;
            for (int k = 0; k < 3; ++k) {
                corners[k] = noding_.pnts[kept[i + k]].point;
                centre += DVector2D(corners[k].x, corners[k].y) / 3.0;
            }
            const bool first = parity.liesInLayer(0, centre);
            if (first == parity.liesInLayer(1, centre)) continue;
            const int side = first ? 0 : 1;
            if ((side == 0 ? turn : -turn) < 0) std::swap(corners[0], corners[2]);
            for (const PairInt& corner : corners) laid[side].emplace_back(SharedLayer::laidPoint(corner, scale_), z);
        }
    }
    if (!any) return false;

    for (std::size_t list = 0; list < lists.size(); ++list) {
        std::vector<FVector3D>& corners = *lists[list];
        std::size_t kept = 0;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            if (leftOut[list][i / 3]) continue;
            std::copy_n(corners.begin() + static_cast<std::ptrdiff_t>(i), 3,
                        corners.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += 3;
        }
        corners.resize(kept);
    }
    lists[0]->insert(lists[0]->end(), laid[0].begin(), laid[0].end());
    lists[sides[0].size()]->insert(lists[sides[0].size()]->end(), laid[1].begin(), laid[1].end());

    // The triangles beyond the edges of what was left out, that laying anew put points on.
    // The cut edges are one side, and the same edges without their points another, which lacks all of them.
    SharedLayer edges(scale_);
    std::vector<NodedEdge> whole;
    whole.reserve(cut.size());
    for (const NodedEdge& edge : cut) whole.push_back({edge.a, edge.b, {}});
    edges.add(cut);
    edges.add(whole);
    edges.merge();
    for (std::vector<FVector3D>* list : lists) edges.split(*list, z);
    return true;
}
