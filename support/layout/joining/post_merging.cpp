// Merges close columns among finished elements: their tips are led to one new column, and what they leave is dropped.

#include <algorithm>
#include <array>
#include <unordered_set>

#include "geometry/vexa_math_helper.h"
#include "support/layout/joining/merge_scopes.h"
#include "support/layout/zy_add_support.h"
#include "support/points/gen_support_struct.h"
#include "support/structure/cascade/cas_support.h"
#include "support/structure/gen_min_span_tree.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

constexpr double kSamePlace = 0.003;  // mm, on each axis
constexpr double kSameRadius = 0.1;   // mm

bool coincide(const FVector3D& a, const FVector3D& b) { return VexaMathHelper::isSamePnt(a, b, kSamePlace); }
bool coincide(const FVector2D& a, const FVector2D& b) { return VexaMathHelper::isSamePnt(a, b, kSamePlace); }

bool isAnyOf(const Support& element, std::initializer_list<SupportType> types) {
    return std::ranges::find(types, element.type) != types.end();
}

/// A vertical main, with all that goes when it goes.
struct Column {
    FVector3D hornEnd() const { return horn->bottomPnt; }
    bool hasPadAtFoot(const Support& raftPiece) const {
        const FVector2D foot(main->bottomPnt);
        return coincide(FVector2D(raftPiece.topPnt), foot) && coincide(FVector2D(raftPiece.bottomPnt), foot);
    }

    Support* main = nullptr;
    const Support* horn = nullptr;
    std::vector<Support*> chain;
    bool fixed = false;
    bool isCentre = false;
};

/// Plain columns end in their horn; extended ones carry a slanted main that does.
struct Categories {
    std::vector<Column> plain;
    std::vector<Column> extended;
};

Categories classify(SupportGroupBase& group, const std::vector<Support*>& mids, const std::vector<bool>& fixed,
                    bool onModel) {
    using enum SupportType;
    std::array<bool, kSupportTypeCount> enabled{};
    for (const SupportType type : {UpwardHorn, DownwardHorn, Main, Stable, Bottom, Raft, DownwardTouch, Joint}) {
        enabled[static_cast<std::size_t>(type)] = true;
    }
    group.genClassifyTreeAndDatas_(enabled.data(), /*withVertMains=*/false, group.getAllSupport(false));

    Categories categories;
    for (std::size_t i = 0; i < mids.size(); ++i) {
        Support* const main = mids[i];
        if (!main || main->collectMark) continue;
        std::vector<Support*> chain;
        Support* const extension = onModel ? nullptr : group.checkMainHaveExt_(main);
        const bool extended =
            extension && group.getVertMainColSups_mergeSups_(main, extension->topPnt, extension, false, chain);
        if (!extended && !group.getVertMainColSups_mergeSups_(main, main->topPnt, nullptr, onModel, chain)) continue;
        for (Support* element : chain) element->deselect();
        if (extended) chain.push_back(extension);

        const auto horn =
            std::ranges::find_if(chain, [](const Support* s) { return s->type == UpwardHorn && !s->collectMark; });
        if (horn == chain.end()) continue;
        (extended ? categories.extended : categories.plain)
            .push_back({main, *horn, chain, i < fixed.size() && fixed[i]});
    }
    group.clearClassifyTreeAndDatas_();
    return categories;
}

/// The minimum spanning forest of `points`, over the pairs within `reach` on both axes.
std::vector<PairInt> spanningPairs(GenMinSpanTree<float>& spanTree, const std::vector<FVector2D>& points, float reach) {
    spanTree.nodeCount = static_cast<int>(points.size());
    spanTree.edges.clear();
    for (int a = 0; a < spanTree.nodeCount; ++a) {
        for (int b = a + 1; b < spanTree.nodeCount; ++b) {
            if (!VexaMathHelper::isSamePnt(points[a], points[b], reach)) continue;
            spanTree.addEdge(a, b, static_cast<float>(VexaMathHelper::sqDist(points[a], points[b])));
        }
    }
    std::vector<PairInt> pairs;
    spanTree.generate(pairs);
    return pairs;
}

class PostMerger {
public:
    PostMerger(ZyAddSupport& engine, bool onModel, float minBaseHeight, Supports& cluster)
        : engine_(engine),
          context_(*engine.params),
          cluster_(cluster),
          builder_(&context_, &cluster),
          onModel_(onModel),
          minBaseHeight_(minBaseHeight) {}

    /// Answers the dropped elements.
    std::vector<Support*> run(const std::vector<Support*>& mids, Categories categories) {
        std::vector<Support*> standing;
        for (Support* main : mids) {
            if (main && !main->collectMark && remaining_.insert(main).second) standing.push_back(main);
        }
        mergePass(std::move(categories.plain), /*extended=*/false);
        mergePass(std::move(categories.extended), /*extended=*/true);
        // After both passes, so that no bar is built twice or led to a column that the second pass takes away.
        if (!onModel_) rebuildRaftBars();

        std::erase_if(standing, [this](const Support* main) { return !remaining_.contains(main); });
        braceNewColumns(standing);
        for (const auto& entry : context_.treeData) entry->inScope = false;
        return std::move(dropped_);
    }

private:
    Column& columnOf(const MainSupTreeData& entry) { return columns_[entry.sourceIndex]; }

    void mergePass(std::vector<Column> columns, bool extended) {
        if (columns.empty()) return;
        columns_ = std::move(columns);
        extended_ = extended;
        enterColumns();
        const float platformLimit = onModel_ ? 0 : lowestJunctionOnPlatform();
        for (const AddSupportMergeScope& scope : gatherScopes()) {
            merge(scope, onModel_ ? lowestJunctionOnModel(*columnOf(*scope.centreSup).main) : platformLimit);
        }
        for (const auto& entry : context_.treeData) {
            if (!entry->inScope) continue;
            if (onModel_) {
                dropOnModel(columnOf(*entry));
            } else {
                dropOnPlatform(columnOf(*entry), entry->blockedCentre);
            }
        }
    }

    // Scopes

    void enterColumns() {
        context_.clearMem();
        context_.quadTree = std::make_unique<QuadTreeBase>(context_.searchBox, ZyAddSupport::kQuadTreeDepth);
        for (int i = 0; i < std::ssize(columns_); ++i) {
            const Support& main = *columns_[i].main;
            const float zLow = main.bottomPnt.z + crossDiameter_;
            const float zHigh = main.topPnt.z - crossDiameter_;
            if (main.collectMark || zHigh <= zLow) continue;
            MainSupTreeData& entry = *context_.treeData.emplace_back(std::make_unique<MainSupTreeData>());
            entry.sourceIndex = i;
            entry.sortKey = main.bottomRadius;
            entry.fixedCentre = columns_[i].fixed;
            entry.pos2d = FVector2D(main.topPnt);
            entry.zLow = zLow;
            entry.zHigh = zHigh;
            entry.treeKind = TreeKind::ToPlatform;
            entry.pntKind = PntKind::Junction;
            insertIntoQuadTree(context_, entry);
        }
        sortTreeEntries(context_.treeData, /*byKindAndKey=*/false);
    }

    MergeScopes gatherScopes() {
        const auto spacing = static_cast<float>(para_->general.middleSupportDistance);
        const auto reach = static_cast<float>(0.4 * spacing);
        const auto farReach = static_cast<float>(0.6 * spacing);
        const float rise = extended_ ? 2 * reach : reach;

        MergeScopes scopes;
        for (const auto& entry : context_.treeData) {
            if (!entry->inScope) tryToFound(scopes, *entry, reach, rise);
        }
        for (const auto& entry : context_.treeData) {
            if (entry->inScope || entry->fixedCentre) continue;
            joinNearestScope(scopes, *entry, [&](const AddSupportMergeScope& scope) {
                const bool fits = isNearScope(scope, *entry, farReach, rise) &&
                                  std::abs(entry->sortKey - scope.members.front()->sortKey) < kSameRadius;
                return fits ? static_cast<float>(VexaMathHelper::sqDist(topOf(*entry), scope.centre)) : FLT_MAX;
            });
        }
        for (AddSupportMergeScope& scope : scopes) scope.updateCentSup();
        return scopes;
    }

    void tryToFound(MergeScopes& scopes, MainSupTreeData& founder, float reach, float rise) {
        std::vector members{&founder};
        for (MainSupTreeData* other : entriesNear(context_, founder, reach, rise)) {
            if (other->inScope && !extended_) return;  // it may rather join that scope
            const bool stouter = other->sortKey >= founder.sortKey + kSameRadius;
            if (!other->inScope && !other->fixedCentre && !stouter) members.push_back(other);
        }
        if (members.size() > 1) foundScope(scopes, std::move(members));
    }

    // New elements

    float lowestJunctionOnPlatform() const {
        float base = minBaseHeight_;
        for (Support* pad : engine_.group->getAllSupport(SupportType::Bottom)) {
            if (!pad->collectMark) base = std::max(base, pad->getBoundBox().max.z - pad->getBoundBox().min.z);
        }
        const double diameter = para_->middle.upDiameter;
        return context_.getZCoordGround() + std::max(base + std::max(crossDiameter_, static_cast<float>(diameter)),
                                                     static_cast<float>(diameter + crossDiameter_));
    }

    static float lowestJunctionOnModel(const Support& main) {
        return main.topPnt.z - main.bottomPnt.z >= 0.2 ? static_cast<float>(main.bottomPnt.z + 0.1) : main.midPnt().z;
    }

    void merge(const AddSupportMergeScope& scope, float lowest) {
        MainSupTreeData& centre = *scope.centreSup;
        Column& column = columnOf(centre);
        const double drop = para_->scopeTopDrop;
        const float top = coincide(column.hornEnd(), column.main->topPnt)
                              ? static_cast<float>(centre.zHigh - 0.5 * drop)
                              : centre.zHigh;
        const auto junction = findJunction(scope, std::min(static_cast<float>(column.hornEnd().z - drop), top), lowest);
        if (!junction) return;

        column.isCentre = true;
        centre.blockedCentre =
            extended_ && !connectorFits(context_, column.hornEnd(), *junction, column.main->topRadius);
        if (!centre.blockedCentre) {
            buildNewColumn(scope, *junction);
            return;
        }
        for (MainSupTreeData* member : scope.members) {
            if (member != &centre) connectMember(*member, landingOnCentre(columnOf(*member).hornEnd(), centre, lowest));
        }
    }

    void buildNewColumn(const AddSupportMergeScope& scope, FVector3D junction) {
        const Column& centre = columnOf(*scope.centreSup);
        for (MainSupTreeData* member : scope.members) {
            if (member != scope.centreSup) {
                connectMember(*member, junction);
                continue;
            }
            // The connector needs some length.
            if (VexaMathHelper::isSamePnt(centre.hornEnd(), junction, 0.1)) {
                junction.z = static_cast<float>(junction.z - 0.2);
            }
            connect(centre, junction);
        }
        const Support& old = *centre.main;
        addJoint(junction, old.topRadius);
        Support* const main = GenerateSupport(SupportType::Main, junction, old.bottomPnt, /*ownRadii=*/true,
                                              old.topRadius, old.bottomRadius)
                                  .genOneSupport();
        if (!main) return;
        cluster_.pushSupport2Vec(main);
        newColumns_.push_back(main);
    }

    /// A member that cannot get there leaves its scope.
    void connectMember(MainSupTreeData& member, const std::optional<FVector3D>& to) {
        const Column& column = columnOf(member);
        member.inScope = to && connectorFits(context_, column.hornEnd(), *to, column.main->topRadius);
        if (member.inScope) connect(column, *to);
    }

    void connect(const Column& column, const FVector3D& to) {
        const float radius = column.main->topRadius;
        remaining_.erase(column.main);
        builder_.genMainConnSupStruct(column.hornEnd(), to, false, /*ownRadii=*/true, radius, radius);
        if (!extended_) addJoint(column.hornEnd(), radius);
    }

    void addJoint(const FVector3D& centre, float columnRadius) {
        builder_.genJointSupStruct(centre, static_cast<float>(columnRadius * 1.04), /*mirror=*/false);
    }

    // Old elements

    void drop(Support& element) {
        element.collectMark = true;
        dropped_.push_back(&element);
    }

    /// The joint on the column's top, unless the horn needs it; `orAtFoot`, the first of that and the one at its foot.
    void dropOneJoint(const Column& column, bool orAtFoot) {
        for (Support* element : column.chain) {
            if (element->collectMark || element->type != SupportType::Joint) continue;
            const FVector3D centre = element->midPnt();
            const bool spare = coincide(centre, column.main->topPnt) && !coincide(centre, column.hornEnd());
            if (spare || (orAtFoot && coincide(centre, column.main->bottomPnt))) return drop(*element);
        }
    }

    void dropOnPlatform(const Column& column, bool blocked) {
        using enum SupportType;
        if (!blocked) dropOneJoint(column, /*orAtFoot=*/false);
        if (!column.isCentre) vacated_.emplace_back(column.main->topPnt);
        for (Support* element : column.chain) {
            if (element->collectMark || isAnyOf(*element, {UpwardHorn, UpwardTouch, Joint})) continue;
            if (element->type == Raft && !column.hasPadAtFoot(*element)) {
                noteBarEnd(FVector2D(element->topPnt));
                noteBarEnd(FVector2D(element->bottomPnt));
                drop(*element);
            } else if (!column.isCentre || !(blocked || isAnyOf(*element, {Stable, Bottom, Raft, Slim}))) {
                drop(*element);
            }
        }
    }

    void dropOnModel(const Column& column) {
        using enum SupportType;
        dropOneJoint(column, /*orAtFoot=*/!column.isCentre);
        for (Support* element : column.chain) {
            if (element->collectMark || isAnyOf(*element, {UpwardHorn, UpwardTouch})) continue;
            const bool isFoot = isAnyOf(*element, {DownwardHorn, DownwardTouch, Slim}) ||
                                (element->type == Joint && coincide(element->midPnt(), column.main->bottomPnt));
            if (!column.isCentre || !isFoot) drop(*element);
        }
    }

    // What ties the columns together

    static bool holds(const std::vector<FVector2D>& points, const FVector2D& point) {
        return std::ranges::any_of(points, [&](const FVector2D& other) { return coincide(other, point); });
    }

    void noteBarEnd(const FVector2D& end) {
        if (!holds(barEnds_, end)) barEnds_.push_back(end);
    }

    void rebuildRaftBars() {
        CasSupport& relations = *engine_.group->casSupport;
        if (!relations.checkBottomConnRaft()) return;
        std::erase_if(barEnds_, [this](const FVector2D& end) { return holds(vacated_, end); });
        for (const auto& [a, b] : spanningPairs(*context_.spanTree, barEnds_, FLT_MAX)) {
            cluster_.pushSupport2Vec(engine_.group->createBottomConnBarSup(
                relations.bottomConnWidth, relations.bottomConnHeight, barEnds_[a], barEnds_[b]));
        }
    }

    void braceNewColumns(const std::vector<Support*>& oldColumns) {
        std::vector<Support*> columns = newColumns_;
        columns.insert(columns.end(), oldColumns.begin(), oldColumns.end());
        std::vector<FVector2D> positions;
        positions.reserve(columns.size());
        for (const Support* column : columns) positions.emplace_back(column->topPnt);

        const auto reach = static_cast<float>(para_->general.supportCrossDiameter * 9 * 1.5);
        for (const PairInt& pair : spanningPairs(*context_.spanTree, positions, reach)) {
            if (std::min(pair.x, pair.y) >= std::ssize(newColumns_)) continue;
            const Support& a = *columns[pair.x];
            const Support& b = *columns[pair.y];
            const bool overlap = std::min(a.topPnt.z, b.topPnt.z) - 0.2 > std::max(a.bottomPnt.z, b.bottomPnt.z);
            if (onModel_ && !overlap) continue;
            engine_.connectTwoMainSupsNearGround_(builder_, 0, a.topPnt, a.bottomPnt, b.topPnt, b.bottomPnt);
        }
    }

    ZyAddSupport& engine_;
    ZyAddSupportParams& context_;
    Supports& cluster_;
    GenSupportStruct builder_;
    const bool onModel_;
    const float minBaseHeight_;
    const std::shared_ptr<const SupportPara> para_ = SupportPara::GetInstance();
    const float crossDiameter_ = static_cast<float>(para_->general.supportCrossDiameter);

    std::vector<Column> columns_;  // of the running pass
    bool extended_ = false;

    std::unordered_set<const Support*> remaining_;  // old columns that still stand
    std::vector<Support*> newColumns_;
    std::vector<Support*> dropped_;
    std::vector<FVector2D> barEnds_;  // of the dropped bars of a bottom-connected raft
    std::vector<FVector2D> vacated_;  // where no column stands any more
};

}  // namespace

void ZyAddSupport::postMergeMidSups(const std::vector<Support*>& mids, const std::vector<bool>& fixed, bool onModel,
                                    float minBaseHeight, std::vector<Support*>& removed, std::vector<Support*>&,
                                    Supports* sups) {
    if (!group || !sups || !params->initDone) return;
    Categories categories = classify(*group, mids, fixed, onModel);
    if (categories.plain.empty() && categories.extended.empty()) return;
    const std::vector<Support*> dropped =
        PostMerger(*this, onModel, minBaseHeight, *sups).run(mids, std::move(categories));
    removed.insert(removed.end(), dropped.begin(), dropped.end());
}
