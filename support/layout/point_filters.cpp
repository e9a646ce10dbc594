// Queries and filters that the engine offers its callers; no stage uses them.

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "geometry/vexa_math_helper.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_group_base.h"

namespace {

constexpr double kKeptPointRange = 0.7;  // mm, per axis

bool liesInDownwardHole(const ModelBase& model, const FVector3D& pnt) {
    const std::size_t holes =
        std::min({model.insertHoleCentres.size(), model.insertHoleAxes.size(), model.insertHoleSqRadii.size()});
    for (std::size_t hole = 0; hole < holes; ++hole) {
        const FVector3D& axis = model.insertHoleAxes[hole];
        if (axis.z > 0) continue;
        const FVector3D offset = pnt - model.insertHoleCentres[hole];
        const FVector3D alongAxis = axis * FVector3D::dotProduct(axis, offset);
        if (offset.lengthSquared() - alongAxis.lengthSquared() < model.insertHoleSqRadii[hole]) return true;
    }
    return false;
}

void thinAroundKeptPoints(std::vector<DetermResultSupPnt>& points) {
    std::vector<bool> dropped(points.size());
    for (std::size_t kept = points.size(); kept-- > 0;) {
        if (dropped[kept] || !points[kept].mKeep) continue;
        const FVector3D& pos = points[kept].mPos;
        for (std::size_t other = 0; other < points.size(); ++other) {
            if (other == kept || dropped[other]) continue;
            if (!VexaMathHelper::isSamePnt(pos, points[other].mPos, kKeptPointRange)) continue;
            dropped[pos.z < points[other].mPos.z ? other : kept] = true;
            break;
        }
    }
    std::size_t remaining = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (!dropped[index]) points[remaining++] = points[index];
    }
    points.resize(remaining);
}

struct SuspendLowPntData : QuadTreeDataBase {
    explicit SuspendLowPntData(const FVector3D& lowPnt) : pnt(lowPnt) {}

    FVector3D pnt;
};

class LowPntTree {
public:
    LowPntTree(const BoundBox2D& bounds, const std::vector<FVector3D>& lowPnts)
        : tree(bounds, ZyAddSupport::kQuadTreeDepth) {
        for (const FVector3D& pnt : lowPnts) tree.insert(&entries.emplace_back(pnt), BoundBox2D(pnt));
    }
    ~LowPntTree() { tree.clearDataVector(); }
    LowPntTree(const LowPntTree&) = delete;
    LowPntTree& operator=(const LowPntTree&) = delete;

    bool anyIn(const BoundBox& box) {
        tree.search(BoundBox2D(box));
        return std::ranges::any_of(tree.getSearched(), [&](const QuadTreeDataBase* entry) {
            return box.contain(static_cast<const SuspendLowPntData*>(entry)->pnt);
        });
    }

private:
    std::deque<SuspendLowPntData> entries;
    QuadTreeBase tree;
};

/// Makes `pnt` a support point, unless another one carries it already.
void offerLowPnt(DetermineSupPnt& detection, const FVector3D& pnt) {
    std::vector<DetermResultSupPnt>& results = detection.params.resultPnts;
    if (detection.params.lowPntEffects_(pnt, /*record=*/true)) {
        detection.touchPnts.push_back(pnt);
    } else if (!results.empty() && VexaMathHelper::isSamePnt(results.back().mPos, pnt, 0.1)) {
        results.pop_back();
    }
}

BoundBox reachOf(const SuspendArea& area) {
    BoundBox box({area.box2D.min, area.refZ}, {area.box2D.max, area.refZ});
    box.translate(-area.offset);
    return box.offsetCpy(1.1 * area.nearRange);
}

/// The area's own point, moved onto the underside if that is near.
FVector3D supportPntOf(const SuspendArea& area, const DetermineSupPntParams& grid) {
    FVector3D pnt = area.points.front();
    int cell = 0;
    int index = 0;
    if (!grid.getBelInterval(pnt, cell, index)) return pnt;
    if (!grid.intervalAt(cell, index).isOuter()) {
        // In the material: its underside is the top of the free space below, if there is any.
        if (index == 0) return pnt;
        --index;
    }
    const float underside = grid.intervalAt(cell, index).zHigh;
    if (underside - pnt.z < area.nearRange + 0.01) pnt.z = underside;
    return pnt;
}

}  // namespace

int ZyAddSupport::getVertSegUpmostInter(const FVector3D& top, float lowZ, FVector3D& out) const {
    if (!params->initDone) return 0;
    const FVector2D axis(top);
    const FVector2D range[] = {axis, axis};
    std::optional<float> highest;
    FVector3D corners[3];
    FVector3D normal;
    FVector3D hit;
    for (const auto faces = params->xySlice->begin();
         faces->getSliceVertexNormaFlagXYTravel(range, corners, &normal, nullptr);) {
        if (VexaMathHelper::vertSegInterTri(axis, lowZ, top.z, corners, normal, hit)) {
            highest = std::max(highest.value_or(hit.z), hit.z);
        }
    }
    if (!highest) return 0;
    out = {axis, *highest};
    return 1;
}

void ZyAddSupport::filterSupPntInToothCircle_(std::vector<DetermResultSupPnt>& points) const {
    if (!params->initDone) return;
    std::erase_if(points, [this](const DetermResultSupPnt& point) {
        return !point.mKeep && liesInDownwardHole(*params->model, point.mPos);
    });
    thinAroundKeptPoints(points);
}

void ZyAddSupport::suspendDetermineLowPnts_() {
    if (!params->initDone) return;
    DetermineSupPnt& detection = *params->determine;
    group->filterCells = detection.params.workCells;
    detection.determineLowPnts();

    const std::vector<FVector3D> lowPnts = std::exchange(detection.touchPnts, {});
    for (const FVector3D& pnt : lowPnts) offerLowPnt(detection, pnt);

    const ModelBase& model = *params->model;
    LowPntTree tree(BoundBox2D(BoundBox(model.minPnt, model.maxPnt)).offsetCpy(0.01), lowPnts);
    for (const SuspendArea& area : detection.suspendAreas) {
        if (area.valid && !area.points.empty() && !tree.anyIn(reachOf(area))) {
            offerLowPnt(detection, supportPntOf(area, detection.params));
        }
    }
}
