// Closing the gaps that rounding has left between the kept triangles of a boolean.

#include <algorithm>
#include <unordered_set>

#include "model/boolean/flat_patch.h"
#include "model/boolean/grid_vectors.h"
#include "model/boolean/tris_bool_op.h"

/// Open edges that hang together.
struct TrisBoolOp::Hole {
    std::vector<std::uint64_t> rim;
    TripleInt64 normal;  ///< the average of the normals of the triangles on the rim, as they are stored
};

namespace {

/// Every triangle that was not removed, but for a shared one that the models have with opposite windings.
bool countsForNormal(const TrisBoolOpTri& tri) {
    return tri.type != TrisBoolOpPlace::kRemoved && (tri.models != kBothModels || tri.side[0] == tri.side[1]);
}

void connect(std::map<int, std::set<int>>& graph, std::uint64_t key) {
    const auto [p, q] = endsOf(key);
    graph[p].insert(q);
    graph[q].insert(p);
}

}  // namespace

void TrisBoolOp::postProcess_(Emitted& emitted) {
    const HoleGraph graph = findHoleEdges_(emitted);
    for (const auto& [start, neighbours] : graph) {
        const Hole hole = collectHole_(graph, start);
        if (!hole.rim.empty()) cutEars_(fillHole_(hole, emitted), hole, emitted);
    }
}

/// The edges with one triangle, but for those that were open in the input, and their pieces.
TrisBoolOp::HoleGraph TrisBoolOp::findHoleEdges_(const Emitted& emitted) const {
    std::unordered_set<std::uint64_t> openBefore;
    for (const Edge& edge : edges) {
        if (std::ranges::count_if(edge.tris, [this](int tri) { return tri < inputTriCount; }) != 1) continue;
        openBefore.insert(VexaMathHelper::edgeKey(edge.a, edge.b));
        for (std::size_t k = 0; k + 1 < edge.pnts.size(); ++k) {
            openBefore.insert(VexaMathHelper::edgeKey(edge.pnts[k].index, edge.pnts[k + 1].index));
        }
    }
    HoleGraph graph;
    const auto& counts = emitted.edgeCounts;
    for (int slot = 0; slot < counts.capacity(); ++slot) {
        if (counts.isFree(slot) || counts.valueAt(slot) != 1) continue;
        if (!openBefore.contains(counts.keyAt(slot))) connect(graph, counts.keyAt(slot));
    }
    return graph;
}

/// Has no rim when `start` belongs to an earlier hole.
TrisBoolOp::Hole TrisBoolOp::collectHole_(const HoleGraph& graph, int start) {
    Hole hole;
    TripleInt64 sum;
    int normals = 0;
    std::vector<int> reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const int from = reached[next];
        for (const int to : graph.at(from)) {
            Edge& edge = edges[edgeIndex_(VexaMathHelper::edgeKey(from, to))];
            if (edge.type & Place::kInHole) continue;
            edge.type |= Place::kInHole;
            hole.rim.push_back(VexaMathHelper::edgeKey(from, to));
            reached.push_back(to);
            for (const int index : edge.tris) {
                const Tri& tri = tris[index];
                if (!countsForNormal(tri)) continue;
                sum = {sum.x + tri.normal.x, sum.y + tri.normal.y, sum.z + tri.normal.z};
                ++normals;
            }
        }
    }
    if (normals > 0) hole.normal = {sum.x / normals, sum.y / normals, sum.z / normals};
    return hole;
}

/// Fills what the rim encloses when seen against the hole's normal, and answers the edges that are still open.
TrisBoolOp::HoleGraph TrisBoolOp::fillHole_(const Hole& hole, Emitted& emitted) {
    std::map<std::uint64_t, int> uses;
    for (const std::uint64_t key : hole.rim) ++uses[key];
    FlatPatch patch(intPnts, hole.normal);
    for (const auto& flat : patch.triangulate(triangulator, hole.rim, /*node=*/false, TriangulateTri::kSolid)) {
        const auto pnt = patch.pointsAt(flat.corners);
        if (!pnt) continue;
        for (int k = 0; k < 3; ++k) ++uses[sideKey(*pnt, k)];
        genFillTri_(*pnt, hole, emitted);
    }
    HoleGraph open;
    for (const auto& [key, count] : uses) {
        if (count == 1) connect(open, key);
    }
    return open;
}

void TrisBoolOp::cutEars_(HoleGraph graph, const Hole& hole, Emitted& emitted) const {
    std::set<int> candidates;
    for (const auto& [pnt, neighbours] : graph) candidates.insert(pnt);
    while (!candidates.empty()) {
        const int tip = candidates.extract(candidates.begin()).value();
        if (graph.at(tip).size() != 2) continue;
        const int q = *graph.at(tip).begin(), r = *graph.at(tip).rbegin();
        genFillTri_({tip, q, r}, hole, emitted);
        graph.erase(tip);
        for (const int neighbour : {q, r}) {
            graph.at(neighbour).erase(tip);
            candidates.insert(neighbour);
        }
        connect(graph, VexaMathHelper::edgeKey(q, r));
    }
}

/// It faces the way the triangles around the hole face on average.
void TrisBoolOp::genFillTri_(const Pnts& pnt, const Hole& hole, Emitted& emitted) const {
    const TripleInt64 normal = gridNormal(cornersOf_(pnt));
    if (normal == TripleInt64()) return;
    genOneTri_(pnt, emitted, /*reversed=*/dotSign(normal, hole.normal) < 0);
}
