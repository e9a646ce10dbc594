// Whether the openings of an open bottom are wide enough to drain the cavities that they open.

#include "host/hollowing/drain_openings.h"

#include <clipper.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

namespace {

constexpr double kScale = 1000;  // grid units per mm of the openings' booleans

/// The pieces of the wall joined through their points, by corner: the rings share the wall's points exactly.
class WallPieces {
public:
    explicit WallPieces(const std::vector<FVector3D>& wall) {
        // Each corner of a wall lies in several of its triangles: as many slots as points leave most of them free.
        rehash(std::bit_ceil(std::max<std::size_t>(wall.size(), kFewestSlots)));
        for (std::size_t i = 0; i + 2 < wall.size(); i += 3) {
            const int a = idOf(wall[i]);
            join(a, idOf(wall[i + 1]));
            join(a, idOf(wall[i + 2]));
        }
    }
    /// The piece of the wall that has the point as a corner, or -1.
    int pieceAt(const FVector3D& point) {
        const Slot& slot = slots_[position(bitsOf(point))];
        return slot.id < 0 ? -1 : rootOf(slot.id);
    }

private:
    static constexpr std::size_t kFewestSlots = 16;

    /// A corner by the bits of its coordinates, and its id; -1 in a free slot.
    struct Slot {
        std::uint64_t xy = 0;
        std::uint32_t z = 0;
        int id = -1;
    };

    static Slot bitsOf(const FVector3D& point) {
        return {std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32 | std::bit_cast<std::uint32_t>(point.y),
                std::bit_cast<std::uint32_t>(point.z)};
    }

    /// The slot of the corner, or the free one where it would go.
    std::size_t position(const Slot& corner) const {
        const std::uint64_t mixed = (corner.xy ^ (corner.xy >> 29) ^ (std::uint64_t{corner.z} << 17)) * kMixing;
        std::size_t at = static_cast<std::size_t>(mixed >> shift_);
        while (slots_[at].id >= 0 && (slots_[at].xy != corner.xy || slots_[at].z != corner.z)) {
            at = (at + 1) & (slots_.size() - 1);
        }
        return at;
    }
    int idOf(const FVector3D& point) {
        const Slot corner = bitsOf(point);
        Slot& slot = slots_[position(corner)];
        if (slot.id >= 0) return slot.id;
        slot = {corner.xy, corner.z, static_cast<int>(parents_.size())};
        parents_.push_back(slot.id);
        // At most half the slots in use, so that a search ends soon.
        if (2 * parents_.size() > slots_.size()) rehash(2 * slots_.size());
        return parents_.back();
    }
    void rehash(std::size_t count) {
        std::vector<Slot> old(count);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(count);
        for (const Slot& slot : old) {
            if (slot.id >= 0) slots_[position(slot)] = slot;
        }
    }
    int rootOf(int id) {
        while (parents_[id] != id) id = parents_[id] = parents_[parents_[id]];
        return id;
    }
    void join(int a, int b) { parents_[rootOf(a)] = rootOf(b); }

    static constexpr std::uint64_t kMixing = 0x9E3779B97F4A7C15ull;
    std::vector<Slot> slots_;  // a power of two of them
    std::vector<int> parents_;
    int shift_ = 0;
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
