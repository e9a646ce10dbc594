// The intersection curves as segments across triangles, and the spreading of outside and inside away from them.

#include <algorithm>

#include "model/boolean/grid_vectors.h"
#include "model/boolean/tris_bool_op.h"

namespace {

using Math = VexaMathHelper;

constexpr int kSeedCheckSteps = 3;  // how many edges away from a seed there must be no contrary evidence

int otherEnd(const TrisBoolOpEdge& edge, int end) { return edge.a == end ? edge.b : edge.a; }

bool holds(const TrisBoolOpEdge& edge, int pnt) {
    return pnt == edge.a || pnt == edge.b || std::ranges::count(edge.pnts, pnt, &TrisBoolOpPntOnEdge::index) > 0;
}

}  // namespace

/// Whether there is anything to split or to classify by edges.
bool TrisBoolOp::genTriInnerSegsAndSearch_() {
    for (Tri& tri : tris) {
        if (tri.models != kFirstModel) continue;
        triTrees[1].search(tri.box, [&](int other) { genPairSegs_(tri, tris[other]); });
    }
    const bool modelsMeet = !edgeTriPnts.empty();
    edgeTriPnts.clear();
    if (!modelsMeet) return opType == TrisBoolOpType::Imprint;

    SegmentGraph graph(intPnts.size());
    std::vector<bool> inGraph(edges.size());
    const auto enter = [&](int index) {
        const Edge& edge = edges[index];
        if (inGraph[edge.index]) return;
        inGraph[edge.index] = true;
        graph[edge.a].push_back(edge.index);
        graph[edge.b].push_back(edge.index);
    };
    for (Tri& tri : tris) {
        if (tri.models == kBothModels) continue;
        // One that is only touched on a side is split too. Otherwise it would leave a slit towards its neighbour, and
        // a ring of slits would be closed like a hole.
        const Pnts sides = edgesOf_(tri);
        if (tri.segs.empty() && std::ranges::none_of(sides, [this](int side) { return edges[side].pnts.size() > 2; })) {
            std::ranges::for_each(sides, enter);
        } else {
            completeSegs_(tri);
            for (const std::uint64_t key : tri.segs) enter(edgeIndex_(key));
        }
    }
    if (opType == TrisBoolOpType::Imprint) return true;

    bool seeded = false;
    for (const Place::Bits place : {Place::kOutside, Place::kInside}) {
        keepType.fill(place);
        oppositeType.fill(place == Place::kOutside ? Place::kInside : Place::kOutside);
        seeded |= searchSegs_(graph);
    }
    return seeded;
}

void TrisBoolOp::genPairSegs_(Tri& first, Tri& second) {
    const bool coplanar = std::ranges::all_of(
        second.pnt, [&](int pnt) { return dotSign(gridStep(intPnts[first.pnt[0]], intPnts[pnt]), first.normal) == 0; });
    if (coplanar) {
        first.coplanarTris.push_back(second.index);
        second.coplanarTris.push_back(first.index);
    }

    const Pnts firstEdges = edgesOf_(first), secondEdges = edgesOf_(second);
    const auto addSegment = [&](int p, int q) {
        tryAddInnerSeg_(first.segs, firstEdges, p, q);
        tryAddInnerSeg_(second.segs, secondEdges, p, q);
        addEdge_(p, q, kBothModels, Place::kUndecided, /*index=*/false);
    };
    std::vector<int> singleHits;
    bool edgeInPlane = false;
    const auto collectHits = [&](const Pnts& sides, const Tri& against) {
        for (const int side : sides) {
            const auto found = edgeTriPnts.find(Math::edgeKey2(side, against.index));
            if (found == edgeTriPnts.end()) continue;
            const std::vector<int>& hits = found->second;
            if (hits.size() == 1) {
                insertOnce(singleHits, hits[0]);
            } else {
                addSegment(hits[0], hits[1]);
                edgeInPlane = true;
            }
        }
    };
    collectHits(firstEdges, second);
    collectHits(secondEdges, first);
    if (edgeInPlane) return;
    for (std::size_t i = 0; i < singleHits.size(); ++i) {
        for (std::size_t j = i + 1; j < singleHits.size(); ++j) addSegment(singleHits[i], singleHits[j]);
    }
}

/// Leaves out a segment that runs along a side of the triangle.
void TrisBoolOp::tryAddInnerSeg_(std::vector<std::uint64_t>& segs, const Pnts& triEdges, int p, int q) const {
    const auto holdsBoth = [&](int side) { return holds(edges[side], p) && holds(edges[side], q); };
    if (p != q && std::ranges::none_of(triEdges, holdsBoth)) segs.push_back(Math::edgeKey(p, q));
}

/// Adds the pieces of its sides to the segments of a triangle that will be split.
void TrisBoolOp::completeSegs_(Tri& tri) {
    const Pnts sides = edgesOf_(tri);
    for (const int side : sides) {
        const Edge& edge = edges[side];
        if (edge.pnts.empty()) tri.segs.push_back(Math::edgeKey(edge.a, edge.b));
        for (std::size_t k = 0; k + 1 < edge.pnts.size(); ++k) {
            tri.segs.push_back(Math::edgeKey(edge.pnts[k].index, edge.pnts[k + 1].index));
        }
    }
    if (!std::ranges::all_of(sides, [this](int side) { return edges[side].pnts.empty(); })) return;

    // The other model passes through the middle of the triangle, as a rod or as a bore.
    const GridCorners corners = cornersOf_(tri.pnt);
    const std::array samples{DVector3D(corners[0]), DVector3D(corners[1]), DVector3D(corners[2])};
    const Place::Bits place = otherSolid_(tri).contains(samples) ? Place::kInside : Place::kOutside;
    for (const int side : sides) edges[side].type |= place;
}

/// Gives `keepType` to the undecided edges that can be reached from edges of that type without passing a curve.
/// False when there was no point to start from.
bool TrisBoolOp::searchSegs_(const SegmentGraph& graph) {
    std::vector<bool> processed(intPnts.size());
    std::vector<int> seeds;
    for (const Edge& edge : edges) {
        if (edge.models == kBothModels || (edge.type & keepType[edge.models - 1]) == 0) continue;
        for (const int end : {edge.a, edge.b}) {
            if (pntModels[end] != edge.models || processed[end]) continue;
            if (isSafeSeed_(graph, end)) seeds.push_back(end);
            processed[end] = true;
        }
    }

    for (std::size_t next = 0; next < seeds.size(); ++next) {
        const int from = seeds[next];
        const ModelBits model = pntModels[from];
        for (const int index : graph[from]) {
            Edge& edge = edges[index];
            if (edge.type != Place::kUndecided || edge.models != model) continue;
            edge.type = keepType[model - 1];
            const int to = otherEnd(edge, from);
            if (pntModels[to] != model || processed[to]) continue;
            seeds.push_back(to);
            processed[to] = true;
        }
    }
    return !seeds.empty();
}

bool TrisBoolOp::isSafeSeed_(const SegmentGraph& graph, int seed) const {
    const ModelBits model = pntModels[seed];
    std::vector<int> visited{seed};
    std::size_t next = 0;
    for (int step = 0; step < kSeedCheckSteps; ++step) {
        for (const std::size_t ringEnd = visited.size(); next < ringEnd; ++next) {
            for (const int index : graph[visited[next]]) {
                if (edges[index].type == oppositeType[model - 1]) return false;
                const int to = otherEnd(edges[index], visited[next]);
                if (pntModels[to] == model && step + 1 < kSeedCheckSteps) insertOnce(visited, to);
            }
        }
    }
    return true;
}
