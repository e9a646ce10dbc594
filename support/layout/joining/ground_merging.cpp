// Columns on the platform that stand close together become one, which carries all their tips.

#include <algorithm>
#include <span>

#include "geometry/vexa_math_helper.h"
#include "support/layout/joining/merge_scopes.h"
#include "support/layout/layout_settings.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_para.h"

namespace {

constexpr double kShortestConnector = 0.1;  // mm

/// Sparse settings keep a column under every tip.
bool mergingIsOn(const ZyAddSupport& engine) {
    const SupportPara::General& general = SupportPara::GetInstance()->general;
    return engine.useTriGroups || engine.params->densityRatio * static_cast<float>(general.middleSupportDistance) >=
                                      static_cast<float>(general.touchTipDistance);
}

float lowestJunction(const ZyAddSupportParams& context) {
    const auto para = SupportPara::GetInstance();
    const double plate = footPlateThickness(*para);
    return static_cast<float>(context.getZCoordGround() + 2 * para->middle.upDiameter + std::max(5.0, plate));
}

/// What merging the straight columns and merging the extended ones share.
class PlatformMerger {
protected:
    PlatformMerger(ZyAddSupport& engine, Auxes& auxes) : engine_(engine), context_(*engine.params), auxes_(auxes) {}

    /// Offers `entry` to the nearest scope that `accepts` it.
    template <class Accepts>
    bool joinScope(MainSupTreeData& entry, float reach, float rise, Accepts accepts) {
        return joinNearestScope(scopes_, entry, [&](const AddSupportMergeScope& scope) {
            if (!isNearScope(scope, entry, reach, rise) || !accepts(scope)) return FLT_MAX;
            return static_cast<float>(VexaMathHelper::manhattanDistance(topOf(entry), scope.centre));
        });
    }
    void chooseCentres() {
        for (AddSupportMergeScope& scope : scopes_) scope.updateCentSup();
    }
    std::optional<FVector3D> junctionOf(const AddSupportMergeScope& scope) const {
        return findJunction(scope, static_cast<float>(scope.centreSup->zHigh - para_->scopeTopDrop), lowestJunction_);
    }

    void addJoint(const FVector3D& centre) { auxes_.push_back(AuxiSupportData::joint(centre, radius_)); }
    void addConnector(const FVector3D& from, const FVector3D& to) {
        auxes_.push_back(AuxiSupportData::piece(AuxKind::Connector, from, to, radius_, radius_));
    }
    /// The junction sinks a little where the connector would have no length.
    void connectCentre(const FVector3D& from, FVector3D& junction) {
        if (VexaMathHelper::isSamePnt(from, junction, kShortestConnector)) {
            junction.z = static_cast<float>(junction.z - kShortestConnector);
        }
        addConnector(from, junction);
    }
    /// The member gives up its column for a connector, or else leaves its scope.
    bool connectMember(MainSupTreeData& member, const FVector3D& from, const std::optional<FVector3D>& to) {
        if (!to || !connectorFits(context_, from, *to, radius_)) {
            member.inScope = false;
            return false;
        }
        addConnector(from, *to);
        member.treeKind = TreeKind::Merged;
        return true;
    }

    ZyAddSupport& engine_;
    ZyAddSupportParams& context_;
    Auxes& auxes_;
    const std::shared_ptr<const SupportPara> para_ = SupportPara::GetInstance();
    const float spacing_ = static_cast<float>(para_->general.middleSupportDistance);
    const float scopeReach_ = static_cast<float>(0.4 * spacing_);
    const float radius_ = columnTopRadius();
    const float lowestJunction_ = lowestJunction(context_);
    MergeScopes scopes_;
};

/// Merges the columns that stand straight under their tips, and the tri columns.
class StraightMerger : PlatformMerger {
public:
    StraightMerger(ZyAddSupport& engine, Auxes& auxes) : PlatformMerger(engine, auxes) {}

    void run() {
        if (!mergingIsOn(engine_)) {
            for (const auto& entry : context_.treeData) {
                if (entry->treeKind != TreeKind::Merged) addJoint(topOf(*entry));
            }
            return;
        }
        for (const auto& entry : context_.treeData) {
            if (!entry->noScope) insertIntoQuadTree(context_, *entry);
        }
        sortTreeEntries(context_.treeData, /*byKindAndKey=*/engine_.useTriGroups);
        if (engine_.useTriGroups && engine_.triGroupOption) listEntriesByTriGroup();

        const auto braceRise = static_cast<float>(0.7 * para_->general.maximalSupportCrossSpacingXY);
        gatherScopes(/*roundTriColumns=*/true, std::min(std::max(spacing_, braceRise), 15.0f));
        gatherScopes(/*roundTriColumns=*/false, spacing_);
        if (engine_.useTriGroups) releaseIdleTriColumns();

        for (const AddSupportMergeScope& scope : scopes_) merge(scope);
        finishLooseEntries();
    }

private:
    void listEntriesByTriGroup() {
        auto& groups = engine_.triOwnerEntries;
        groups.assign(static_cast<std::size_t>(std::max(engine_.triGroupCounter, 0)), {});
        for (int k = 0; k < std::ssize(context_.treeData); ++k) {
            const int owner = context_.treeData[k]->ownerIndex;
            if (owner > 0 && owner < std::ssize(groups)) groups[owner].push_back(k);
        }
    }

    void gatherScopes(bool roundTriColumns, float rise) {
        for (const auto& entry : context_.treeData) {
            if (!entry->noScope && !entry->inScope && isTriColumn(*entry) == roundTriColumns) tryToFound(*entry, rise);
        }
        chooseCentres();
        const auto accepts = [&](const AddSupportMergeScope& scope) {
            return roundTriColumns || !isTriColumn(*scope.centreSup);
        };
        for (const auto& entry : context_.treeData) {
            if (entry->inScope || isTriColumn(*entry)) continue;
            if (joinScope(*entry, static_cast<float>(0.7 * spacing_), rise, accepts)) entry->loneCentre = false;
        }
        chooseCentres();
    }

    void tryToFound(MainSupTreeData& founder, float rise) {
        std::vector members{&founder};
        for (MainSupTreeData* other : entriesNear(context_, founder, scopeReach_, rise)) {
            if (isTriColumn(*other) || other->noScope) continue;
            if (!other->inScope) {
                members.push_back(other);
            } else if (!isTriColumn(founder)) {
                return;  // it may rather join that scope
            }
        }
        if (members.size() == 1) {
            if (!isTriColumn(founder)) return;
            founder.loneCentre = true;
            founder.reachZ = -FLT_MAX;
        }
        foundScope(scopes_, std::move(members));
    }

    /// A lone column of a triangle stays as long as one of the others carries a tip.
    void releaseIdleTriColumns() {
        const auto release = [](MainSupTreeData& entry) { entry.inScope = entry.loneCentre = false; };
        if (!engine_.triGroupOption) {
            for (const auto& entry : context_.treeData) {
                if (entry->loneCentre) release(*entry);
            }
            return;
        }
        for (const auto& group : engine_.triOwnerEntries) {
            if (!std::ranges::all_of(group, [&](int k) { return context_.treeData[k]->loneCentre; })) continue;
            for (const int k : group) release(*context_.treeData[k]);
        }
    }

    void merge(const AddSupportMergeScope& scope) {
        MainSupTreeData& centre = *scope.centreSup;
        if (!centre.inScope || centre.loneCentre) {
            if (centre.inScope) centre.zLow = centre.zHigh;
            for (const MainSupTreeData* member : scope.members) {
                if (!isTriColumn(*member)) addJoint(topOf(*member));
            }
            return;
        }
        std::optional<FVector3D> junction = junctionOf(scope);
        if (!junction) return;
        const float columnTop = junction->z;
        for (MainSupTreeData* member : scope.members) {
            const FVector3D top = topOf(*member);
            if (member != &centre) {
                if (connectMember(*member, top, junction)) addJoint(top);
            } else if (!isTriColumn(centre)) {
                connectCentre(top, *junction);
                addJoint(top);
            }
        }
        centre.zHigh = centre.zLow = columnTop;
        addJoint(*junction);
    }

    void finishLooseEntries() {
        for (const auto& entry : context_.treeData) {
            if (entry->inScope) continue;
            if (isTriColumn(*entry)) {
                entry->treeKind = TreeKind::Merged;
            } else {
                addJoint(topOf(*entry));
            }
        }
    }
};

/// Merges the columns that stand beside their tips. A merged one gets a new connector, straight from its horn.
class ExtendedMerger : PlatformMerger {
public:
    ExtendedMerger(ZyAddSupport& engine, Auxes& auxes) : PlatformMerger(engine, auxes) {}

    void run(std::span<std::unique_ptr<MainSupTreeData>> entries) {
        for (const auto& entry : entries) insertIntoQuadTree(context_, *entry);
        sortTreeEntries(entries, /*byKindAndKey=*/false);

        const float rise = 2 * scopeReach_;
        for (const auto& entry : entries) {
            if (!entry->inScope) tryToFound(*entry, rise);
        }
        for (const auto& entry : entries) {
            if (entry->inScope) continue;
            joinScope(*entry, static_cast<float>(0.6 * spacing_), rise, [](const auto&) { return true; });
        }
        chooseCentres();
        for (const AddSupportMergeScope& scope : scopes_) merge(scope);
    }

private:
    void tryToFound(MainSupTreeData& founder, float rise) {
        std::vector members{&founder};
        for (MainSupTreeData* other : entriesNear(context_, founder, scopeReach_, rise)) {
            if (other->treeKind == TreeKind::Extended && !other->inScope) members.push_back(other);
        }
        if (members.size() > 1) foundScope(scopes_, std::move(members));
    }

    void merge(const AddSupportMergeScope& scope) {
        MainSupTreeData& centre = *scope.centreSup;
        std::optional<FVector3D> junction = junctionOf(scope);
        if (!junction) return;
        if (!connectorFits(context_, hornEnd(centre), *junction, radius_)) {
            // The centre stays as it is, and each member meets it as high up as it can.
            for (MainSupTreeData* member : scope.members) {
                if (member != &centre) reroute(*member, landingOnCentre(hornEnd(*member), centre, lowestJunction_));
            }
            return;
        }
        centre.zLow = centre.zHigh = junction->z;
        withdrawConnector(centre);
        for (MainSupTreeData* member : scope.members) {
            if (member == &centre) {
                connectCentre(hornEnd(centre), *junction);
            } else {
                reroute(*member, junction);
            }
        }
        addJoint(*junction);
    }

    FVector3D hornEnd(const MainSupTreeData& entry) const { return auxes_[engine_.extHornIds[entry.sourceIndex]].p1; }

    void reroute(MainSupTreeData& member, const std::optional<FVector3D>& to) {
        if (connectMember(member, hornEnd(member), to)) withdrawConnector(member);
    }

    void withdrawConnector(const MainSupTreeData& entry) {
        auxes_[engine_.extConnIds[entry.sourceIndex]].auxKind = AuxKind::Withdrawn;
        auxes_[engine_.extJointIds[entry.sourceIndex]].auxKind = AuxKind::Withdrawn;
    }
};

}  // namespace

void ZyAddSupport::mergeScopeIsolatedNearGrounds_(Mains&, TriColumns&, Auxes& auxes) {
    StraightMerger(*this, auxes).run();
}

void ZyAddSupport::mergeScopeIsolatedNearGrounds(Mains& mains, TriColumns& tris, Auxes& auxes) {
    mergeScopeIsolatedNearGrounds_(mains, tris, auxes);
}

void ZyAddSupport::mergeScopeIsolatedNearGrounds_ext_(Mains& mains, Auxes& auxes) {
    const std::size_t first = params->treeData.size();
    for (std::size_t k = 0; k < extMainIds.size(); ++k) {
        if (k < extMerged.size() && extMerged[k]) continue;
        MainSupportData& main = mains[extMainIds[k]];
        params->treeData.emplace_back(makeTreeEntry(main, TreeKind::Extended))->sourceIndex = static_cast<int>(k);
        main.mainKind = MainKind::Served;
    }
    if (mergingIsOn(*this)) ExtendedMerger(*this, auxes).run(std::span(params->treeData).subspan(first));
}
