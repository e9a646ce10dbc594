// Cutting triangles along the curves, and deciding for every triangle whether it lies outside or inside.

#include <algorithm>
#include <numeric>

#include "model/boolean/flat_patch.h"
#include "model/boolean/grid_vectors.h"
#include "model/boolean/tris_bool_op.h"

/// A part of an input triangle, with its place.
struct TrisBoolOp::Piece {
    Pnts pnt;
    Place::Bits type;
    /// Not 0 when it lies in the other model's surface: +1 when that looks the same way, -1 when the other way.
    int coincidence = 0;
};

namespace {

using Math = VexaMathHelper;

/// Flat grid units. A curve has gaps of about a grid unit where the other model has a crack or a T-junction.
constexpr int kWidestGap = 40;

std::int64_t area2(const FlatPatch::Corners& corners) {
    return Math::crossProduct(corners[1] - corners[0], corners[2] - corners[0]);
}

/// Points well inside a triangle, none of them at a simple fraction of its sides.
std::array<DVector3D, 4> samplesOf(const std::array<QelTripleInt, 3>& corners) {
    const DVector3D a(corners[0]), ab = DVector3D(corners[1]) - a, ac = DVector3D(corners[2]) - a;
    return {a + ab * 0.331 + ac * 0.337, a + ab * 0.211 + ac * 0.193, a + ab * 0.587 + ac * 0.223,
            a + ab * 0.179 + ac * 0.607};
}

bool liesOver(const DVector3D& point, const std::array<QelTripleInt, 3>& corners, const TripleInt64& normal) {
    for (int k = 0; k < 3; ++k) {
        const DVector3D from(corners[k]), to(corners[(k + 1) % 3]);
        if (DVector3D::dotProduct(DVector3D::crossProduct(to - from, point - from), DVector3D(normal)) < 0)
            return false;
    }
    return true;
}

/// For each piece, the largest one that it can reach without crossing a constraint or squeezing through a gap.
std::vector<int> largestOfRegions(const std::vector<FlatPatch::Piece>& pieces, const Triangulate& triangulator) {
    std::vector<int> larger(pieces.size());
    std::iota(larger.begin(), larger.end(), 0);
    const auto largest = [&](int piece) {
        while (larger[piece] != piece) piece = larger[piece] = larger[larger[piece]];
        return piece;
    };
    std::unordered_map<std::uint64_t, int> firstOnEdge;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        const auto& [ids, corners] = pieces[piece];
        for (int k = 0; k < 3; ++k) {
            if (triangulator.constraintEdges.contains(sideKey(ids, k))) continue;
            if (Math::isSamePnt(corners[k], corners[(k + 1) % 3], kWidestGap)) continue;
            int mine = largest(piece), theirs = largest(firstOnEdge.try_emplace(sideKey(ids, k), piece).first->second);
            if (area2(pieces[mine].corners) > area2(pieces[theirs].corners)) std::swap(mine, theirs);
            larger[mine] = theirs;
        }
    }
    for (int piece = 0; piece < std::ssize(pieces); ++piece) larger[piece] = largest(piece);
    return larger;
}

/// An edge that the other model touches says nothing about the triangles on it.
bool isClear(const TrisBoolOpEdge& edge) { return edge.pnts.empty() && edge.models != kBothModels; }

}  // namespace

bool TrisBoolOp::determineTriTypes_() {
    using enum TrisBoolOpType;
    keepType = {opType == Intersection ? Place::kInside : Place::kOutside,
                opType == Intersection || opType == Difference ? Place::kInside : Place::kOutside};
    for (const int model : {0, 1}) oppositeType[model] = Place::kOutside + Place::kInside - keepType[model];

    for (int index = 0; index < inputTriCount; ++index) {
        Tri& tri = tris[index];
        if (tri.models == kBothModels || (opType == Imprint && tri.models == kSecondModel)) continue;
        if (!tri.segs.empty()) {
            splitTri_(tri);
        } else if (opType != Imprint) {
            classifyByEdges_(tri);
        }
    }
    return true;
}

void TrisBoolOp::splitTri_(Tri& tri) {
    FlatPatch patch(intPnts, tri.normal);
    std::optional<std::vector<Piece>> pieces;
    // Where the models lie face to face, the sides of a piece in the common plane carry no type worth trusting.
    if (tri.coplanarTris.empty()) pieces = piecesByEdgeTypes_(tri, patch);
    if (!pieces) pieces = piecesByInsideTest_(tri, patch);
    std::erase_if(*pieces, [this](const Piece& piece) { return gridNormal(cornersOf_(piece.pnt)) == TripleInt64(); });
    if (pieces->empty()) return;

    const int model = tri.models - 1;
    tri.type = Place::kRemoved;
    for (const Piece& piece : *pieces) {
        if (std::ranges::is_permutation(piece.pnt, tri.pnt)) {
            applyPlace_(tri, piece);
        } else if (piece.type != Place::kRemoved && enterTri_(piece.pnt, model, /*index=*/false)) {
            applyPlace_(tris.back(), piece);
        }
    }
}

/// For each place in turn, fills what the curves enclose together with the side pieces of that type. Nothing unless
/// that tiles the triangle: rounding may have made segments cross, or left a side piece without a type.
std::optional<std::vector<TrisBoolOp::Piece>> TrisBoolOp::piecesByEdgeTypes_(const Tri& tri, FlatPatch& patch) {
    const bool imprint = opType == TrisBoolOpType::Imprint;
    std::vector<Piece> pieces;
    std::int64_t covered = 0;
    for (const Place::Bits place : {Place::kOutside, Place::kInside}) {
        std::vector<std::uint64_t> segs;
        std::ranges::copy_if(tri.segs, std::back_inserter(segs), [&](std::uint64_t key) {
            const Edge& edge = edges[edgeIndex_(key)];
            return imprint || edge.models == kBothModels || edge.type == place;
        });
        for (const auto& flat : patch.triangulate(triangulator, segs, /*node=*/true, TriangulateTri::kSolid)) {
            const auto pnt = patch.pointsAt(flat.corners);
            if (!pnt) return std::nullopt;
            pieces.push_back({*pnt, place});
            covered += area2(flat.corners);
        }
        if (imprint) break;
    }
    if (covered != outlineArea2_(tri, patch)) return std::nullopt;
    return pieces;
}

/// Triangulates between all segments at once, and asks the other model about each region.
std::vector<TrisBoolOp::Piece> TrisBoolOp::piecesByInsideTest_(const Tri& tri, FlatPatch& patch) {
    const auto flats =
        patch.triangulate(triangulator, tri.segs, /*node=*/true, TriangulateTri::kSolid | TriangulateTri::kHole);
    std::vector<Piece> pieces(flats.size(), {{}, Place::kOutside});
    for (std::size_t piece = 0; piece < flats.size(); ++piece) {
        std::ranges::transform(flats[piece].corners, pieces[piece].pnt.begin(), [&](const PairInt& corner) {
            const std::optional<int> known = patch.pointAt(corner);
            return known ? *known : getPntIdxInt_(patch.lift(corner, tri.pnt[0]), kBothModels);
        });
    }
    if (opType == TrisBoolOpType::Imprint) return pieces;

    const std::vector<int> largest = largestOfRegions(flats, triangulator);
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        if (largest[piece] == piece) pieces[piece] = placePiece_(tri, pieces[piece].pnt);
    }
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        pieces[piece].type = pieces[largest[piece]].type;
        pieces[piece].coincidence = pieces[largest[piece]].coincidence;
    }
    return pieces;
}

/// Twice the flat area inside the triangle's sides, as the points on them bend them.
std::int64_t TrisBoolOp::outlineArea2_(const Tri& tri, const FlatPatch& patch) const {
    std::vector<PairInt> outline;
    const Pnts sides = edgesOf_(tri);
    for (int k = 0; k < 3; ++k) {
        const Edge& edge = edges[sides[k]];
        outline.push_back(patch.flatten(tri.pnt[k]));
        for (const TrisBoolOpPntOnEdge& entry : edge.pnts) outline.push_back(patch.flatten(entry.index));
        if (edge.a != tri.pnt[k]) std::reverse(outline.end() - std::ssize(edge.pnts), outline.end());
    }
    return Math::area2(outline);
}

/// The first side of the kept type keeps it; any other typed side removes it; untyped sides leave it undecided. A side
/// that the other model touches is left out: where the models graze, its type says nothing about the triangle.
void TrisBoolOp::classifyByEdges_(Tri& tri) {
    std::vector<Place::Bits> evidence;
    for (const int side : edgesOf_(tri)) {
        if (isClear(edges[side])) evidence.push_back(edges[side].type);
    }
    const Place::Bits kept = keepType[tri.models - 1];
    if (std::ranges::find(evidence, kept) != evidence.end()) {
        tri.type = kept;
    } else if (std::ranges::any_of(evidence, [](Place::Bits type) { return type != Place::kUndecided; })) {
        tri.type = Place::kRemoved;
    }
}

/// What the curves have told nothing about, such as a shell that they do not touch: one inside test for each patch.
void TrisBoolOp::classifyUndecided_() {
    if (opType == TrisBoolOpType::Imprint) return;
    std::vector<bool> taken(inputTriCount);
    std::vector<int> patch;
    const auto take = [&](int index) {
        if (index >= inputTriCount || taken[index]) return;
        if (tris[index].type != Place::kUndecided || tris[index].models == kBothModels) return;
        taken[index] = true;
        patch.push_back(index);
    };
    for (int start = 0; start < inputTriCount; ++start) {
        patch.clear();
        take(start);
        if (patch.empty()) continue;
        // `take` grows the patch while it is walked, so the loop counts rather than iterates.
        for (std::size_t next = 0; next < patch.size(); ++next) {  // NOLINT(modernize-loop-convert)
            for (const int side : edgesOf_(tris[patch[next]])) {
                if (isClear(edges[side])) std::ranges::for_each(edges[side].tris, take);
            }
        }
        const Tri& largest =
            tris[std::ranges::max(patch, {}, [this](int index) { return Math::length(tris[index].normal); })];
        const Piece place = placePiece_(largest, largest.pnt);
        for (const int index : patch) applyPlace_(tris[index], place);
    }
}

/// Where both models have a face in the same place, the first model's stands for both.
TrisBoolOp::Piece TrisBoolOp::placePiece_(const Tri& whole, const Pnts& pnt) {
    const std::array<DVector3D, 4> samples = samplesOf(cornersOf_(pnt));
    for (const int index : whole.coplanarTris) {
        const Tri& other = tris[index];
        if (!liesOver(samples[0], cornersOf_(other.pnt), other.normal)) continue;
        if (whole.models == kSecondModel) return {pnt, Place::kRemoved};
        return {pnt, Place::kOutside, dotSign(whole.normal, other.normal)};
    }
    return {pnt, otherSolid_(whole).contains(samples) ? Place::kInside : Place::kOutside};
}

void TrisBoolOp::applyPlace_(Tri& tri, const Piece& piece) {
    tri.type = piece.type;
    if (piece.coincidence == 0) return;
    tri.models = kBothModels;
    tri.side[1] = static_cast<std::int8_t>(piece.coincidence);
}
