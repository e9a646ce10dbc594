// A column that stands alone is weak: those on the platform are merged, hung on their neighbours and braced.

#include <algorithm>
#include <map>

#include "support/layout/joining/bracing_rules.h"
#include "support/layout/joining/column_graph.h"
#include "support/layout/joining/merge_scopes.h"
#include "support/structure/support_para.h"

namespace {

template <class Predicate>
void enterColumns(ZyAddSupportParams& context, Mains& mains, Predicate wanted) {
    for (MainSupportData& main : mains) {
        if (main.mainKind != MainKind::ToPlatform || !wanted(main)) continue;
        context.treeData.push_back(makeTreeEntry(main, TreeKind::ToPlatform));
        main.mainKind = MainKind::Served;
    }
}

void enterTriColumns(ZyAddSupportParams& context, const TriColumns& tris) {
    for (const MainSupportDataTri& tri : tris) {
        if (!tri.valid) continue;
        MainSupTreeData& entry = *context.treeData.emplace_back(std::make_unique<MainSupTreeData>());
        entry.pos2d = tri.pos2d;
        entry.zLow = tri.zLow;
        entry.zHigh = tri.zHigh;
        entry.treeKind = TreeKind::ToPlatform;
        entry.pntKind = PntKind::TriGroupCentre;
        entry.ownerIndex = tri.groupId;
    }
}

bool standsOnPlatform(const MainSupTreeData& entry) {
    return entry.treeKind == TreeKind::ToPlatform || entry.treeKind == TreeKind::Extended;
}

/// Columns that were moved aside may have found the very same place. One that lies wholly within another would only
/// repeat its boss and pad, so its connector rests on the taller one instead.
void dropHiddenColumns(ZyAddSupportParams& context) {
    std::map<std::pair<float, float>, MainSupTreeData*> tallestAt;
    for (const auto& entry : context.treeData) {
        if (!standsOnPlatform(*entry)) continue;
        MainSupTreeData* hidden = entry.get();
        const auto [place, isFirst] = tallestAt.try_emplace({hidden->pos2d.x, hidden->pos2d.y}, hidden);
        if (isFirst) continue;
        MainSupTreeData*& tallest = place->second;
        if (hidden->zHigh > tallest->zHigh) std::swap(hidden, tallest);
        hidden->treeKind = TreeKind::Joined;
        tallest->linked.insert(tallest->linked.end(), hidden->linked.begin(), hidden->linked.end());
    }
}

/// Here an entry's `zLow` is the lowest point at which something rests on it; ladders stay below that.
class GroundJoiner {
public:
    GroundJoiner(ZyAddSupport& engine, Auxes& auxes)
        : engine_(engine),
          context_(*engine.params),
          auxes_(auxes),
          bracer_(engine, auxes, Bracer::Columns::OnPlatform),
          partners_(context_.treeData.size()) {}

    void run() {
        for (const float percent : {94.7f, 94.8f, 94.9f, 94.91f}) engine_.report(percent);
        if (engine_.useTriGroups) braceTriGroups();
        for (const float percent : {94.92f, 94.93f}) engine_.report(percent);
        if (!engine_.useTriGroups) {
            engine_.report(94.94f);
            makeVs();
        }
        braceNeighbours();
    }

private:
    MainSupTreeData& entry(int index) const { return *context_.treeData[index]; }
    ColumnSpan spanOf(const MainSupTreeData& column) const { return {column.pos2d, column.zLow, ground_}; }

    template <class Predicate>
    std::vector<int> entriesWhere(Predicate wanted) const {
        std::vector<int> indices;
        for (int i = 0; i < std::ssize(context_.treeData); ++i) {
            if (wanted(entry(i))) indices.push_back(i);
        }
        return indices;
    }

    void makeVs() {
        const std::vector<int> columns = entriesWhere(standsOnPlatform);
        const ColumnGraph graph(*context_.delaunay, positionsOf(context_, columns));
        const auto narrow = static_cast<float>(para_->middle.upDiameter * 4.0);
        const auto wide = static_cast<float>(para_->middle.upDiameter * 9.0);
        for (ColumnGraph::Series& series : graph.findSeries(wide)) {
            for (const float maxSpan : {narrow, wide}) {
                makeVsAlong(series, [&](int first, int middle, int last) {
                    return tryV(entry(columns[first]), entry(columns[middle]), entry(columns[last]), maxSpan);
                });
            }
        }
    }

    VOutcome tryV(MainSupTreeData& first, MainSupTreeData& middle, MainSupTreeData& last, float maxSpan) {
        if (last.treeKind != TreeKind::ToPlatform) return VOutcome::Refused;
        if (middle.treeKind != TreeKind::ToPlatform) return VOutcome::MiddleUnfit;
        if (first.treeKind != TreeKind::ToPlatform) return VOutcome::FirstUnfit;
        const float toFirst = middle.pos2d.distanceToPoint(first.pos2d);
        const float toLast = middle.pos2d.distanceToPoint(last.pos2d);
        if (toFirst > maxSpan) return VOutcome::MiddleUnfit;
        if (toLast > maxSpan) return VOutcome::Refused;

        const FVector3D fork(middle.pos2d, forkHeightBelow(middle.zLow));
        const double tallestAboveFork = (para_->top.connectLength + para_->middle.upDiameter) * 2.5;
        if (fork.z < lowestLanding_ || middle.zHigh - fork.z > tallestAboveFork) return VOutcome::Refused;

        const FVector3D onFirst(first.pos2d, fork.z - toFirst);
        const FVector3D onLast(last.pos2d, fork.z - toLast);
        const bool lands =
            onFirst.z < first.zHigh && onLast.z < last.zHigh && onFirst.z > lowestLanding_ && onLast.z > lowestLanding_;
        if (!lands || !addV(context_, fork, onFirst, onLast, auxes_)) return VOutcome::Refused;

        middle.treeKind = TreeKind::MiddleOfV;
        middle.zLow = fork.z;
        first.zLow = std::min(first.zLow, onFirst.z);
        last.zLow = std::min(last.zLow, onLast.z);
        return VOutcome::Made;
    }

    void braceTriGroups() {
        const std::vector<PairInt> sides = triGroupSides(context_, entriesWhere([](const MainSupTreeData& column) {
                                                             return standsOnPlatform(column) && isTriColumn(column);
                                                         }));
        for (const auto& [a, b] : sides) bracer_.measureReach(entry(a), spanOf(entry(a)), entry(b), spanOf(entry(b)));
        for (const auto& column : context_.treeData) {
            if (!column->loneCentre || !endAtReach(*column, auxes_)) continue;
            column->zLow = column->zHigh;
            column->noBrace = engine_.triGroupOption;
        }
        for (const auto& [a, b] : sides) {
            if (entry(a).treeKind == TreeKind::Joined || entry(b).treeKind == TreeKind::Joined) continue;
            partners_.add(a, b);
            brace(entry(a), entry(b), entry(a).loneCentre, entry(b).loneCentre);
        }
    }

    void braceNeighbours() {
        const std::vector<int> columns = entriesWhere([this](const MainSupTreeData& column) {
            return column.treeKind == TreeKind::ToPlatform ||
                   (column.treeKind == TreeKind::Extended && column.zLow - ground_ > kTallestUnbracedExtended);
        });
        const ColumnGraph graph(*context_.delaunay, positionsOf(context_, columns));
        const bool all = engine_.useTriGroups;
        for (const PairInt& pair : all ? graph.allPairs(*context_.spanTree) : graph.spanningPairs(*context_.spanTree)) {
            const int a = columns[pair.x];
            const int b = columns[pair.y];
            if (all && !partners_.admit(a, b)) continue;
            if (withinBraceReach(entry(a).pos2d, entry(b).pos2d)) brace(entry(a), entry(b));
        }
    }

    void brace(MainSupTreeData& a, MainSupTreeData& b, bool reachA = false, bool reachB = false) {
        braceInFreeDirection(a.pos2d, a.linked, b.pos2d, b.linked,
                             [&] { return bracer_.ladder(spanOf(a), spanOf(b), reachA, reachB); });
    }

    ZyAddSupport& engine_;
    ZyAddSupportParams& context_;
    Auxes& auxes_;
    const Bracer bracer_;
    BracePartners partners_;
    const std::shared_ptr<const SupportPara> para_ = SupportPara::GetInstance();
    const float ground_ = context_.getZCoordGround();
    const float lowestLanding_ =
        static_cast<float>(para_->general.supportConnMinHeight +
                           plateTopAbove(static_cast<float>(para_->middle.upDiameter + ground_ + 0.1)));
};

}  // namespace

int ZyAddSupport::processIsolatedNearGrounds(Mains& mains, TriColumns& groundTris, Auxes& auxes) {
    report(94.1f);
    enterColumns(*params, mains, [](const MainSupportData& main) { return !main.extendedMain; });
    report(94.2f);
    const auto firstTri = static_cast<int>(params->treeData.size());
    enterTriColumns(*params, groundTris);
    report(94.3f);
    mergeExtSupsToTriSups_(firstTri, mains, auxes);
    report(94.4f);
    mergeScopeIsolatedNearGrounds_(mains, groundTris, auxes);
    report(94.5f);
    mergeScopeIsolatedNearGrounds_ext_(mains, auxes);
    report(94.6f);
    enterColumns(*params, mains, [](const MainSupportData& main) { return main.extendedMain && !main.extConnected; });
    GroundJoiner(*this, auxes).run();
    dropHiddenColumns(*params);
    report(94.99f);
    return 0;
}
