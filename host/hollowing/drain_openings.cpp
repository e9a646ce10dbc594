// Whether the openings of an open bottom are wide enough to drain the cavities that they open.

#include "host/hollowing/drain_openings.h"

#include <clipper.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>

#include "foundation/fast_hash.h"

namespace {

constexpr double kScale = 1000;  // grid units per mm of the openings' booleans

/// The pieces of the wall joined through their points, by corner: the rings share the wall's points exactly.
class WallPieces {
public:
    explicit WallPieces(const std::vector<FVector3D>& wall) {
        // A corner of a closed wall lies in about six of its triangles: half a slot for each corner listed keeps the
        // table from growing while it is filled.
        ids_.reserve(wall.size() / 2 + 1);
        for (std::size_t i = 0; i + 2 < wall.size(); i += 3) {
            const int a = idOf(wall[i]);
            join(a, idOf(wall[i + 1]));
            join(a, idOf(wall[i + 2]));
        }
    }
    /// The piece of the wall that has the point as a corner, or -1.
    int pieceAt(const FVector3D& point) {
        const int slot = ids_.find(point);
        return slot == Ids::kNoSlot ? -1 : rootOf(ids_.valueAt(slot));
    }

private:
    using Ids = FastHash<FVector3D, int>;

    int idOf(const FVector3D& point) {
        if (const int slot = ids_.find(point); slot != Ids::kNoSlot) return ids_.valueAt(slot);
        const int id = static_cast<int>(parents_.size());
        ids_.insert(point, id);
        parents_.push_back(id);
        return id;
    }
    int rootOf(int id) {
        while (parents_[id] != id) id = parents_[id] = parents_[parents_[id]];
        return id;
    }
    void join(int a, int b) { parents_[rootOf(a)] = rootOf(b); }

    Ids ids_{{FLT_MAX, FLT_MAX, FLT_MAX}};  // no corner of a wall lies there
    std::vector<int> parents_;
};

ClipperLib::Path onGrid(const Hollow::Path& ring) {
    ClipperLib::Path path;
    for (const FVector2D& point : ring) {
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(point.x * kScale)),
                          static_cast<ClipperLib::cInt>(std::llround(point.y * kScale)));
    }
    return path;
}

/// Whether a disc `width` mm across fits into the opening.
bool fitsDisc(const ClipperLib::Paths& opening, double width) {
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(opening, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths left;
    offset.Execute(left, -width / 2 * kScale);
    return !left.empty();
}

/// mm, the narrowest multiple of kWidthStep, up to kNarrowestDrain, that is the width of a disc that does not fit into
/// the opening.
float noDiscFitsFrom(const ClipperLib::Paths& opening) {
    // In steps: a disc `fits` steps across fits (none at all when 0), one `failsAt` steps across does not.
    int fits = 0, failsAt = static_cast<int>(std::lround(kNarrowestDrain / kWidthStep));
    while (failsAt - fits > 1) {
        const int middle = (fits + failsAt) / 2;
        (fitsDisc(opening, middle * double{kWidthStep}) ? fits : failsAt) = middle;
    }
    return static_cast<float>(failsAt) * kWidthStep;
}

}  // namespace

UndrainedCavities undrainedCavities(const Hollow::Paths& openings, float z, const std::vector<FVector3D>& wall) {
    // The rings run clockwise round the cavity: each outer one, with the rings of the wall's solid inside it, is one
    // opening.
    ClipperLib::Clipper uniting;
    for (const Hollow::Path& ring : openings) {
        if (ring.size() >= 3) uniting.AddPath(onGrid(ring), ClipperLib::ptSubject, /*closed=*/true);
    }
    ClipperLib::PolyTree nested;
    uniting.Execute(ClipperLib::ctUnion, nested, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    if (nested.Total() == 0) return {};

    WallPieces pieces(wall);
    // By piece of the wall: whether it drains anywhere, and how wide a disc fits into none of its narrow openings.
    std::map<int, std::pair<bool, float>> cavities;
    // An opening whose piece is not found is a cavity of its own: it vouches for no other.
    int unknownPiece = -1;
    for (const ClipperLib::PolyNode* node = nested.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole()) continue;
        ClipperLib::Paths opening{node->Contour};
        for (const ClipperLib::PolyNode* hole : node->Childs) opening.push_back(hole->Contour);
        // The opening's rings came from the wall's own points: its outer ring, on whose points the contour runs, tells
        // its piece.
        int piece = -1;
        for (const Hollow::Path& ring : openings) {
            if (ring.empty() || ClipperLib::PointInPolygon(onGrid({ring.front()}).front(), node->Contour) >= 0)
                continue;
            piece = pieces.pieceAt(FVector3D(ring.front(), z));
            if (piece >= 0) break;
        }
        if (piece < 0) piece = unknownPiece--;
        auto& [drains, noDiscFits] = cavities[piece];
        if (drains) continue;
        if (fitsDisc(opening, kNarrowestDrain)) {
            drains = true;
        } else {
            noDiscFits = std::max(noDiscFits, noDiscFitsFrom(opening));
        }
    }
    UndrainedCavities undrained;
    for (const auto& [piece, cavity] : cavities) {
        if (cavity.first) continue;
        ++undrained.count;
        undrained.noDiscFits = std::max(undrained.noDiscFits, cavity.second);
    }
    return undrained;
}
