// The open bottom of a model without columns: cutting it off, and the skirt that reaches down to the plate again.

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <numeric>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "foundation/text/translation_markers.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/base_pieces.h"
#include "hollow/bottom/cut_bottom.h"
#include "hollow/bottom/floor.h"
#include "hollow/bottom/gen_closed_paths_by_norm.h"
#include "hollow/columns/column_grid.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"

namespace {

constexpr std::size_t kWordsWorthReporting = 20020;
constexpr std::size_t kReports = 20;
constexpr double kFloorSpacing = 0.002;    // mm: the floor's points lie at least this far apart on one axis
constexpr float kNarrowestOpening = 0.2f;  // mm; the wall keeps no piece of its cavity narrower than this

/// Removes the index words of deleted faces, `words` of them in all. Without `progress` it reports nothing.
void compact(VertexElements& mesh, std::size_t words, qel::ProgressBase* progress) {
    const std::size_t wordsPerReport = std::max<std::size_t>(words / kReports, 1);
    std::size_t visited = 0;
    for (const auto& block : mesh.elements()) {
        std::size_t kept = 0;
        for (const VertexElement::vIndex_t word : block->indices) {
            if (VertexElement::statusOf(word) != VertexElement::Deleted) block->indices[kept++] = word;
            if (progress && ++visited % wordsPerReport == 0) {
                const float share = static_cast<float>(visited) / static_cast<float>(words);
                progress->setProgressBase(100 * share, DigEmptyBase::kTaskProgress);
            }
        }
        block->indices.resize(kept);
    }
}

/// Whether the ring encloses any area, on the grid of the wall. Exact.
bool enclosesOnGrid(const std::vector<FVector2D>& ring) {
    __int128_t twiceArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PairInt a = toGrid(ring[i], Hollow::kScale), b = toGrid(ring[(i + 1) % ring.size()], Hollow::kScale);
        twiceArea += __int128_t{a.x} * b.y - __int128_t{b.x} * a.y;
    }
    return twiceArea != 0;
}

/// The model's outline where it was cut, through each point where the segments end, without repeating the first point.
/// The cut faces end in those very points, and so do the bands that stand on it. The wall's own section of the model
/// lies up to a grid step away from the cut, and a band along it would not meet the cut faces.
Hollow::Paths outlineAtCut(std::vector<PlaneCutModelInterSeg> segments) {
    Hollow::Paths paths;
    GenClosedPathsByNorm::GenExactClosedPaths(segments, paths);
    Hollow::Paths rings;
    for (const auto& path : paths) {
        if (path.size() < 4) continue;
        rings.emplace_back(path.begin(), path.end() - (path.front() == path.back() ? 1 : 0));
    }
    return rings;
}

/// Of the rings of the cavity at the wall's first layer, those that enclose something. One that runs back along itself
/// encloses nothing: the first strip closes on itself along it, and a band there would be two faces lying on each
/// other.
Hollow::Paths cavityRingsOf(const Hollow::Paths& wallRings) {
    Hollow::Paths rings;
    std::ranges::copy_if(wallRings, std::back_inserter(rings), enclosesOnGrid);
    return rings;
}

/// The segments of the cut on the pieces that `chosen` marks.
std::vector<PlaneCutModelInterSeg> segmentsOf(const PlaneCut& cut, const BasePieces& pieces,
                                              const std::vector<bool>& chosen) {
    std::vector<PlaneCutModelInterSeg> segments;
    for (std::size_t i = 0; i < cut.segments.size(); ++i) {
        if (chosen[pieces.pieceOf(cut.segmentFaces[i])]) segments.push_back(cut.segments[i]);
    }
    return segments;
}

/// Takes out what the cut made of the faces that `putBack` marks, and gives the mesh those faces again.
void restoreFaces(VertexElements& mesh, const PlaneCut& cut, const std::vector<bool>& putBack) {
    // What the cut added, by the bits of its three corners: exact, as the mesh keeps each corner as it was given.
    using Triple = std::array<std::uint32_t, 9>;
    const auto tripleOf = [](const FVector3D* corners) {
        Triple bits;
        for (int k = 0; k < 3; ++k) {
            bits[3 * k] = std::bit_cast<std::uint32_t>(corners[k].x);
            bits[3 * k + 1] = std::bit_cast<std::uint32_t>(corners[k].y);
            bits[3 * k + 2] = std::bit_cast<std::uint32_t>(corners[k].z);
        }
        return bits;
    };
    std::vector<Triple> added;
    for (std::size_t face = 0, first = 0; face < cut.faces.size(); first = cut.faces[face++].keptEnd) {
        if (!putBack[face]) continue;
        for (std::size_t corner = first; corner < cut.faces[face].keptEnd; corner += 3) {
            added.push_back(tripleOf(&cut.keptTris[corner]));
        }
    }
    std::ranges::sort(added);
    std::vector<bool> taken(added.size(), false);
    FVector3D corners[3];
    int status = 0;
    fIndex_t face;
    for (int number = 0; mesh.getTriIdx(number, face); ++number) {
        mesh.getVertexNormaFlag(face, corners, nullptr, &status);
        if (status == VertexElement::Deleted) continue;
        const Triple bits = tripleOf(corners);
        for (auto match = std::ranges::lower_bound(added, bits); match != added.end() && *match == bits; ++match) {
            if (taken[match - added.begin()]) continue;
            taken[match - added.begin()] = true;
            mesh.setFIdxStatus(face, VertexElement::Deleted);
            break;
        }
    }
    compact(mesh, 0, nullptr);
    for (std::size_t i = 0; i < cut.faces.size(); ++i) {
        if (putBack[i]) mesh.triangle(cut.faces[i].corners);
    }
}

/// What stays cut of the base once the pieces below the cut that the wall did not build on have their faces back.
struct BaseOpening {
    bool keepsAnyWhole = false;                   ///< some piece got its faces back
    std::vector<bool> putBack;                    ///< by face of the cut: the face is in the mesh again
    std::vector<PlaneCutModelInterSeg> segments;  ///< of the pieces that stay cut
};

/// Gives the pieces below the cut but `keptCut` their own faces back.
BaseOpening keepWholeWhereClosed(VertexElements& mesh, const PlaneCut& cut, const BasePieces& pieces,
                                 const std::vector<std::uint32_t>& keptCut) {
    std::vector<bool> staysCut(pieces.count(), false);
    for (const std::uint32_t piece : keptCut) staysCut[piece] = true;
    BaseOpening base;
    base.keepsAnyWhole = std::ranges::find(staysCut, false) != staysCut.end();
    if (!base.keepsAnyWhole) {  // every piece stays cut, or the cut met no face
        base.segments = cut.segments;
        return base;
    }
    base.putBack.resize(cut.faces.size());
    for (std::size_t face = 0; face < cut.faces.size(); ++face) {
        base.putBack[face] = cut.faces[face].replaced && !staysCut[pieces.pieceOf(face)];
    }
    restoreFaces(mesh, cut, base.putBack);
    base.segments = segmentsOf(cut, pieces, staysCut);
    return base;
}

/// The records of the faces that stay removed. `records` holds one for each face of `cut.faces` that the cut
/// replaced, in that order, as `cutBottomFunc` makes them; they are paired by that order alone.
std::vector<TriOpData> recordsStillRemoved(const PlaneCut& cut, const std::vector<TriOpData>& records,
                                           const std::vector<bool>& putBack) {
    std::vector<TriOpData> removed;
    auto record = records.begin();
    for (std::size_t face = 0; face < cut.faces.size(); ++face) {
        if (!cut.faces[face].replaced) continue;
        if (!putBack[face]) removed.push_back(*record);
        ++record;
    }
    return removed;
}

/// The points of the ring that the floor takes, the first among them: none within `kFloorSpacing` of the one before
/// it, along the ring and round to the first; all of them where fewer than three are left. The band still stands on
/// every point of the ring, where the cut faces end, and meets the floor only at these.
///
/// The spacing is the one within which `GenClosedPaths` joins the ends of the cut, whose outline the floor stood on
/// before the bands took every point. Between closer points a floor triangle could fold over its neighbour, when the
/// floor was laid on a fixed fine grid and its corners were then put back onto the ring. The floor now keeps its own
/// grid's points (floor.h), which turn no triangle over; no fault of the floor is known without the spacing now, and
/// it spares the floor slivers between such points.
std::vector<bool> floorPointsOf(const Hollow::Path& ring) {
    std::vector<bool> taken(ring.size(), false);
    taken[0] = true;
    for (std::size_t i = 1, last = 0; i < ring.size(); ++i) {
        if (VexaMathHelper::isSamePnt(ring[i], ring[last], kFloorSpacing)) continue;
        taken[i] = true;
        last = i;
    }
    for (std::size_t i = ring.size() - 1;
         i > 0 && (!taken[i] || VexaMathHelper::isSamePnt(ring[i], ring[0], kFloorSpacing)); --i) {
        taken[i] = false;
    }
    if (std::ranges::count(taken, true) < 3) taken.assign(ring.size(), true);
    return taken;
}

/// The ring without repeated points, and without the spikes where it runs out to a point and straight back: a band
/// there would be two faces lying on each other. Without repeating the first point.
Hollow::Path withoutSpikes(const Hollow::Path& path) {
    Hollow::Path ring;
    ring.reserve(path.size());
    for (const FVector2D& point : path) {
        if (ring.size() >= 2 && ring[ring.size() - 2] == point) {
            ring.pop_back();
        } else if (ring.empty() || ring.back() != point) {
            ring.push_back(point);
        }
    }
    // Round the first point, where the ring closes.
    while (ring.size() >= 3) {
        if (ring.back() == ring.front() || ring[ring.size() - 2] == ring.front()) {
            ring.pop_back();
        } else if (ring.back() == ring[1]) {
            ring.erase(ring.begin());
        } else {
            break;
        }
    }
    return ring;
}

/// The wall from the ring at `top` down to its floor points at `plate`, through every point of the ring at the top.
/// `floor` holds, for each point of the ring, where it stands on the floor's grid. The ring does not repeat its first
/// point.
void appendBand(VertexElements& mesh, const Hollow::Path& ring, const Hollow::Path& floor,
                const std::vector<bool>& onFloor, float top, float plate) {
    std::vector<FVector3D> band;
    std::size_t below = 0;  // the floor point that the band has reached
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::size_t next = (i + 1) % ring.size();
        const FVector3D upper(ring[i], top), nextUpper(ring[next], top);
        if (onFloor[next]) {
            band.insert(band.end(), {upper, FVector3D(floor[below], plate), FVector3D(floor[next], plate)});
            below = next;
        }
        band.insert(band.end(), {upper, FVector3D(floor[below], plate), nextUpper});
    }
    mesh.triangles(band);
}

/// The bits of a point, to tell points apart exactly.
std::uint64_t bitsOf(const FVector2D& point) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32 | std::bit_cast<std::uint32_t>(point.y);
}

/// The rings without the stretches that they run both ways between them, bit for bit: where the cavity closes on
/// itself along a slit of solid that has no width, as where the insets of the layers above cut it along a slit of the
/// model, a band on both sides would be two faces lying on each other. The first strip closes on itself along such a
/// stretch without the band. What is left is chained into rings again, each edge on to the next one left that starts
/// where it ends, in the rings' order: the regions on both sides of the stretch become one.
Hollow::Paths withoutStretchesRunBothWays(const Hollow::Paths& rings) {
    struct Edge {
        std::size_t ring, at;
    };
    std::vector<Edge> edges;
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        for (std::size_t at = 0; at < rings[ring].size(); ++at) edges.push_back({ring, at});
    }
    const auto from = [&](const Edge& edge) { return bitsOf(rings[edge.ring][edge.at]); };
    const auto to = [&](const Edge& edge) {
        const Hollow::Path& ring = rings[edge.ring];
        return bitsOf(ring[(edge.at + 1) % ring.size()]);
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::size_t>> unmatched;
    std::vector<bool> cancelled(edges.size(), false);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const auto back = unmatched.find({to(edges[e]), from(edges[e])});
        if (back != unmatched.end() && !back->second.empty()) {
            cancelled[e] = cancelled[back->second.back()] = true;
            back->second.pop_back();
        } else {
            unmatched[{from(edges[e]), to(edges[e])}].push_back(e);
        }
    }
    if (std::ranges::find(cancelled, true) == cancelled.end()) return rings;
    Hollow::Paths chained;
    std::vector<bool> taken(edges.size(), false);
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (cancelled[first] || taken[first]) continue;
        Hollow::Path& ring = chained.emplace_back();
        for (std::size_t e = first; !taken[e];) {
            taken[e] = true;
            ring.push_back(rings[edges[e].ring][edges[e].at]);
            const std::uint64_t end = to(edges[e]);
            std::size_t next = e + 1 < edges.size() && edges[e + 1].ring == edges[e].ring
                                   ? e + 1
                                   : e + 1 - rings[edges[e].ring].size();  // round to the ring's first edge
            while (cancelled[next] || (taken[next] && next != first) || from(edges[next]) != end)
                next = (next + 1) % edges.size();
            e = next;
        }
    }
    return chained;
}

/// The points that the outline passes through more than once, bit for bit: where two solids of the cut meet at a
/// point, as where the cut takes a corner of the model onto its plane and the faces beyond it reach below the plane.
std::unordered_set<std::uint64_t> pointsMetTwice(const Hollow::Paths& outline) {
    std::unordered_map<std::uint64_t, int> visits;
    for (const Hollow::Path& ring : outline) {
        for (const FVector2D& point : ring) ++visits[bitsOf(point)];
    }
    std::unordered_set<std::uint64_t> met;
    for (const auto& [point, count] : visits) {
        if (count > 1) met.insert(point);
    }
    return met;
}

/// A floor point for the corner `at` of a ring, from `before` to `after` on the floor's grid, that lies strictly inside
/// the corner, on the ring's left, and as near it as the grid allows; `at` itself where none lies within a quarter of
/// the shorter side. Exact.
PairInt insideCorner(const PairInt& before, const PairInt& at, const PairInt& after) {
    const double outX = after.x - at.x, outY = after.y - at.y, backX = before.x - at.x, backY = before.y - at.y;
    // The solid lies counter-clockwise from the way out round to the way back.
    double opening = std::atan2(outX * backY - outY * backX, outX * backX + outY * backY);
    if (opening <= 0) opening += 2 * std::numbers::pi;
    const double middle = std::atan2(outY, outX) + opening / 2;
    const double reach = std::min(std::hypot(outX, outY), std::hypot(backX, backY)) / 4;
    const bool convex = opening < std::numbers::pi;
    for (double steps = 1; steps <= reach; steps *= 2) {
        const PairInt inside(at.x + static_cast<std::int32_t>(std::lround(steps * std::cos(middle))),
                             at.y + static_cast<std::int32_t>(std::lround(steps * std::sin(middle))));
        const bool leftOfWayIn = turnSign(before, at, inside) > 0, leftOfWayOut = turnSign(at, after, inside) > 0;
        if (convex ? leftOfWayIn && leftOfWayOut : leftOfWayIn || leftOfWayOut) return inside;
    }
    return at;
}

/// Where two solids of the outline meet at a point, the band of each comes down from it to a floor point of its own,
/// just inside its own corner: two bands down to one point would share their edge there, four faces on one edge, and
/// the floors would touch at it. Apart below, the bands meet only at the point itself, which the faces of the cut
/// already share, and the surface round it closes as one.
void partFloorsWhereTheyMeet(const Hollow::Path& ring, const std::unordered_set<std::uint64_t>& metTwice,
                             std::vector<bool>& onFloor, Hollow::Path& floor, double scale) {
    std::vector<std::size_t> met;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        if (!metTwice.contains(bitsOf(ring[k]))) continue;
        onFloor[k] = true;
        met.push_back(k);
    }
    // The points that the floor laid for the ring, as `onFloorGrid` laid them.
    const auto floorPointFrom = [&](std::size_t k, std::size_t step) {
        do {
            k = (k + step) % ring.size();
        } while (!onFloor[k]);
        return toGrid(ring[k], scale);
    };
    for (const std::size_t k : met) {
        const PairInt inside =
            insideCorner(floorPointFrom(k, ring.size() - 1), toGrid(ring[k], scale), floorPointFrom(k, 1));
        floor[k] = fromGrid(inside, scale);
    }
}

/// Walls from the rings down to the plate at `plate` (mm): from `cutZ` for the first `outlineRings`, the model's own,
/// from `wallZ` for the rest, the cavity's. Gives the rings of the floor that they stand on, on its grid of `scale`
/// steps per mm. The cavity's rings lie on the wall's grid, and the floor takes each of their points.
Hollow::Paths appendBands(VertexElements& mesh, const Hollow::Paths& rings, std::size_t outlineRings, float cutZ,
                          float wallZ, float plate, double scale) {
    // The model's outline and the cavity's rings, each without what they run both ways.
    Hollow::Paths tidied;
    std::size_t tidiedOutlineRings = 0;
    for (const bool outline : {true, false}) {
        Hollow::Paths part;
        for (std::size_t i = outline ? 0 : outlineRings; i < (outline ? outlineRings : rings.size()); ++i)
            part.push_back(withoutSpikes(rings[i]));
        for (const Hollow::Path& ring : withoutStretchesRunBothWays(part)) tidied.push_back(withoutSpikes(ring));
        if (outline) tidiedOutlineRings = tidied.size();
    }
    const std::unordered_set<std::uint64_t> metTwice =
        pointsMetTwice(Hollow::Paths(tidied.begin(), tidied.begin() + static_cast<std::ptrdiff_t>(tidiedOutlineRings)));
    Hollow::Paths floorRings;
    for (std::size_t i = 0; i < tidied.size(); ++i) {
        const Hollow::Path& ring = tidied[i];
        if (ring.size() < 3) continue;
        const bool outline = i < tidiedOutlineRings;
        std::vector<bool> onFloor = outline ? floorPointsOf(ring) : std::vector<bool>(ring.size(), true);
        Hollow::Path onGrid;
        onGrid.reserve(ring.size());
        for (const FVector2D& point : ring) onGrid.push_back(onFloorGrid(point, scale));
        if (outline) partFloorsWhereTheyMeet(ring, metTwice, onFloor, onGrid, scale);
        appendBand(mesh, ring, onGrid, onFloor, outline ? cutZ : wallZ, plate);
        Hollow::Path& floor = floorRings.emplace_back();
        for (std::size_t k = 0; k < ring.size(); ++k) {
            if (onFloor[k]) floor.push_back(onGrid[k]);
        }
    }
    return floorRings;
}

}  // namespace

void DigEmptyBase::cutBottomFunc(ModelBase* model, bool pathsOnly) {
    if (pathsOnly) {
        std::vector<fIndex_t> noFaces;
        std::vector<FVector3D> noTris;
        CutBottom::Cut(model, bottomCutZ, bottomCutPaths, noFaces, noTris, /*pathsOnly=*/true);
        return;
    }
    bottomCut = CutBottom::facesAt(model->mesh, bottomCutZ);
    bottomPieces = BasePieces(bottomCut);
    std::vector<PlaneCutModelInterSeg> segments = bottomCut.segments;
    bottomCutPaths.clear();
    GenClosedPathsByNorm::GenClosedPaths(segments, bottomCutPaths);
    // In the order of `bottomCut.faces`, one for each face that it replaces: the skirt pairs them by that order.
    std::vector<fIndex_t> deletedFaces;
    for (const PlaneCut::Face& face : bottomCut.faces) {
        if (face.replaced) deletedFaces.push_back(face.face);
    }
    model->setReBindVboAppending(true);
    bottomCutFaces = TriOpData::fIdx2TriOpData(deletedFaces, model);

    const RWMutex::WriteMutex lock(model->modelMutex);
    for (const fIndex_t& face : deletedFaces) model->mesh.setFIdxStatus(face, VertexElement::Deleted);

    const std::string info = getInfo();
    const std::size_t words = model->getVertexIndexCount(VertexElement::AnyStatus);
    const bool large = words >= kWordsWorthReporting;
    if (large) setInfo(markedForTranslation("Cut model bottom"));
    setBaseValue(0, 0.5f);
    compact(model->mesh, words, large ? this : nullptr);
    model->mesh.triangles(bottomCut.keptTris);
    model->mesh.proceseModelAfterLoad();
    setInfo(info);
    setBaseValue(50, 0.5f);
}

void DigEmptyBase::processBottomPro(ModelBase* model) {
    // The wall left open the rings of its first layer, each lying wholly over a piece that it named. Where it left
    // none open, the bottom stays closed. (Where it floored one that reached beyond the base, the model is hollowed
    // again over a closed bottom and this does not run.)
    const Hollow::Paths cavityRings = cavityRingsOf(hollow->bottomCavityRings);
    const std::vector<std::uint32_t>& opened = hollow->bottomOpenedPieces;
    const float plate = model->minPnt.z;
    const RWMutex::WriteMutex lock(model->modelMutex);

    // A piece below the cut that no cavity comes down to would only trade its own faces for a skirt that has no
    // opening to frame: it gets them back.
    BaseOpening base = keepWholeWhereClosed(model->mesh, bottomCut, bottomPieces, opened);
    if (base.keepsAnyWhole) {  // the outline and the removed faces are then those of the pieces that stay cut
        bottomCutFaces = recordsStillRemoved(bottomCut, bottomCutFaces, base.putBack);
        std::vector<PlaneCutModelInterSeg> chained = base.segments;
        bottomCutPaths.clear();
        GenClosedPathsByNorm::GenClosedPaths(chained, bottomCutPaths);
    }
    bottomOpened = !opened.empty();
    if (!bottomOpened) {
        const float rim = wallThickness + kNarrowestOpening / 2;
        // Below the cut alone, a piece has no outline there to be narrow.
        const Hollow::Paths outline = outlineAtCut(bottomCut.segments);
        const bool narrow = !outline.empty() && insideOfWall(outline, rim).empty();
        bottomLack = narrow ? BottomLack::Base : BottomLack::Cavity;
        return;
    }

    // The model's outline meets the cut faces, the cavity's rings the wall's first layer.
    Hollow::Paths rings = outlineAtCut(std::move(base.segments));
    const std::size_t outlineRings = rings.size();
    rings.insert(rings.end(), cavityRings.begin(), cavityRings.end());
    const double scale = floorScaleOf(rings);
    appendFloor(model->mesh,
                appendBands(model->mesh, rings, outlineRings, bottomCutZ, hollow->heights.front(), plate, scale), plate,
                scale);
}
