#include "support/points/island_starts.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <numbers>
#include <numeric>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "geometry/vexa_math_helper.h"
#include "support/points/surface_index.h"

namespace {

constexpr float kLevel = 0.002f;  // mm; vertices this close in height form a level patch
// A body that rests on material holds where the two share material this far out from the lowest place, this high
// over and under it: about a layer high and two pixels wide.
constexpr float kContactWidth = 0.1f;  // mm
constexpr float kContactRise = 0.05f;  // mm
constexpr int kContactDirections = 8;
// A point that only touches what is under it gets its support `kTipRaise` up the body, where a tip has room. The way
// up crosses level ground only within `kTipReach` sideways of the point, so that the support stays by the point.
constexpr float kTipRaise = 0.3f;  // mm
constexpr float kTipReach = 0.3f;  // mm

/// Faces round a vertex that share an edge there.
struct Sheet {
    std::vector<std::uint32_t> faces;  ///< in their order round the vertex
    bool rises = true;                 ///< no face has a corner at or below the vertex
};

/// The welded mesh, and the faces round each vertex.
class VertexFans {
public:
    explicit VertexFans(const SurfaceIndex& surface) {
        surface.weldInto(mesh);
        start.resize(mesh.vertices.size() + 2);
        for (const std::uint32_t vertex : mesh.indices) ++start[vertex + 2];
        std::partial_sum(start.begin(), start.end(), start.begin());
        faces.resize(mesh.indices.size());
        for (std::size_t word = 0; word < faces.size(); ++word) {
            faces[start[mesh.indices[word] + 1]++] = static_cast<std::uint32_t>(word / 3);
        }
    }

    std::size_t vertexCount() const { return mesh.vertices.size(); }
    const FVector3D& position(std::uint32_t vertex) const { return mesh.vertices[vertex]; }
    std::span<const std::uint32_t> facesAt(std::uint32_t vertex) const {
        return {faces.data() + start[vertex], faces.data() + start[vertex + 1]};
    }
    std::span<const std::uint32_t, 3> cornersOf(std::uint32_t face) const {
        return std::span<const std::uint32_t, 3>(mesh.indices.data() + 3 * std::size_t{face}, 3);
    }
    /// Whether every corner of `face` but `vertex` lies above it.
    bool risesFrom(std::uint32_t vertex, std::uint32_t face) const {
        return std::ranges::all_of(cornersOf(face), [&](std::uint32_t corner) {
            return corner == vertex || position(corner).z > position(vertex).z + kLevel;
        });
    }
    /// A place `rise` mm above `vertex`, on the way along edges to ever higher neighbours, whose first step goes over
    /// `firstFaces` alone and which crosses level ground near `vertex` to where the surface rises on; or the top of
    /// that way, which is on the level ground where that is broad.
    FVector3D upTheSurface(std::uint32_t vertex, float rise, std::span<const std::uint32_t> firstFaces) const {
        const float goal = position(vertex).z + rise;
        for (std::uint32_t at = vertex;;) {
            std::uint32_t highest = at;
            for (const std::uint32_t face : at == vertex ? firstFaces : facesAt(at)) {
                for (const std::uint32_t corner : cornersOf(face)) {
                    if (position(corner).z > position(highest).z) highest = corner;
                }
            }
            if (highest == at && at != vertex) std::tie(at, highest) = wayOffLevel(at, position(vertex));
            const FVector3D& from = position(at);
            const FVector3D& to = position(highest);
            if (highest == at) return from;
            if (to.z >= goal) return from + (to - from) * ((goal - from.z) / (to.z - from.z));
            at = highest;
        }
    }
    /// A strict order, so that every patch has exactly one lowest vertex.
    bool isBelow(std::uint32_t a, std::uint32_t b) const {
        return std::tie(position(a).z, a) < std::tie(position(b).z, b);
    }
    /// The least slope from `vertex` to a corner of `fan`, as an angle over the level (radians).
    float leastSlope(std::uint32_t vertex, std::span<const std::uint32_t> fan) const {
        float least = FLT_MAX;
        for (const std::uint32_t face : fan) {
            for (const std::uint32_t corner : cornersOf(face)) {
                if (corner == vertex) continue;
                const FVector3D step = position(corner) - position(vertex);
                least = std::min(least, std::atan2(step.z, FVector2D(step).length()));
            }
        }
        return least;
    }

private:
    /// Over the level ground round `vertex`, which has no higher neighbour, as far as `kTipReach` sideways from
    /// `point`: a vertex of it and its highest neighbour that is higher than the ground; both `vertex` where the
    /// ground has none there, at a top or on a broad shoulder.
    std::pair<std::uint32_t, std::uint32_t> wayOffLevel(std::uint32_t vertex, const FVector3D& point) const {
        const float ground = position(vertex).z + kLevel;
        const auto withinReach = [&](std::uint32_t corner) {
            return FVector2D(position(corner)).distanceToPoint(FVector2D(point)) <= kTipReach;
        };
        std::pair way{vertex, vertex};
        std::vector<std::uint32_t> level{vertex};
        std::unordered_set<std::uint32_t> seen{vertex};
        for (std::size_t next = 0; next < level.size(); ++next) {
            for (const std::uint32_t face : facesAt(level[next])) {
                for (const std::uint32_t corner : cornersOf(face)) {
                    if (position(corner).z > ground) {
                        if (position(corner).z > position(way.second).z) way = {level[next], corner};
                    } else if (position(corner).z >= position(vertex).z - kLevel && withinReach(corner) &&
                               seen.insert(corner).second) {
                        level.push_back(corner);
                    }
                }
            }
        }
        return way;
    }

    VertexElement mesh;
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> faces;
};

/// Reads the fan round one vertex at a time as sheets, in time linear in its faces, however many there are. Keeps
/// scratch space for one fan between calls, so one thread at a time.
class SheetReader {
public:
    explicit SheetReader(const VertexFans& mesh) : fans(mesh), slot(mesh.vertexCount(), kFree) {}

    /// The faces round `vertex` of a sheet that rises from it on every side, where another sheet, which meets it only
    /// there, goes on all round the vertex: the point of a body that stands on another surface and touches it in this
    /// vertex alone. Where the other sheet rises all round as well, the vertex lies in a dimple of it, which opens
    /// round the body: the body is the steeper sheet. Empty when there is no such sheet.
    std::vector<std::uint32_t> risingSheetAt(std::uint32_t vertex) {
        const std::span<const std::uint32_t> round = fans.facesAt(vertex);
        const auto risesWhole = [&](std::uint32_t face) { return fans.risesFrom(vertex, face); };
        // A sheet closed round the vertex has three faces at least.
        if (std::ranges::count_if(round, risesWhole) < kClosedFan) return {};
        std::vector<Sheet> sheets = sheetsAt(vertex);
        // Of the sheets that rise, the body is the one that rises most steeply where it rises least.
        Sheet* body = nullptr;
        float bodySlope = -FLT_MAX;
        for (Sheet& sheet : sheets) {
            if (!sheet.rises || std::ssize(sheet.faces) < kClosedFan) continue;
            if (const float slope = fans.leastSlope(vertex, sheet.faces); slope > bodySlope) {
                body = &sheet;
                bodySlope = slope;
            }
        }
        if (!body) return {};
        // The other sheet must go on round the vertex: where the surface is only torn open there, it goes on down
        // across the tear, and the vertex is no point of anything.
        const auto passesThrough = [&](const Sheet& sheet) {
            return &sheet != body && closesRound(vertex, sheet.faces);
        };
        return std::ranges::any_of(sheets, passesThrough) ? std::move(body->faces) : std::vector<std::uint32_t>{};
    }

private:
    static constexpr std::ptrdiff_t kClosedFan = 3;  // the fewest faces that close round a vertex
    static constexpr std::uint32_t kFree = UINT32_MAX;

    /// The faces round `vertex` as sheets, in the order of their first faces round it. Two faces that share a corner
    /// besides `vertex` share the edge to it.
    std::vector<Sheet> sheetsAt(std::uint32_t vertex) {
        const std::span<const std::uint32_t> round = fans.facesAt(vertex);
        parent.resize(round.size());
        std::iota(parent.begin(), parent.end(), 0u);
        const auto rootOf = [this](std::uint32_t face) {
            while (parent[face] != face) face = parent[face] = parent[parent[face]];
            return face;
        };
        forEachCorner(vertex, round, [&](std::uint32_t corner, std::uint32_t face) {
            if (slot[corner] == kFree) {
                slot[corner] = face;
            } else {
                // The lower root stays, so that a sheet is named by its first face.
                const std::uint32_t a = rootOf(face), b = rootOf(slot[corner]);
                parent[std::max(a, b)] = std::min(a, b);
            }
        });
        clearSlots();

        std::vector<Sheet> sheets;
        sheetOf.resize(round.size());
        for (std::uint32_t face = 0; face < round.size(); ++face) {
            const std::uint32_t root = rootOf(face);
            if (root == face) {
                sheetOf[face] = static_cast<std::uint32_t>(sheets.size());
                sheets.emplace_back();
            }
            Sheet& sheet = sheets[sheetOf[root]];
            sheet.faces.push_back(round[face]);
            sheet.rises = sheet.rises && fans.risesFrom(vertex, round[face]);
        }
        return sheets;
    }

    /// Whether every edge at `vertex` of `fan` is a side of two of its faces at least: whether the fan has no open edge
    /// there.
    bool closesRound(std::uint32_t vertex, std::span<const std::uint32_t> fan) {
        forEachCorner(vertex, fan, [&](std::uint32_t corner, std::uint32_t /*face*/) {
            slot[corner] = slot[corner] == kFree ? 1 : slot[corner] + 1;
        });
        const bool closes = std::ranges::all_of(touched, [&](std::uint32_t corner) { return slot[corner] >= 2; });
        clearSlots();
        return closes;
    }

    /// Calls `visit(corner, position in fan)` once for each corner but `vertex` of each face of `fan`, and notes the
    /// corners for `clearSlots`.
    template <class Visit>
    void forEachCorner(std::uint32_t vertex, std::span<const std::uint32_t> fan, Visit visit) {
        for (std::uint32_t at = 0; at < fan.size(); ++at) {
            const std::span<const std::uint32_t, 3> corners = fans.cornersOf(fan[at]);
            for (std::size_t k = 0; k < corners.size(); ++k) {
                const std::uint32_t corner = corners[k];
                const auto earlier = corners.first(k);
                const bool isRepeat = std::ranges::find(earlier, corner) != earlier.end();  // in a face without area
                if (corner == vertex || isRepeat) continue;
                if (slot[corner] == kFree) touched.push_back(corner);
                visit(corner, at);
            }
        }
    }
    void clearSlots() {
        for (const std::uint32_t corner : touched) slot[corner] = kFree;
        touched.clear();
    }

    const VertexFans& fans;
    std::vector<std::uint32_t> slot;     // per vertex: a face of the fan at hand, or a count; else `kFree`
    std::vector<std::uint32_t> touched;  // the vertices whose slot is in use
    std::vector<std::uint32_t> parent;   // per face of the fan at hand: union-find
    std::vector<std::uint32_t> sheetOf;  // per root face of the fan at hand
};

/// A vertex below all its neighbours, or below all those of one of its sheets: the faces of that sheet, which is the
/// body that stands there on its point, or none.
struct Minimum {
    std::uint32_t vertex;
    std::vector<std::uint32_t> risingSheet;
};

/// The minima, lowest first.
std::vector<Minimum> localMinima(const VertexFans& fans) {
    SheetReader sheets(fans);
    std::vector<Minimum> minima;
    for (std::uint32_t vertex = 0; vertex < fans.vertexCount(); ++vertex) {
        const auto leadsDown = [&](std::uint32_t face) {
            return std::ranges::any_of(fans.cornersOf(face), [&](auto corner) { return fans.isBelow(corner, vertex); });
        };
        const bool isLowest = std::ranges::none_of(fans.facesAt(vertex), leadsDown);
        std::vector<std::uint32_t> risingSheet = sheets.risingSheetAt(vertex);
        if (isLowest || !risingSheet.empty()) minima.push_back({vertex, std::move(risingSheet)});
    }
    std::ranges::sort(minima, [&fans](const Minimum& a, const Minimum& b) { return fans.isBelow(a.vertex, b.vertex); });
    return minima;
}

/// Floods the patches round minima, which must come lowest first. No vertex is flooded twice.
class PatchFlood {
public:
    explicit PatchFlood(const VertexFans& mesh) : fans(mesh), floodedFrom(mesh.vertexCount(), kDry) {}

    /// The vertices that are level with `minimum` and joined to it; empty when they lead on to a lower place.
    std::vector<std::uint32_t> patchOf(std::uint32_t minimum) {
        if (floodedFrom[minimum] != kDry) return {};
        std::vector<std::uint32_t> patch{minimum};
        floodedFrom[minimum] = minimum;
        for (std::size_t next = 0; next < patch.size(); ++next) {
            for (const std::uint32_t face : fans.facesAt(patch[next])) {
                for (const std::uint32_t vertex : fans.cornersOf(face)) {
                    if (floodedFrom[vertex] == minimum) continue;
                    if (fans.position(vertex).z > fans.position(minimum).z + kLevel) continue;
                    if (floodedFrom[vertex] != kDry || fans.isBelow(vertex, minimum)) return {};
                    floodedFrom[vertex] = minimum;
                    patch.push_back(vertex);
                }
            }
        }
        return patch;
    }

private:
    static constexpr std::uint32_t kDry = UINT32_MAX;

    const VertexFans& fans;
    std::vector<std::uint32_t> floodedFrom;
};

/// The place of a patch that is nearest to the middle of its box: on a face if it has any, else on an edge.
FVector3D middleOf(const std::vector<std::uint32_t>& patch, const VertexFans& fans, const SurfaceIndex& surface) {
    BoundBox box;
    for (const std::uint32_t vertex : patch) box.combine(fans.position(vertex));
    const FVector3D middle = box.center();
    const auto isLevel = [&box](const FVector3D& corner) { return corner.z <= box.max.z; };

    FVector3D best = fans.position(patch.front());
    std::pair<bool, float> bestRank{true, FLT_MAX};
    const auto consider = [&](const FVector3D& place, bool onEdge) {
        if (const std::pair rank(onEdge, place.distanceToPoint(middle)); rank < bestRank) {
            bestRank = rank;
            best = place;
        }
    };
    for (const std::uint32_t vertex : patch) {
        for (const std::uint32_t number : fans.facesAt(vertex)) {
            const SurfaceIndex::Face& face = surface.faces()[number];
            FVector3D nearest;
            if (std::ranges::all_of(face.corners, isLevel)) {
                // The nearest point of a face beside the middle is on the patch's rim, where a tip holds badly.
                const bool holdsMiddle =
                    VexaMathHelper::pntDistTri(middle, face.corners.data(), face.normal(), nearest) <= kLevel;
                consider(holdsMiddle ? nearest : (face.corners[0] + face.corners[1] + face.corners[2]) / 3, false);
                continue;
            }
            for (const FVector3D& corner : face.corners) {
                if (!isLevel(corner) || corner == fans.position(vertex)) continue;
                VexaMathHelper::nearestPntOnSeg(middle, fans.position(vertex), corner, nearest);
                consider(nearest, /*onEdge=*/true);
            }
        }
    }
    return best;
}

enum class Footing { Air, Held, Touch };

/// What is under a low place. Under the floor of a dent there is material, and over it air. Material over and under
/// is a body that rests on another or sits in it, and it is held only where the two meet over a printable area: a
/// point or a sliver of contact lies between two layers that share no lit pixel.
Footing footingOf(const SurfaceIndex& surface, const FVector3D& place) {
    const auto solidAt = [&surface, &place](float dx, float dy, float dz) {
        return surface.encloses({place.x + dx, place.y + dy, place.z + dz});
    };
    if (!solidAt(0, 0, -kLevel)) return Footing::Air;
    if (!solidAt(0, 0, kContactRise)) return Footing::Held;
    for (int step = 0; step < kContactDirections; ++step) {
        const double angle = 2 * std::numbers::pi * step / kContactDirections;
        const auto dx = static_cast<float>(kContactWidth * std::cos(angle));
        const auto dy = static_cast<float>(kContactWidth * std::sin(angle));
        if (solidAt(dx, dy, kContactRise) && solidAt(dx, dy, -kContactRise)) return Footing::Held;
    }
    return Footing::Touch;
}

}  // namespace

std::vector<FVector3D> findIslandStarts(const SurfaceIndex& surface) {
    const VertexFans fans(surface);
    PatchFlood flood(fans);
    std::vector<FVector3D> starts;
    for (const auto& [minimum, risingSheet] : localMinima(fans)) {
        // A point that touches another sheet is a patch of its own; the flood would run on over the other sheet.
        const bool tip = !risingSheet.empty();
        const std::vector<std::uint32_t> patch = tip ? std::vector<std::uint32_t>{minimum} : flood.patchOf(minimum);
        if (patch.empty()) continue;
        const float level = fans.position(minimum).z;
        const auto footing = [&](const FVector3D& place) { return footingOf(surface, {place.x, place.y, level}); };
        const auto isHeld = [&](const FVector3D& place) { return footing(place) == Footing::Held; };
        if (std::ranges::any_of(patch, isHeld, [&fans](auto vertex) { return fans.position(vertex); })) continue;
        if (patch.size() == 1 && footing(fans.position(minimum)) == Footing::Touch) {
            // No tip fits between the point and what it touches; one a little higher up the body holds it as well.
            // At a point of a body that stands on another surface, the way up starts on that body.
            const std::span<const std::uint32_t> body = tip ? risingSheet : fans.facesAt(minimum);
            starts.push_back(fans.upTheSurface(minimum, kTipRaise, body));
            continue;
        }
        if (const FVector3D start = middleOf(patch, fans, surface); !isHeld(start)) starts.push_back(start);
    }
    return starts;
}
