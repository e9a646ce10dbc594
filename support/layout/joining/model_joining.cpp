// Columns that stand on the model are hung on their neighbours where they can be, and braced to each other and to the
// columns that rise from the platform beside them.

#include <algorithm>

#include "support/layout/joining/bracing_rules.h"
#include "support/layout/joining/column_graph.h"
#include "support/layout/joining/merge_scopes.h"
#include "support/structure/support_para.h"

namespace {

using Group = std::vector<MainSupAbout>;

bool isOnModel(const MainSupAbout& member) { return member.aboutKind == AboutKind::OnModel; }
bool isOnPlatform(const MainSupAbout& member) { return member.aboutKind == AboutKind::ToPlatform; }
bool canCarryV(const MainSupAbout& member) { return isOnModel(member) || isOnPlatform(member); }
ColumnSpan wholeOf(const MainSupTreeData& column) { return {column.pos2d, column.zHigh, column.zLow}; }

class ModelJoiner {
public:
    ModelJoiner(ZyAddSupport& engine, Mains& mains, Auxes& auxes, const ZyAddSupport::FootMap& feet)
        : engine_(engine),
          context_(*engine.params),
          mains_(mains),
          auxes_(auxes),
          feet_(feet),
          bracer_(engine, auxes, Bracer::Columns::OnModel) {}

    void run() {
        listCandidates();
        if (engine_.useTriGroups) braceTriGroups();
        for (const std::vector<int>& overlapping : groupByHeight(onModel_)) {
            Group group = platformColumnsBeside(onModel_[overlapping.front()]);
            for (const int i : overlapping) group.push_back(groupMember(onModel_[i], i, positionOf(onModel_[i])));
            if (!engine_.useTriGroups) makeVs(group);
            braceNeighbours(group);
        }
    }

private:
    MainSupTreeData& entry(int index) const { return *context_.treeData[index]; }
    FVector2D positionOf(const MainSupSort& candidate) const {
        return candidate.fromTree ? entry(candidate.index).pos2d : FVector2D(mains_[candidate.index].columnTop);
    }
    void withdraw(const std::vector<int>& auxIndices) {
        for (const int index : auxIndices) auxes_[index].auxKind = AuxKind::Withdrawn;
    }

    void listCandidates() {
        for (int i = 0; i < std::ssize(context_.treeData); ++i) {
            const MainSupTreeData& column = entry(i);
            if (column.treeKind == TreeKind::ToPlatform || column.treeKind == TreeKind::Extended) {
                onPlatform_.push_back({i, column.zHigh, ground_, AboutKind::ToPlatform, 0, /*fromTree=*/false});
            } else if (column.treeKind == TreeKind::OnModel && isTriColumn(column)) {
                tris_.push_back({i, column.zHigh, column.zLow, AboutKind::OnModel, column.ownerIndex, true});
            }
        }
        for (int i = 0; i < std::ssize(mains_); ++i) {
            const MainSupportData& main = mains_[i];
            if (main.mainKind != MainKind::OnModel || main.slimColumn) continue;
            onModel_.push_back({i, main.columnTop.z, main.columnBottom.z, AboutKind::OnModel, 0, /*fromTree=*/false});
        }
        onModel_.insert(onModel_.end(), tris_.begin(), tris_.end());
        for (auto* list : {&onPlatform_, &tris_, &onModel_}) std::stable_sort(list->begin(), list->end());
        carriesV_.assign(onModel_.size(), false);
        partners_ = BracePartners(onModel_.size());
    }

    /// Those that rise high enough to be of use to `opener`, the highest first.
    Group platformColumnsBeside(const MainSupSort& opener) const {
        const auto reach = static_cast<float>((para_->top.connectLength + para_->middle.upDiameter) * 2.5);
        const float floor = std::max(opener.zLow, opener.key - reach);
        Group group;
        for (auto i = static_cast<int>(onPlatform_.size()) - 1; i >= 0 && onPlatform_[i].key > floor; --i) {
            group.push_back(groupMember(onPlatform_[i], i, entry(onPlatform_[i].index).pos2d));
        }
        return group;
    }

    /// The middles leave the group.
    void makeVs(Group& group) {
        const ColumnGraph graph(*context_.delaunay, positionsOf(group));
        for (ColumnGraph::Series& series : graph.findSeries(maxSpan_)) {
            makeVsAlong(series, [&](int first, int middle, int last) {
                return tryV(group[first], group[middle], group[last]);
            });
        }
        std::erase_if(group, [](const MainSupAbout& member) { return member.aboutKind == AboutKind::MiddleOfV; });
    }

    VOutcome tryV(MainSupAbout& first, MainSupAbout& middle, MainSupAbout& last) {
        if (!canCarryV(last)) return VOutcome::Refused;
        if (!isOnModel(middle)) return VOutcome::MiddleUnfit;
        if (carriesV_[middle.sortIndex]) return VOutcome::Refused;
        if (!canCarryV(first)) return VOutcome::FirstUnfit;
        const float toFirst = middle.pos2d.distanceToPoint(first.pos2d);
        const float toLast = middle.pos2d.distanceToPoint(last.pos2d);
        if (toFirst > maxSpan_) return VOutcome::MiddleUnfit;
        if (toLast > maxSpan_) return VOutcome::Refused;

        const FVector3D fork(middle.pos2d, forkHeightBelow(middle.zHigh));
        const FVector3D onFirst(first.pos2d, fork.z - toFirst);
        const FVector3D onLast(last.pos2d, fork.z - toLast);
        if (middle.zLow > fork.z || !canLand(first, onFirst.z) || !canLand(last, onLast.z)) return VOutcome::Refused;
        if (!addV(context_, fork, onFirst, onLast, auxes_)) return VOutcome::Refused;

        land(first, onFirst.z);
        land(last, onLast.z);
        liftOffModel(middle, fork.z);
        return VOutcome::Made;
    }

    bool canLand(const MainSupAbout& member, float z) const { return z < member.zHigh && z > member.zLow + minGap_; }

    void land(MainSupAbout& member, float z) {
        if (!isOnModel(member)) return;
        carriesV_[member.sortIndex] = true;
        member.joinTop = std::min(member.joinTop, z);
    }

    /// The column now ends at `forkZ`, and loses its feet.
    void liftOffModel(MainSupAbout& member, float forkZ) {
        MainSupSort& candidate = onModel_[member.sortIndex];
        MainSupportData& main = mains_[candidate.index];
        member.aboutKind = candidate.kind = AboutKind::MiddleOfV;
        member.zLow = candidate.zLow = main.columnBottom.z = forkZ;
        main.mainKind = MainKind::BetweenEnds;
        if (const auto own = feet_.find(candidate.index); own != feet_.end()) withdraw(own->second);
    }

    void braceNeighbours(Group& group) {
        const ColumnGraph graph(*context_.delaunay, positionsOf(group));
        const bool all = engine_.useTriGroups;
        for (const PairInt& pair : all ? graph.allPairs(*context_.spanTree) : graph.spanningPairs(*context_.spanTree)) {
            MainSupAbout& a = group[pair.x];
            MainSupAbout& b = group[pair.y];
            if (isOnPlatform(a) && isOnPlatform(b)) continue;  // they have had their turn
            if (all && isOnModel(a) && isOnModel(b) && !partners_.admit(a.sortIndex, b.sortIndex)) continue;
            if (!withinBraceReach(a.pos2d, b.pos2d)) continue;
            braceInFreeDirection(a.pos2d, bracesOf(a), b.pos2d, bracesOf(b),
                                 [&] { return bracer_.ladder(spanOf(a), spanOf(b)); });
        }
    }

    /// A tree entry also remembers the braces of earlier stages and groups.
    std::vector<FVector2D>& bracesOf(MainSupAbout& member) const {
        return member.treeIndex >= 0 ? entry(member.treeIndex).linked : member.aboutList;
    }
    ColumnSpan spanOf(const MainSupAbout& member) const {
        return {member.pos2d, member.joinTop, isOnPlatform(member) ? platformFoot_ : member.zLow};
    }

    void braceTriGroups() {
        const std::vector<PairInt> sides = measureTriSides();
        for (const auto& column : context_.treeData) {
            if (column->treeKind == TreeKind::OnModel && column->loneCentre) endAtReach(*column, auxes_);
        }
        braceTriSides(sides);
        withdrawUnreachedTriColumns();
        for (MainSupSort& candidate : onModel_) {
            if (!candidate.fromTree) continue;
            const MainSupTreeData& column = entry(candidate.index);
            candidate.kind = column.treeKind == TreeKind::OnModel ? AboutKind::OnModel : AboutKind::None;
            candidate.key = column.zHigh;
        }
    }

    std::vector<PairInt> measureTriSides() {
        std::vector<PairInt> sides;
        for (std::vector<int>& overlapping : groupByHeight(tris_)) {
            for (int& i : overlapping) i = tris_[i].index;
            for (const PairInt& side : triGroupSides(context_, overlapping)) {
                const auto [a, b] = std::minmax(side.x, side.y);
                sides.emplace_back(a, b);
                bracer_.measureReach(entry(a), wholeOf(entry(a)), entry(b), wholeOf(entry(b)));
            }
        }
        return sides;
    }

    void braceTriSides(const std::vector<PairInt>& sides) {
        std::vector<int> candidateOfEntry(context_.treeData.size());
        for (int i = 0; i < std::ssize(onModel_); ++i) {
            if (onModel_[i].fromTree) candidateOfEntry[onModel_[i].index] = i;
        }
        for (const PairInt& side : sides) {
            MainSupTreeData& a = entry(side.x);
            MainSupTreeData& b = entry(side.y);
            if (a.treeKind == TreeKind::Joined || b.treeKind == TreeKind::Joined) continue;
            braceInFreeDirection(a.pos2d, a.linked, b.pos2d, b.linked, [&] {
                partners_.add(candidateOfEntry[side.x], candidateOfEntry[side.y]);
                if (!bracer_.ladder(wholeOf(a), wholeOf(b), a.loneCentre, b.loneCentre)) return false;
                a.inScope |= a.loneCentre;
                b.inScope |= b.loneCentre;
                return true;
            });
        }
    }

    /// A tri column that carries nothing takes its feet along.
    void withdrawUnreachedTriColumns() {
        const std::size_t count = std::min(engine_.triMainIds.size(), engine_.triAuxIds.size());
        for (std::size_t k = 0; k < count; ++k) {
            const MainSupTreeData& column = entry(engine_.triMainIds[k]);
            if (column.loneCentre && !column.inScope && column.treeKind == TreeKind::Joined && isTriColumn(column)) {
                withdraw(engine_.triAuxIds[k]);
            }
        }
    }

    ZyAddSupport& engine_;
    ZyAddSupportParams& context_;
    Mains& mains_;
    Auxes& auxes_;
    const ZyAddSupport::FootMap& feet_;
    const Bracer bracer_;

    const std::shared_ptr<const SupportPara> para_ = SupportPara::GetInstance();
    const float ground_ = context_.getZCoordGround();
    const float maxSpan_ = static_cast<float>(para_->middle.upDiameter * 6.0);
    /// How far above a column's lower end a V lands at the least.
    const float minGap_ =
        static_cast<float>(std::max(para_->general.supportConnMinHeight - para_->top.connectLength, 0.1));
    const float platformFoot_ = plateTopAbove(static_cast<float>(para_->middle.upDiameter + ground_)) + minGap_;

    // Candidates, by rising top. `onModel_` includes copies of `tris_`; the last two run parallel to it.
    std::vector<MainSupSort> onPlatform_;
    std::vector<MainSupSort> tris_;
    std::vector<MainSupSort> onModel_;
    std::vector<bool> carriesV_;
    BracePartners partners_{0};
};

}  // namespace

int ZyAddSupport::processIsolatedNearModels(Mains& mains, Auxes& auxes, const FootMap& footMap) {
    ModelJoiner(*this, mains, auxes, footMap).run();
    return 0;
}
