// The support group's view of its layout engine: what the group calls, answered by `ZyAddSupport` and its placement
// context. Linking this folder installs it (see the folder's CMakeLists.txt).

#include <cfloat>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_layout_engine.h"

namespace {

struct GridPlace {
    int cell;
    int interval;
};

/// Bisects the element's axis for the free interval that is nearest to its tip.
std::optional<GridPlace> findFreeIntervalAtTip(const Support& tip, const DetermineSupPntParams& grid) {
    constexpr int kMaxHalvings = 64;
    FVector3D inside = tip.topPnt;
    FVector3D outside = tip.bottomPnt;
    std::optional<GridPlace> found;
    for (int halving = 0, previousCell = -1; halving < kMaxHalvings; ++halving) {
        const FVector3D middle = (inside + outside) * 0.5f;
        const int cell = grid.cellOf(middle.x, middle.y);
        const int interval =
            DetermineSupPntParams::BiFindArbitraryOverlapNeiInterval_(middle.z, middle.z, grid.intervalsOf(cell));
        if (interval >= 0 && !grid.intervalAt(cell, interval).isOuter()) {
            inside = middle;
        } else {
            outside = middle;
            if (interval >= 0) found = {cell, interval};
        }
        if ((cell >= 0 && cell == previousCell) || VexaMathHelper::isSamePnt(inside, outside, grid.cellX)) break;
        previousCell = cell;
    }
    return found;
}

class GroupLayoutEngine final : public SupportLayoutEngine {
public:
    explicit GroupLayoutEngine(SupportGroupBase* group) : layout(std::make_unique<ZyAddSupport>(group)) {}

    ZyAddSupport& engine() override { return *layout; }
    ZyAddSupportParams& placement() override { return *layout->params; }
    DetermineSupPnt& detection() override { return *layout->params->determine; }

    void autoSupportInit() override { layout->autoSupportInit(); }
    void allowModelContact(bool allowed) override { layout->params->modelContactAllowed = allowed; }
    void setResultPoints(const std::vector<DetermResultSupPnt>& points) override {
        layout->params->determine->params.resultPnts = points;
    }
    std::vector<Support*> autoSupport(SupEditStatus status, std::vector<Support*>& keptRafts) override {
        return layout->autoSupport(status, keptRafts);
    }
    std::vector<Support*> autoSupport2() override { return layout->autoSupport2(); }
    std::vector<Support*> areaAddSupport(std::vector<Support*>& removed, const std::unordered_set<int>& areaIds,
                                         bool noLowEdgeMove) override {
        return layout->areaAddSupport(removed, areaIds, noLowEdgeMove);
    }
    void clearGrid2dNearGround() override { layout->clearGrid2dNearGround(); }

    int addOneSupportByHand(Supports* cluster, const FVector3D& p, const FVector3D& n, bool byUser, bool flag2,
                            bool flag3) override {
        return layout->addOneSupportByHand(cluster, p, n, byUser, flag2, flag3);
    }
    bool checkLowEdgeSimple(const FVector3D& pnt, const FVector3D& dir) const override {
        return layout->checkLowEdgeSimple(pnt, dir);
    }
    std::optional<FVector2D> mirrorImage(const FVector2D& p) const override {
        if (!layout->params->mirror) return std::nullopt;
        FVector3D image;
        layout->params->getSymPnt({p, 0}, image);
        return FVector2D(image);
    }

    std::shared_ptr<VertexForEach> surfaceWalker() const override { return layout->params->xySlice; }
    float thicknessAbove(float maxLen, const FVector3D& p, const FVector3D& dir) const override {
        return layout->params->getModelThickUpSupPnt(maxLen, p, dir);
    }
    bool contactOnGrid(const Support& tip, SupPntInfo& result, int& cell, int& interval) const override {
        const DetermineSupPntParams& grid = layout->params->determine->params;
        const std::optional<GridPlace> place = grid.hasGrid() ? findFreeIntervalAtTip(tip, grid) : std::nullopt;
        if (!place) return false;
        cell = place->cell;
        interval = place->interval;
        const auto fromFree = grid.intervalsOf(cell).subspan(interval);
        result = {fromFree[0].pnt, fromFree[0].normal, fromFree.size() > 1 ? fromFree[1].height() : FLT_MAX, false};
        return true;
    }
    bool braceCollides(const FVector3D& a, const FVector3D& b, float clearance) const override {
        return layout->params->connCollisionDetection(a, b, clearance, /*testInside=*/true);
    }
    Support* buildGroundColumn(Supports* cluster, const FVector3D& top, const FVector3D& foot, float topRadius,
                               float bottomRadius) const override {
        return layout->params->genMainSupStruct(cluster, top, foot, /*mark=*/false, /*withMirror=*/false,
                                                /*ownRadii=*/true, topRadius, bottomRadius);
    }

private:
    const std::unique_ptr<ZyAddSupport> layout;
};

std::unique_ptr<SupportLayoutEngine> makeGroupLayoutEngine(SupportGroupBase* group) {
    return std::make_unique<GroupLayoutEngine>(group);
}

}  // namespace

// Named in the folder's link options, so that a program linking the folder's archive keeps this object.
extern "C" const bool vestaGroupLayoutEngineInstalled =
    (SupportGroupBase::installLayoutEngine(&makeGroupLayoutEngine), true);
