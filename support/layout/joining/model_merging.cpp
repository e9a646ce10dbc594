// The tri columns that stand on the model take on the tips round them.

#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "support/layout/joining/merge_scopes.h"
#include "support/layout/tip.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_para.h"

namespace {

class TipMerger {
public:
    /// The columns are the tree entries from `firstColumn` on.
    TipMerger(ZyAddSupportParams& context, Mains& mains, Auxes& auxes, int firstColumn)
        : context_(context),
          mains_(mains),
          auxes_(auxes),
          firstColumn_(firstColumn),
          tipsOfColumn_(context.treeData.size() - static_cast<std::size_t>(firstColumn)) {}

    void run() {
        for (int i = 0; i < std::ssize(mains_); ++i) {
            if (mains_[i].mainKind == MainKind::Unhandled) planTip(i);
        }
        for (std::size_t k = 0; k < tipsOfColumn_.size(); ++k) {
            MainSupTreeData& column = *context_.treeData[firstColumn_ + k];
            if (!tie(tipsOfColumn_[k], column)) column.loneCentre = true;
        }
    }

private:
    using Tips = std::vector<MergeTriModelSupInfo>;

    void planTip(int index) {
        const MainSupportData& main = mains_[index];
        const float depth =
            context_.getModelThickUpSupPnt(static_cast<float>(para_->top.touchDepth), main.supPnt, {0, 0, 1});
        const Tip tip = Tip::along(context_, *para_, main.supPnt, main.supNormal, depth);
        if (!isInFreeSpace(tip.hornEnd) || tipCollides(context_, *para_, tip)) return;
        assignToColumn({index, tip.touchIn, tip.touchOut, tip.hornStart, tip.hornEnd, 0, main.supPnt.z});
    }

    bool isInFreeSpace(const FVector3D& p) const {
        const DetermineSupPntParams& grid = context_.determine->params;
        const int cell = grid.cellOf(p.x, p.y);
        if (cell < 0) return false;
        const auto intervals = grid.intervalsOf(cell);
        if (intervals.empty()) return true;
        const int index = DetermineSupPntParams::BiFindArbitraryOverlapNeiInterval_(p.z, p.z, intervals);
        return index >= 0 && intervals[index].isOuter();
    }

    /// To the column that its connector meets highest, if any.
    void assignToColumn(MergeTriModelSupInfo tip) {
        const auto reach = static_cast<float>(0.7 * para_->general.middleSupportDistance);
        const auto climb = static_cast<float>(para_->general.supportConnMinHeight + 0.1);
        const FVector2D from(tip.tipHornEnd);
        Tips* best = nullptr;
        for (const MainSupTreeData* column : entriesAround(context_, from, reach)) {
            if (column->treeKind != TreeKind::OnModel || !isTriColumn(*column)) continue;
            if (column->sourceIndex < firstColumn_) continue;
            Tips& tips = tipsOfColumn_[column->sourceIndex - firstColumn_];
            const auto squared = static_cast<float>(VexaMathHelper::sqDist(from, column->pos2d));
            if (squared >= reach * reach) continue;
            if (!tips.empty() && std::abs(tips.front().supZ - tip.supZ) >= reach) continue;

            const float z = tip.tipHornEnd.z - std::sqrt(squared);
            if (z <= column->zLow + climb || z >= column->zHigh - 0.1 || (best && z <= tip.joinZ)) continue;
            if (!connectorFits(context_, tip.tipHornEnd, {column->pos2d, z}, radius_)) continue;
            best = &tips;
            tip.joinZ = z;
        }
        if (best) best->push_back(tip);
    }

    /// All tips meet in one junction, where the column then ends. False when none gets there.
    bool tie(const Tips& tips, MainSupTreeData& column) {
        if (tips.empty()) return false;
        const FVector3D junction(column.pos2d, std::ranges::min(tips, {}, &MergeTriModelSupInfo::joinZ).joinZ);
        bool tied = false;
        for (const MergeTriModelSupInfo& tip : tips) {
            if (!connectorFits(context_, tip.tipHornEnd, junction, radius_)) continue;
            MainSupportData& main = mains_[tip.mergeIndex];
            main.mainKind = MainKind::Served;
            Tip{withTouch_, tip.tipTouchIn, tip.tipTouchOut, tip.tipHornStart, tip.tipHornEnd}.appendTo(
                auxes_, main.supPntInfo);
            auxes_.push_back(AuxiSupportData::joint(tip.tipHornEnd, radius_));
            auxes_.push_back(AuxiSupportData::piece(AuxKind::Connector, tip.tipHornEnd, junction));
            tied = true;
        }
        if (!tied) return false;
        column.zHigh = junction.z;
        auxes_.push_back(AuxiSupportData::joint(junction, radius_));
        return true;
    }

    ZyAddSupportParams& context_;
    Mains& mains_;
    Auxes& auxes_;
    const int firstColumn_;
    std::vector<Tips> tipsOfColumn_;
    const std::shared_ptr<const SupportPara> para_ = SupportPara::GetInstance();
    const bool withTouch_ = para_->top.touchShape != "None";
    const float radius_ = columnTopRadius();
};

}  // namespace

void ZyAddSupport::mergeScopeIsolatedNearModel_(Mains& mains, Auxes& auxes) {
    if (!useTriGroups) return;
    const auto firstColumn = static_cast<int>(params->treeData.size());
    for (std::int32_t& id : triMainIds) {
        MainSupportData& main = mains[id];
        id = static_cast<std::int32_t>(params->treeData.size());
        MainSupTreeData& column = *params->treeData.emplace_back(makeTreeEntry(main, TreeKind::OnModel));
        column.sourceIndex = id;
        column.reachZ = -FLT_MAX;
        insertIntoQuadTree(*params, column);
        main.mainKind = MainKind::Served;
    }
    TipMerger(*params, mains, auxes, firstColumn).run();
}
