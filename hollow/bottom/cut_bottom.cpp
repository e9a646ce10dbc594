#include "hollow/bottom/cut_bottom.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/diagnostics.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/gen_closed_paths_by_norm.h"
#include "model/model_base.h"

namespace {

constexpr float kOnPlane = 0.001f;  // mm
constexpr int kNone = -1;
// The numbers that the error lines give for the faces that the plane cannot have met as they say, one for each way.
constexpr int kNeitherCornerNorCrossing = 120;
constexpr int kOddCrossings = 148;
constexpr int kCornerAndCrossings = 182;

double midHeight(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    const auto [low, high] = std::minmax({a.z, b.z, c.z});
    return (static_cast<double>(low) + high) / 2;
}

/// Whether a corner at `height` lies on the plane at `z`: the same in every face that has it.
bool liesOnPlane(float height, float z) { return height <= z ? z - height <= kOnPlane : height - z <= kOnPlane; }

/// Whether two corners of a face are one point, as in a face on an upright edge shorter than the plane's reach once
/// both its ends are on the plane. Such a face goes: the faces round it meet across it in the moved corners.
bool collapses(const std::array<FVector3D, 3>& face) {
    return face[0] == face[1] || face[1] == face[2] || face[2] == face[0];
}

/// Where the plane meets one face. Points 0 to 2 are the corners; the crossings follow.
struct FaceCut {
    FaceCut(const FVector3D* corners, float z) : points{corners[0], corners[1], corners[2]} {
        for (int corner = 0; corner < 3; ++corner) {
            if (liesOnPlane(points[corner].z, z)) onPlane[corner] = corner;
        }
        for (int edge = 0; edge < 3; ++edge) {
            const int next = VexaMathHelper::nxtIdx(edge, 3);
            const bool rises = points[edge].z < points[next].z;
            meetEdge(edge, rises ? edge : next, rises ? next : edge, z);
        }
        cornersOnPlane = 3 - static_cast<int>(std::ranges::count(onPlane, kNone));
    }

    void meetEdge(int edge, int lower, int upper, float z) {
        const FVector3D a = points[lower];
        const FVector3D b = points[upper];
        if (z < a.z || z > b.z || onPlane[lower] != kNone || onPlane[upper] != kNone) return;
        crossing[edge] = 3 + crossings++;
        points[crossing[edge]] = a + (b - a) * ((z - a.z) / (b.z - a.z));
        // The skirt meets the cut at the plane's own height, which the interpolation may miss by a float step.
        points[crossing[edge]].z = z;
    }

    /// Appends a segment from `marks[i]` to `marks[i + 1]` wherever both are set.
    void joinNeighbours(const int* marks, const FVector3D& normal, float z,
                        std::vector<PlaneCutModelInterSeg>& out) const {
        for (int i = 0; i < 3; ++i) {
            const int next = marks[VexaMathHelper::nxtIdx(i, 3)];
            if (marks[i] != kNone && next != kNone) out.push_back(segment(marks[i], next, normal, z));
        }
    }

    PlaneCutModelInterSeg segment(int from, int to, const FVector3D& normal, float z) const {
        return {.a = FVector2D(points[from]),
                .b = FVector2D(points[to]),
                .normal = normal,
                .keptOnLeft = keptLeftOf(from, z)};
    }

    /// Whether the part of the face above the plane lies left of the way from point `from` to the other end of its
    /// segment. Round the face in its own order, that part runs from `from` through the corner after it to the other
    /// end and back across the plane, or else from the other end round to `from`. Only the order of the corners tells
    /// it: a face lying nearly flat has a normal whose horizontal part says nothing.
    bool keptLeftOf(int from, float z) const {
        // Point `from` is a corner, or the crossing of an edge; edge k runs from corner k to the corner after it.
        const int edge = from < 3 ? from : static_cast<int>(std::ranges::find(crossing, from) - std::begin(crossing));
        const int after = VexaMathHelper::nxtIdx(edge, 3);
        return onPlane[after] != kNone || points[after].z < z;
    }

    void appendPartsAbove(float z, std::vector<FVector3D>& out) const {
        constexpr int kCorners[3] = {0, 1, 2};
        std::vector<TripleInt2> parts;
        oneLineInterTri(kCorners, onPlane, crossing, parts);
        for (const auto& [a, b, c] : parts) {
            if (midHeight(points[a], points[b], points[c]) < z) continue;
            const std::array<FVector3D, 3> part{onPlaneAt(a, z), onPlaneAt(b, z), onPlaneAt(c, z)};
            if (!collapses(part)) out.insert(out.end(), part.begin(), part.end());
        }
    }

    FVector3D onPlaneAt(int point, float z) const {
        FVector3D moved = points[point];
        if (point < 3 && onPlane[point] != kNone) moved.z = z;
        return moved;
    }

    FVector3D points[6];
    int onPlane[3] = {kNone, kNone, kNone};   ///< by corner: its own number, if it lies on the plane
    int crossing[3] = {kNone, kNone, kNone};  ///< by edge: the point where the plane crosses it
    int cornersOnPlane = 0;
    int crossings = 0;
};

enum class Fate { Stays, Goes, IsSplit, IsFaulty };

/// Appends the segments of a face that reaches the plane.
Fate trace(const FaceCut& cut, const FVector3D& normal, float z, std::vector<PlaneCutModelInterSeg>& segments) {
    const Fate bySide = midHeight(cut.points[0], cut.points[1], cut.points[2]) < z ? Fate::Goes : Fate::Stays;
    // What the cut keeps is the model above the plane, so its outline is the section just above it: an edge on the
    // plane bounds it only in a face that stays, and only where the face across it goes (see
    // `dropSidesBoundingNothing`). A face lying in the plane goes with what lies below it.
    if (cut.cornersOnPlane == 3) return Fate::Goes;
    if (cut.cornersOnPlane == 2) {
        if (bySide == Fate::Stays) cut.joinNeighbours(cut.onPlane, normal, z, segments);
        return bySide;
    }
    if (cut.cornersOnPlane == 1) {
        if (cut.crossings == 0) return bySide;
        if (cut.crossings == 1) {
            segments.push_back(cut.segment(std::ranges::max(cut.onPlane), std::ranges::max(cut.crossing), normal, z));
            return Fate::IsSplit;
        }
        reportError("Errorvalue = " + std::to_string(cut.crossings), "Cut", kCornerAndCrossings);
        return Fate::IsFaulty;
    }
    if (cut.crossings == 2) {
        cut.joinNeighbours(cut.crossing, normal, z, segments);
        return Fate::IsSplit;
    }
    if (cut.crossings == 0) {
        reportError("Error", "Cut", kNeitherCornerNorCrossing);
    } else {
        reportError("", "Cut", kOddCrossings);
    }
    return Fate::IsFaulty;
}

/// The face with its corners near the plane moved onto it, if any of them is not on it already.
std::optional<std::array<FVector3D, 3>> movedOntoPlane(const FVector3D* corners, float z) {
    std::array<FVector3D, 3> moved{corners[0], corners[1], corners[2]};
    bool moves = false;
    for (FVector3D& corner : moved) {
        if (corner.z == z || !liesOnPlane(corner.z, z)) continue;
        corner.z = z;
        moves = true;
    }
    if (!moves) return std::nullopt;
    return moved;
}

/// Takes out each pair of segments that run between the same two points opposite ways, as what the cut keeps lies on
/// their left. Two faces that stay share such a side, as where the surface touches the plane along an edge from above:
/// what is kept goes on across it, and there is nothing there for the outline to bound. Chained, the pair would make
/// two rings meet along that side, one on each of its sides, and the skirt would stand two bands back to back there
/// and floor both of them.
void dropSidesBoundingNothing(PlaneCut& cut) {
    using Ends = std::array<std::uint32_t, 4>;
    const auto endsOf = [](const FVector2D& from, const FVector2D& to) {
        return Ends{std::bit_cast<std::uint32_t>(from.x), std::bit_cast<std::uint32_t>(from.y),
                    std::bit_cast<std::uint32_t>(to.x), std::bit_cast<std::uint32_t>(to.y)};
    };
    std::vector<std::pair<Ends, std::uint32_t>> byEnds;
    byEnds.reserve(cut.segments.size());
    for (std::uint32_t i = 0; i < cut.segments.size(); ++i) {
        byEnds.emplace_back(endsOf(cut.segments[i].from(), cut.segments[i].to()), i);
    }
    std::ranges::sort(byEnds);
    std::vector<bool> dropped(cut.segments.size(), false);
    for (std::uint32_t i = 0; i < cut.segments.size(); ++i) {
        if (dropped[i]) continue;
        const Ends reversed = endsOf(cut.segments[i].to(), cut.segments[i].from());
        for (auto match = std::ranges::lower_bound(byEnds, std::pair{reversed, 0u});
             match != byEnds.end() && match->first == reversed; ++match) {
            if (match->second == i || dropped[match->second]) continue;  // a segment of no length is its own reverse
            dropped[i] = dropped[match->second] = true;
            break;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cut.segments.size(); ++i) {
        if (dropped[i]) continue;
        cut.segments[kept] = cut.segments[i];
        cut.segmentFaces[kept++] = cut.segmentFaces[i];
    }
    cut.segments.resize(kept);
    cut.segmentFaces.resize(kept);
}

/// The cut; with `pathsOnly` only the segments, each of them on a face that is not replaced.
PlaneCut cutAt(const VertexElements& mesh, float z, bool pathsOnly) {
    PlaneCut out;
    const auto faces = mesh.forEach().begin();
    FVector3D corners[3];
    int status = 0;
    while (faces->getVertexNormaFlagTravel(corners, nullptr, &status)) {
        const auto [low, high] = std::minmax({corners[0].z, corners[1].z, corners[2].z});
        if (status == VertexElement::Deleted || (low > z && !liesOnPlane(low, z))) continue;
        const std::size_t segments = out.segments.size();
        Fate fate = Fate::Goes;  // wholly below
        if (high >= z) {
            const FaceCut cut(corners, z);
            fate = trace(cut, FVector3D::normal(corners[0], corners[1], corners[2]), z, out.segments);
            if (fate == Fate::IsSplit && !pathsOnly) cut.appendPartsAbove(z, out.keptTris);
        }
        if (fate == Fate::IsFaulty) continue;
        bool replaced = !pathsOnly && fate != Fate::Stays;
        if (!pathsOnly && fate == Fate::Stays) {
            // A corner near the plane goes onto it in every face that has it, so that the faces stay joined.
            if (const std::optional<std::array<FVector3D, 3>> moved = movedOntoPlane(corners, z)) {
                if (!collapses(*moved)) out.keptTris.insert(out.keptTris.end(), moved->begin(), moved->end());
                replaced = true;
            }
        }
        if (!replaced && out.segments.size() == segments) continue;
        PlaneCut::Face& face = out.faces.emplace_back();
        faces->getCurrentFaceIdx(face.face);
        std::ranges::copy(corners, face.corners);
        face.replaced = replaced;
        face.keptEnd = static_cast<std::uint32_t>(out.keptTris.size());
        out.segmentFaces.resize(out.segments.size(), static_cast<std::uint32_t>(out.faces.size() - 1));
    }
    dropSidesBoundingNothing(out);
    return out;
}

}  // namespace

PlaneCut CutBottom::facesAt(const VertexElements& mesh, float z) { return cutAt(mesh, z, /*pathsOnly=*/false); }

void CutBottom::Cut(const VertexElements& mesh, float z, std::vector<std::vector<FVector2D>>& paths,
                    std::vector<fIndex_t>& deletedFaces, std::vector<FVector3D>& keptTris, bool pathsOnly) {
    PlaneCut cut = cutAt(mesh, z, pathsOnly);
    paths.clear();
    GenClosedPathsByNorm::GenClosedPaths(cut.segments, paths);
    if (pathsOnly) return;
    for (const PlaneCut::Face& face : cut.faces) {
        if (face.replaced) deletedFaces.push_back(face.face);
    }
    keptTris.insert(keptTris.end(), cut.keptTris.begin(), cut.keptTris.end());
}

void CutBottom::Cut(ModelBase* model, float z, std::vector<std::vector<FVector2D>>& paths,
                    std::vector<fIndex_t>& deletedFaces, std::vector<FVector3D>& keptTris, bool pathsOnly) {
    Cut(model->mesh, z, paths, deletedFaces, keptTris, pathsOnly);
    if (!pathsOnly) model->setReBindVboAppending(true);
}
