// The cavity just above an open bottom, where the wall's window still holds copies of the first height: it goes on
// only from the cavity below it.

#include "hollow/wall/cavity_near_base.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "geometry/triangulation/grid_geometry.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/section_rings.h"

namespace {

/// The final path on the wall's grid, as the strips take it.
ClipperLib::Path onTheGrid(const Hollow::Path& ring) {
    ClipperLib::Path path;
    for (const FVector2D& point : ring) {
        const PairInt p = toGridKeepingLaid(point, Hollow::kScale);
        path.emplace_back(p.x, p.y);
    }
    return path;
}

/// Whether the point lies in the cavity `below` or on its rings, or is one of its tips.
bool inCavity(const ClipperLib::IntPoint& point, const ClipperLib::Paths& below) {
    bool inside = false;
    for (const ClipperLib::Path& ring : below) {
        if (ring.size() < 3) {
            if (std::ranges::find(ring, point) != ring.end()) return true;
            continue;
        }
        const int where = ClipperLib::PointInPolygon(point, ring);
        if (where < 0) return true;
        inside ^= where > 0;
    }
    return inside;
}

bool isOuter(const ClipperLib::Path& ring) { return ring.size() >= 3 && ClipperLib::Area(ring) > 0; }

/// For each ring, the first ring of its piece: an outer ring or a tip is its own, a hole that of the smallest outer
/// ring round it.
std::vector<std::size_t> pieceOfEachRing(const std::vector<ClipperLib::Path>& rings) {
    std::vector<std::size_t> pieceOf(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        pieceOf[i] = i;
        if (rings[i].size() < 3 || isOuter(rings[i])) continue;
        double smallest = 0;
        for (std::size_t outer = 0; outer < rings.size(); ++outer) {
            if (!isOuter(rings[outer]) || ClipperLib::PointInPolygon(rings[i].front(), rings[outer]) == 0) continue;
            const double area = ClipperLib::Area(rings[outer]);
            if (pieceOf[i] != i && area >= smallest) continue;
            pieceOf[i] = outer;
            smallest = area;
        }
    }
    return pieceOf;
}

/// Whether the piece, an outer ring with its holes or a tip, meets the cavity `below` or holds a tip of it.
bool goesOnFrom(const ClipperLib::Paths& piece, const ClipperLib::Paths& below) {
    if (piece.front().size() < 3) return !piece.front().empty() && inCavity(piece.front().front(), below);
    const bool holdsTip = std::ranges::any_of(below, [&](const ClipperLib::Path& tip) {
        return !tip.empty() && tip.size() < 3 && inCavity(tip.front(), piece);
    });
    return holdsTip || !combined(piece, below, ClipperLib::ctIntersection).empty();
}

}  // namespace

void keepWhatGoesOnFrom(const ClipperLib::Paths& below, Hollow::Paths& finals) {
    std::vector<ClipperLib::Path> rings;
    for (const Hollow::Path& final : finals) rings.push_back(onTheGrid(final));
    const std::vector<std::size_t> pieceOf = pieceOfEachRing(rings);
    std::vector<bool> goesOn(rings.size(), false);
    for (std::size_t piece = 0; piece < rings.size(); ++piece) {
        if (pieceOf[piece] != piece) continue;
        ClipperLib::Paths whole;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            if (pieceOf[i] == piece) whole.push_back(rings[i]);
        }
        goesOn[piece] = goesOnFrom(whole, below);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < finals.size(); ++i) {
        if (!goesOn[pieceOf[i]]) continue;
        if (kept != i) finals[kept] = std::move(finals[i]);
        ++kept;
    }
    finals.resize(kept);
}

bool Hollow::keepsCavityNearBase(int worker, const HollowStep& step) const {
    return worker == kUpward && openBottom_ && !largestPaths_ && !finalPaths_ && step.current->height < subSteps_;
}

bool Hollow::isFirstHeightNearBase(int worker, const HollowStep& step) const {
    return keepsCavityNearBase(worker, step) && step.current->height == 0;
}

bool Hollow::goesOnFromBelow(int worker, const HollowStep& step) const {
    return keepsCavityNearBase(worker, step) && step.current->height > 0;
}

void Hollow::keepCavityNearBase(int worker, const HollowStep& step) {
    std::vector<HollowWorker::PartCavity>& kept = workers_[worker]->cavitiesNearBase[step.current->height];
    kept.clear();
    for (const HollowPart& part : step.parts) {
        HollowWorker::PartCavity& cavity = kept.emplace_back();
        cavity.members = part.members;
        for (const Path& final : part.finals) cavity.cavity.push_back(onTheGrid(final));
    }
}

void Hollow::takeCavityBelow(int worker, const HollowStep& step, HollowPart& part) const {
    // The final paths that the part's strip will join: those of the parts below whose contours the part continues.
    ClipperLib::Paths& continued = part.cavityBelow.emplace();
    for (const HollowWorker::PartCavity& cavity : workers_[worker]->cavitiesNearBase[step.current->height - 1]) {
        const bool continues = std::ranges::any_of(cavity.members, [&](int member) {
            return std::ranges::find(part.previousMembers, member) != part.previousMembers.end();
        });
        if (continues) continued.insert(continued.end(), cavity.cavity.begin(), cavity.cavity.end());
    }
}
