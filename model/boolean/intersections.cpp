// Where the edges of each model meet the other model, and which pieces of them lie outside or inside it.

#include <algorithm>

#include "model/boolean/grid_vectors.h"
#include "model/boolean/tris_bool_op.h"

namespace {

using Math = VexaMathHelper;

/// The place of the piece between two points of an edge. A sign is +1 where the edge leaves the other model, -1 where
/// it enters, and 0 where that is not known.
TrisBoolOpPlace::Bits placeBetween(int signBefore, int signAfter) {
    if (signBefore == signAfter) return TrisBoolOpPlace::kUndecided;
    return signBefore > signAfter ? TrisBoolOpPlace::kOutside : TrisBoolOpPlace::kInside;
}

}  // namespace

void TrisBoolOp::recordInters_() {
    PntSets crossings;  // by the edge key of two edge indices
    for (Edge& edge : edges) {
        if (edge.models != kFirstModel) continue;
        edgeTree.search(edge.box, [&](int other) { meetEdge_(edge, edges[other], crossings); });
    }
    for (Edge& edge : edges) {
        if (edge.models == kBothModels) continue;
        const GridBoxTree& others = triTrees[edge.models == kFirstModel ? 1 : 0];
        others.search(edge.box, [&](int tri) { meetTriangle_(edge, tris[tri], crossings); });
    }
}

void TrisBoolOp::meetEdge_(Edge& first, Edge& second, PntSets& crossings) {
    bool shared = false;
    for (const int end : {second.a, second.b}) {
        if (end != first.a && end != first.b) continue;
        addPntOnEdge_(first.pnts, end, PntKind::AtPoint, end);
        addPntOnEdge_(second.pnts, end, PntKind::AtPoint, end);
        shared = true;
    }
    const auto tryEndsOn = [&](Edge& owner, Edge& through) {
        for (const int end : {owner.a, owner.b}) {
            if (!Math::pntOnSeg0(intPnts[end], intPnts[through.a], intPnts[through.b], /*bbox=*/true)) continue;
            pntModels[end] = kBothModels;
            addPntOnEdge_(through.pnts, end, PntKind::AtPoint, end);
            addPntOnEdge_(owner.pnts, end, PntKind::OnEdge, through.index);
            shared = true;
        }
    };
    tryEndsOn(second, first);
    tryEndsOn(first, second);

    const QelTripleInt ab[] = {intPnts[first.a], intPnts[first.b]};
    const QelTripleInt cd[] = {intPnts[second.a], intPnts[second.b]};
    QelTripleInt crossing;
    if (shared || !Math::segInterSeg(ab, cd, crossing, /*bbox=*/false)) return;
    const int pnt = getPntIdxInt_(crossing, kBothModels);
    addPntOnEdge_(first.pnts, pnt, PntKind::OnEdge, second.index);
    addPntOnEdge_(second.pnts, pnt, PntKind::OnEdge, first.index);
    insertOnce(crossings[Math::edgeKey(first.index, second.index)], pnt);
}

void TrisBoolOp::meetTriangle_(Edge& edge, const Tri& tri, const PntSets& crossings) {
    const QelTripleInt a = intPnts[edge.a], b = intPnts[edge.b];
    const GridCorners corners = cornersOf_(tri.pnt);
    bool hit = false;
    const auto record = [&](int pnt) {
        pntModels[pnt] = kBothModels;
        insertOnce(edgeTriPnts[Math::edgeKey2(edge.index, tri.index)], pnt);
        hit = true;
    };
    const auto recordInside = [&](int pnt) {
        addPntOnEdge_(edge.pnts, pnt, PntKind::InTriangle, tri.index);
        record(pnt);
    };

    for (int k = 0; k < 3; ++k) {
        if (Math::pntOnSeg(corners[k], a, b, /*bbox=*/true)) record(tri.pnt[k]);
    }
    if (!edge.pnts.empty()) {
        for (const int side : edgesOf_(tri)) {
            const auto found = crossings.find(Math::edgeKey(edge.index, side));
            if (found != crossings.end()) std::ranges::for_each(found->second, record);
        }
    }
    for (const int end : {edge.a, edge.b}) {
        if (Math::pntOnTri0(intPnts[end], corners.data(), /*bbox=*/true)) recordInside(end);
    }

    QelTripleInt normal, crossing;
    normal = tri.normal;  // the scale was chosen so that it fits
    if (!hit && Math::segInterTri(a, b, corners.data(), normal, crossing, /*bbox=*/false)) {
        recordInside(getPntIdxInt_(crossing, kBothModels));
    }
}

TrisBoolOpPntOnEdge TrisBoolOp::pntOnEdge_(int index, PntKind kind, int other) const {
    const QelTripleInt offset = gridStep(sortRef, intPnts[index]);
    return {intPnts[index], index, offset, kind, other, Math::dotProduct(offset, offset)};
}

void TrisBoolOp::addPntOnEdge_(std::vector<TrisBoolOpPntOnEdge>& list, int index, PntKind kind, int other) const {
    const auto known = std::ranges::find(list, index, &TrisBoolOpPntOnEdge::index);
    if (known == list.end()) {
        list.push_back(pntOnEdge_(index, kind, other));
    } else if (known->kind != kind) {
        known->kind = PntKind::Mixed;
    }
}

void TrisBoolOp::determineEdgeTypes_() {
    // A piece may coincide with a later edge and make it shared; that edge needs its own pieces all the same.
    std::vector<std::pair<Edge*, ModelBits>> cutEdges;
    for (Edge& edge : edges) {
        if (!edge.pnts.empty()) cutEdges.emplace_back(&edge, edge.models);
    }
    for (const auto& [edge, model] : cutEdges) {
        sortPntsOnEdge_(*edge);
        const ModelBits otherModel = kBothModels - model;
        for (std::size_t k = 0; k + 1 < edge->pnts.size(); ++k) {
            const TrisBoolOpPntOnEdge &from = edge->pnts[k], &to = edge->pnts[k + 1];
            const Place::Bits place = placeBetween(signOf_(from, otherModel), signOf_(to, otherModel));
            addEdge_(from.index, to.index, model, place, /*index=*/false);
        }
    }
}

/// Also makes the list begin and end with the edge's own ends.
void TrisBoolOp::sortPntsOnEdge_(Edge& edge) {
    sortRef = intPnts[edge.a];
    sortDir = gridStep(sortRef, intPnts[edge.b]);
    std::ranges::sort(edge.pnts, {}, [this](const TrisBoolOpPntOnEdge& entry) {
        return std::pair(Math::dotProduct(entry.offset, sortDir), entry.sqDist);
    });
    if (edge.pnts.front().index != edge.a)
        edge.pnts.insert(edge.pnts.begin(), pntOnEdge_(edge.a, PntKind::EdgeEnd, -1));
    if (edge.pnts.back().index != edge.b) edge.pnts.push_back(pntOnEdge_(edge.b, PntKind::EdgeEnd, -1));
}

int TrisBoolOp::signOf_(const TrisBoolOpPntOnEdge& entry, ModelBits otherModel) const {
    switch (entry.kind) {
        case PntKind::AtPoint:
            return getPntOnEdgeFace_(otherModel, pntTris[entry.other]);
        case PntKind::OnEdge:
            return getPntOnEdgeFace_(otherModel, edges[entry.other].tris);
        case PntKind::InTriangle:
            return dotSign(sortDir, tris[entry.other].normal);
        default:
            return 0;
    }
}

/// The sign on which those of `triangles` that belong to `model` agree, or 0.
int TrisBoolOp::getPntOnEdgeFace_(ModelBits model, const std::vector<int>& triangles) const {
    bool leaves = false, enters = false;
    for (const int index : triangles) {
        const Tri& tri = tris[index];
        if ((tri.models & model) == 0) continue;
        const int sign = dotSign(sortDir, tri.normal) * (tri.models == kBothModels ? tri.side[model - 1] : 1);
        leaves |= sign > 0;
        enters |= sign < 0;
    }
    return leaves - enters;
}

void TrisBoolOp::sortIntersOnSegs_() {
    segSorts.emplace_back();  // the end marker
    for (auto run = segSorts.begin(); run->segKey != 0;) {
        const auto [first, second] = endsOf(run->segKey);
        const QelTripleInt direction = gridStep(intPnts[first], intPnts[second]);
        auto entry = run;
        for (; entry->segKey == run->segKey; ++entry) {
            const QelTripleInt offset = gridStep(intPnts[first], intPnts[entry->index]);
            entry->dot = Math::dotProduct(offset, direction);
            entry->sqDist = Math::dotProduct(offset, offset);
        }
        std::sort(run, entry, TrisBoolOpSegInterComp());
        run = entry;
    }
}
