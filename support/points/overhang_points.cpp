#include "support/points/overhang_points.h"

#include <algorithm>
#include <cmath>

#include "driver/parallel_for.h"
#include "foundation/numeric_cast.h"
#include "support/points/compass.h"
#include "support/points/nearby_points.h"
#include "support/points/printed_islands.h"
#include "support/points/printed_material.h"
#include "support/points/surface_index.h"
#include "support/structure/support_para.h"

namespace {

using Grid = DetermineSupPntParams;
using Interval = DetermSupPntInterval;

constexpr float kOnPlatform = 0.01f;   // mm; an underside this low is part of the first layer
constexpr float kOffSurface = 0.002f;  // mm
constexpr float kAngleSlack = 1e-6f;   // a face at exactly the limit is an overhang, however its normal is rounded
constexpr std::size_t kItemsPerTask = 4096;
constexpr std::size_t kPointsPerTask = 64;  // each may read a few hundred columns of the mesh

/// The free interval in a neighbour cell whose ceiling is the underside of the same material, or null.
const Interval* ceilingBeside(const Grid& grid, int cell, int index, std::size_t ring) {
    const Interval* material = grid.neighbourOf(cell, grid.intervalAt(cell, index + 1), ring);
    return material ? material - 1 : nullptr;
}

/// Whether the ceiling lies on a keel: an edge that hangs in the air as level as an overhang, between faces that are
/// both too steep to be one.
bool isOnKeel(const Grid& grid, int cell, int index, const OverhangRule& rule) {
    const Interval& space = grid.intervalAt(cell, index);
    for (std::size_t ring = 0; ring < kRingSteps.size(); ring += 2) {
        const Interval* beside = ceilingBeside(grid, cell, index, ring);
        if (!beside || beside->zHigh < space.zHigh || beside->zHigh > space.zHigh + 4 * grid.cellX) continue;
        if (-beside->normal.z >= rule.leastDownward) continue;
        const FVector2D run(FVector3D::normal(space.normal, beside->normal));
        if (run.length() < std::max(rule.leastDownward, kKeelRise)) continue;
        FVector2D across = FVector2D(-run.y, run.x).normalized();
        if (FVector2D::dotProduct(across, kRingSteps[ring]) < 0) across = -across;
        if (FVector2D::dotProduct(across, FVector2D(beside->normal)) > kKeelRise &&
            FVector2D::dotProduct(across, FVector2D(space.normal)) < -kKeelRise) {
            return true;
        }
    }
    return false;
}

void flagOverhangs(Grid& grid, const OverhangRule& rule) {
    const auto flagCell = [&](std::size_t number) {
        const int cell = static_cast<int>(number);
        for (int index = 0; index + 1 < static_cast<int>(grid.intervalsOf(cell).size()); index += 2) {
            Interval& space = grid.intervalAt(cell, index);
            space.flags &= ~kOverhangFlag;
            if (space.zHigh <= grid.groundZ + kOnPlatform || (space.has(kSealedFlag) && !rule.insideShells)) continue;
            if (-space.normal.z >= rule.leastDownward || isOnKeel(grid, cell, index, rule))
                space.flags |= kOverhangFlag;
        }
    };
    qel::parallelFor(static_cast<std::size_t>(grid.cellCount()), flagCell, kItemsPerTask);
}

/// Whether material leaves no room for the wide end of a tip under the ceiling, as in the corner against a wall.
bool isCramped(const Grid& grid, const Interval& space, const SupportPara::Top& tip) {
    const FVector3D wideEnd = space.pnt + space.normal * static_cast<float>(tip.connectLength - tip.touchDepth);
    const auto room = static_cast<float>(0.6 * tip.downDiameter + grid.cellX);
    for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) {
        if (grid.checkPntInInner(wideEnd + FVector3D(ringDirection(ring) * room, 0))) return true;
    }
    return false;
}

struct Candidate {
    /// Cramped cells get a point only where no other one reaches. Among the cells of a level rim the corners come
    /// first.
    auto rank() const { return std::tuple(cramped, openSides == 0, z, -openSides, cell); }

    bool cramped;
    float z;
    int openSides;  // neighbours that are no overhang
    int cell;
    int index;
};

std::vector<Candidate> candidatesInOrder(const Grid& grid, bool selectedOnly) {
    const auto isCandidate = [selectedOnly](const Interval* space) {
        return space && space->has(kOverhangFlag) && (space->selected || !selectedOnly);
    };
    const SupportPara::Top tip = SupportPara::GetInstance()->top;
    std::vector<Candidate> candidates;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        for (int index = 0; index + 1 < static_cast<int>(grid.intervalsOf(cell).size()); index += 2) {
            const Interval& space = grid.intervalAt(cell, index);
            if (!isCandidate(&space) || space.has(kSupportEffectFlag)) continue;
            int openSides = 0;
            for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) {
                openSides += !isCandidate(ceilingBeside(grid, cell, index, ring));
            }
            candidates.push_back({isCramped(grid, space, tip), space.zHigh, openSides, cell, index});
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::rank);
    return candidates;
}

/// Calls `visit` for the middle of a face, and for points just inside the edges of one that is longer than `step`.
template <class Visit>
void sampleFace(const SurfaceIndex::Face& face, float step, Visit visit) {
    constexpr float kInward = 0.1f;  // of the way to the middle
    const FVector3D middle = (face.corners[0] + face.corners[1] + face.corners[2]) / 3;
    visit(middle);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const FVector3D& from = face.corners[corner];
        const FVector3D edge = face.corners[(corner + 1) % 3] - from;
        const int steps = truncateTo(edge.length() / step);
        for (int i = 0; i < steps; ++i) {
            const FVector3D onEdge = from + edge * (static_cast<float>(i) / static_cast<float>(steps));
            visit(onEdge + (middle - onEdge) * std::min(kInward, kInward * step / middle.distanceToPoint(onEdge)));
        }
    }
}

}  // namespace

OverhangRule::OverhangRule() {
    const auto para = SupportPara::GetInstance();
    leastDownward = static_cast<float>(std::cos(qel::degreesToRadians(para->general.autoSupportAngle))) - kAngleSlack;
    leastDownward = std::max(leastDownward, kAngleSlack);  // a vertical wall never is one
    insideShells = para->general.supportInShellEnable;
}

bool OverhangRule::allows(const Grid& grid, const FVector3D& surfacePnt) const {
    if (surfacePnt.z <= grid.groundZ + kOnPlatform) return false;
    int cell = 0;
    int index = 0;
    return insideShells || !grid.getIntervalUnder(surfacePnt, cell, index) ||
           !grid.intervalAt(cell, index).has(kSealedFlag);
}

void addOverhangPnts(Grid& grid, bool selectedOnly) {
    const OverhangRule rule;
    flagOverhangs(grid, rule);
    for (const Candidate& candidate : candidatesInOrder(grid, selectedOnly)) {
        const Interval& space = grid.intervalAt(candidate.cell, candidate.index);
        if (space.has(kSupportEffectFlag)) continue;
        grid.expandFromOuterIntervalBySupportEffect_(candidate.cell, candidate.index, grid.workCells,
                                                     kSupportEffectFlag, grid.effectRadius);
        const bool onKeel = -space.normal.z < rule.leastDownward;
        const float thickness = grid.intervalAt(candidate.cell, candidate.index + 1).height();
        grid.resultPnts.push_back({space.pnt, onKeel ? kStraightDown : space.normal, 0, thickness / 2, space.flags});
    }
}

void addMissedFacePnts(Grid& grid, const SurfaceIndex& surface, float distance) {
    const OverhangRule rule;
    NearbyPoints known(distance);
    for (const DetermResultSupPnt& point : grid.resultPnts) known.add(point.mPos);

    const auto& faces = surface.faces();
    std::vector<std::vector<std::pair<FVector3D, FVector3D>>> missed(faces.size() / kItemsPerTask + 1);
    qel::parallelFor(missed.size(), [&](std::size_t batch) {
        for (std::size_t i = batch * kItemsPerTask; i < std::min((batch + 1) * kItemsPerTask, faces.size()); ++i) {
            const FVector3D normal = faces[i].normal();
            if (-normal.z < rule.leastDownward) continue;
            sampleFace(faces[i], static_cast<float>(grid.cellX), [&](const FVector3D& pos) {
                if (known.anyNear(pos) || !rule.allows(grid, pos)) return;
                if (!surface.encloses(pos + normal * kOffSurface)) missed[batch].emplace_back(pos, normal);
            });
        }
    });
    for (const auto& batch : missed) {
        for (const auto& [pos, normal] : batch) {
            if (known.anyNear(pos)) continue;
            known.add(pos);
            grid.resultPnts.push_back(measuredPnt(surface, pos, normal));
        }
    }
}

void addKeelPnts(Grid& grid, const SurfaceIndex& surface, std::span<const KeelEdge> keels, float distance) {
    const OverhangRule rule;
    NearbyPoints known(distance);
    for (const DetermResultSupPnt& point : grid.resultPnts) known.add(point.mPos);
    for (const KeelEdge& keel : keels) {
        // A face that is an overhang has points of its own.
        if (keel.steepest >= rule.leastDownward || keel.level < rule.leastDownward) continue;
        const int steps = std::max(1, static_cast<int>(std::ceil(keel.from.distanceToPoint(keel.to) / grid.cellX)));
        for (int step = 0; step <= steps; ++step) {
            const FVector3D pos =
                keel.from + (keel.to - keel.from) * (static_cast<float>(step) / static_cast<float>(steps));
            if (known.anyNear(pos) || !rule.allows(grid, pos)) continue;
            known.add(pos);
            grid.resultPnts.push_back(measuredPnt(surface, pos, kStraightDown));
        }
    }
}

void addPrintedIslandPnts(Grid& grid, const SurfaceIndex& surface) {
    const OverhangRule rule;
    const PrintedMaterial printed(grid, surface);
    // A tip under a knife edge holds nothing until it reaches up to where the edge is a pixel thick.
    qel::parallelFor(
        grid.resultPnts.size(),
        [&](std::size_t point) {
            DetermResultSupPnt& result = grid.resultPnts[point];
            const std::optional<FVector3D> place = printed.holdingPlace(result.mPos);
            if (place && *place != result.mPos) result = DetermResultSupPnt::lowPnt(*place);
        },
        kPointsPerTask);
    std::vector<FVector3D> held;
    for (const DetermResultSupPnt& point : grid.resultPnts) held.push_back(point.mPos);
    PrintedIslands islands = findPrintedIslands(grid, printed, held);
    const auto tipWidth = static_cast<float>(SupportPara::GetInstance()->top.upDiameter);
    for (const auto& [cell, index] : islands.starts) {
        const Interval& space = grid.intervalAt(cell, index);
        if (!rule.allows(grid, space.pnt)) continue;
        const FVector3D start = printed.holdingPlace(space.pnt).value_or(space.pnt);
        // A point beside the start whose tip would hold nothing moves there; a second one would crowd it.
        const auto missedHere = std::ranges::find_if(islands.missed, [&](std::size_t point) {
            return (grid.resultPnts[point].mPos - space.pnt).length() < tipWidth;
        });
        if (missedHere == islands.missed.end()) {
            grid.resultPnts.push_back(DetermResultSupPnt::lowPnt(start));
            continue;
        }
        grid.resultPnts[*missedHere] = DetermResultSupPnt::lowPnt(start);
        islands.missed.erase(missedHere);
    }
}

DetermResultSupPnt measuredPnt(const SurfaceIndex& surface, const FVector3D& pos, const FVector3D& normal) {
    const FVector3D aboveAll(pos.x, pos.y, surface.bounds().max.z + 1);
    const auto top = surface.firstCrossing(pos, aboveAll, SurfaceIndex::Sense::Leaving);
    return {pos, normal, 0, top ? top->distance / 2 : kUnlimitedThickness, kOverhangFlag | kSupportEffectFlag};
}
