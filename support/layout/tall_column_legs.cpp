// Tall columns sway. The hand placer grows a leg from just under their top, and ties it back to them.

#include <algorithm>
#include <cmath>

#include "support/layout/leg_directions.h"
#include "support/layout/zy_add_support.h"
#include "support/points/zy_add_support_by_hand.h"
#include "support/structure/cascade/cas_support.h"
#include "support/structure/end_point_grid.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

using touching::isConnMain;
using touching::isVertMain;

constexpr auto kMainTree = static_cast<std::size_t>(SupportType::Main);
constexpr auto kJointTree = static_cast<std::size_t>(SupportType::Joint);

// All in mm.
constexpr double kSamePoint = 0.003;
constexpr float kLegDrop = 2;          // under the column's top
constexpr float kLongLean = 5;         // sideways, from a column's top to its tip
constexpr float kTall = 20;            // for a column that leans or is one of a tri group
constexpr float kLongestStretch = 30;  // that may stay without a brace
constexpr float kVeryTall = 50;

float heightOf(const Support& column) { return column.topPnt.z - column.bottomPnt.z; }
bool isOver(const FVector3D& a, const FVector3D& b) { return touching::sameXY(a, b, kSamePoint); }

void addOnce(std::vector<FVector2D>& list, const FVector2D& v) {
    const auto isSame = [&](const FVector2D& listed) { return VexaMathHelper::isSamePnt(listed, v, kSamePoint); };
    if (std::ranges::none_of(list, isSame)) list.push_back(v);
}

/// The slanted members that meet a column between its ends.
struct Attachments {
    bool leaveFreeStretch() const {
        return std::ranges::adjacent_find(
                   heights, [](float low, float high) { return high - low > kLongestStretch; }) != heights.end();
    }

    std::vector<float> heights;  ///< rising, with the column's two ends
    std::vector<FVector2D> directions;
};

/// Places the legs of one cluster.
class LegPlacer {
public:
    LegPlacer(ZyAddSupportParams& placement, Supports* target) : context(placement), cluster(target) {}

    /// The legs that follow are for `column`, and as long as suits its footing.
    void aimAt(Support& column, bool onOwnFoot) {
        context.groundMain = onOwnFoot;
        context.manualConnectLength =
            (onOwnFoot ? 0.6 : 0.3) * SupportPara::GetInstance()->general.middleSupportDistance;
        context.braceTarget = &column;
    }

    bool placeLeg(const FVector2D& dir) {
        const auto radius = static_cast<float>(SupportPara::GetInstance()->middle.upDiameter / 2);
        return ZyAddSupportByHand(&context, cluster)
                   .addOneSupportByHand(besideTop(dir * radius), FVector3D(dir, -1).normalized(), /*byUser=*/false,
                                        true, false) != ZyAddSupportByHand::Nothing;
    }

    void placeFirstThatFits(const std::vector<FVector2D>& dirs) {
        for (const FVector2D& dir : dirs) {
            if (placeLeg(dir)) return;
        }
    }

    /// Those of `dirs` in which a leg would stand on the model, the one most nearly level with the column's foot first.
    std::vector<FVector2D> byLevelGround(const std::vector<FVector2D>& dirs) const {
        const DetermineSupPntParams& grid = context.determine->params;
        std::vector<AddSupportAddStableSupSort> weighed;
        for (const FVector2D& dir : dirs) {
            int cell = 0;
            int index = 0;
            const FVector3D legTop = besideTop(dir * static_cast<float>(context.manualConnectLength * 0.7));
            if (!grid.getBelInterval(legTop, cell, index)) continue;
            weighed.push_back({dir, std::abs(grid.intervalAt(cell, index).zLow - context.braceTarget->bottomPnt.z)});
        }
        std::stable_sort(weighed.begin(), weighed.end());
        std::vector<FVector2D> ordered;
        ordered.reserve(weighed.size());
        for (const AddSupportAddStableSupSort& candidate : weighed) ordered.push_back(candidate.dir);
        return ordered;
    }

    /// The column of the leg that `place` builds, or null.
    template <class Place>
    const Support* columnBuiltBy(Place place) {
        const auto before = static_cast<std::ptrdiff_t>(cluster->size());
        place();
        const std::vector<Support*> elements = cluster->getSupportVec();
        const auto leg = std::find_if(elements.begin() + before, elements.end(),
                                      [](const Support* added) { return !added->isRemoved() && isVertMain(*added); });
        return leg == elements.end() ? nullptr : *leg;
    }

    /// A leg that makes a triangle with the column and `neighbour`, tied to both.
    void completeTriangle(const Support& neighbour) {
        const FVector2D own(context.braceTarget->topPnt);
        const FVector2D other(neighbour.topPnt);
        const FVector2D across(own.y - other.y, other.x - own.x);
        const Support* const leg = columnBuiltBy([&] {
            for (const float sideways : {0.8f, -0.8f, 0.4f, -0.4f}) {
                const FVector2D toApex = (own + other) / 2 + across * sideways - own;
                context.manualConnectLength = toApex.length() * 1.414;
                if (placeLeg(toApex.normalized())) return;
            }
        });
        if (!leg) return;
        ZyAddSupportByHand(&context, cluster)
            .connectTwoMainSupsCommonByHand(leg->topPnt, leg->bottomPnt, neighbour.topPnt, neighbour.bottomPnt,
                                            context.groundMain);
    }

private:
    FVector3D besideTop(const FVector2D& offset) const {
        return context.braceTarget->topPnt + FVector3D(offset, -kLegDrop);
    }

    ZyAddSupportParams& context;
    Supports* cluster;
};

/// From the top of `column` to the tip that it carries, if that is far.
std::optional<FVector2D> leanOf(const Support& column, const EndPointGrid& elements) {
    const auto endsInHorn = [&](const Support& connector) {
        return std::ranges::any_of(elements.near(connector.topPnt, kSamePoint), [&](const Support* horn) {
            return horn->type == SupportType::UpwardHorn &&
                   touching::same(horn->bottomPnt, connector.topPnt, kSamePoint);
        });
    };
    for (const Support* member : elements.near(column.topPnt, kSamePoint)) {
        if (isConnMain(*member) && touching::same(member->bottomPnt, column.topPnt, kSamePoint) &&
            endsInHorn(*member)) {
            const FVector2D lean(member->topPnt - member->bottomPnt);
            return lean.length() > kLongLean ? std::optional(lean) : std::nullopt;
        }
    }
    return std::nullopt;
}

Attachments attachmentsOf(const Support& column, const std::vector<Support*>& nearAxis, bool withHorns) {
    Attachments found{{column.topPnt.z, column.bottomPnt.z}, {}};
    const auto attach = [&](const FVector3D& end, const FVector3D& farEnd) {
        if (!isOver(end, column.topPnt) || end.z <= column.bottomPnt.z || end.z >= column.topPnt.z) return;
        found.heights.push_back(end.z);
        addOnce(found.directions, FVector2D(farEnd - end));
    };
    for (const Support* member : nearAxis) {
        if (isConnMain(*member)) {
            attach(member->topPnt, member->bottomPnt);
            attach(member->bottomPnt, member->topPnt);
        } else if (withHorns && member->type == SupportType::UpwardHorn) {
            attach(member->topPnt, member->bottomPnt);
        }
    }
    std::ranges::sort(found.heights);
    return found;
}

void braceTallColumn(LegPlacer& placer, Support& column, const EndPointGrid& elements, bool useTriGroups) {
    const std::optional<FVector2D> lean = leanOf(column, elements);
    const std::vector<Support*> nearAxis = elements.near(column.topPnt, 2 * touching::kTolerance);
    const Attachments attached = attachmentsOf(column, nearAxis, /*withHorns=*/useTriGroups);
    const bool standsAlone = attached.directions.empty() && (lean || useTriGroups);
    if (!standsAlone && !attached.leaveFreeStretch()) return;

    const bool onOwnFoot = CasSupport::checkGroundMain(&column, nearAxis);
    placer.aimAt(column, onOwnFoot);
    const std::vector<FVector2D> dirs = legDirections(attached.directions, lean);
    placer.placeFirstThatFits(onOwnFoot ? dirs : placer.byLevelGround(dirs));
}

/// The candidates of the group's tree of mains round a point.
std::vector<Support*> mainsNear(const SupportGroupBase& group, const FVector3D& pnt) {
    QuadTreeBase& tree = *group.classifyTrees[kMainTree];
    tree.search(BoundBox2D(pnt).offsetCpy(kSamePoint));
    std::vector<Support*> mains;
    for (QuadTreeDataBase* item : tree.getSearched()) mains.push_back(static_cast<SupportTreeData*>(item)->support);
    return mains;
}

/// The columns of like height that connectors join to `column`.
std::vector<Support*> neighboursOf(const Support& column, const SupportGroupBase& group) {
    std::vector<FVector2D> farEnds;
    for (const Support* member : mainsNear(group, column.topPnt)) {
        if (!isConnMain(*member)) continue;
        if (isOver(member->topPnt, column.topPnt)) addOnce(farEnds, FVector2D(member->bottomPnt));
        if (isOver(member->bottomPnt, column.topPnt)) addOnce(farEnds, FVector2D(member->topPnt));
    }
    std::vector<Support*> neighbours;
    for (const FVector2D& farEnd : farEnds) {
        for (Support* other : mainsNear(group, {farEnd, 0})) {
            const bool isNeighbour = isVertMain(*other) && isOver(other->topPnt, {farEnd, 0}) &&
                                     other->topPnt.z > column.bottomPnt.z && other->bottomPnt.z < column.topPnt.z &&
                                     column.topPnt.z - other->topPnt.z < kVeryTall;
            if (isNeighbour && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
        }
    }
    return neighbours;
}

/// Makes every very tall column one of at least three. The group's trees hold the mains and the joints.
void braceInTriangles(LegPlacer& placer, const std::vector<Support*>& columns, SupportGroupBase& group) {
    for (Support* column : columns) {
        if (column->braceMark || heightOf(*column) < kVeryTall) continue;
        const std::vector<Support*> neighbours = neighboursOf(*column, group);
        if (neighbours.size() >= 2) continue;
        placer.aimAt(*column, group.checkGroundMain_tree_(column));
        if (!neighbours.empty()) {
            neighbours.front()->braceMark = true;
            placer.completeTriangle(*neighbours.front());
        } else if (const Support* leg = placer.columnBuiltBy([&] { placer.placeFirstThatFits(compassDirections()); })) {
            placer.completeTriangle(*leg);
        }
    }
}

std::vector<Support*> liveElementsOf(const Supports& cluster) {
    std::vector<Support*> elements = cluster.getSupportVec();
    std::erase_if(elements, [](const Support* element) { return element->isRemoved(); });
    return elements;
}

}  // namespace

void ZyAddSupport::addStableSupsToHighMainSups(Supports* cluster) {
    if (!SupportPara::GetInstance()->general.supportCrossEnable) return;
    std::vector<Support*> columns = liveElementsOf(*cluster);
    const EndPointGrid withoutLegs(columns);
    std::erase_if(columns, [](const Support* element) {
        return !isVertMain(*element) || element->skipStableBrace || heightOf(*element) < kTall;
    });

    LegPlacer placer(*params, cluster);
    for (Support* column : columns) braceTallColumn(placer, *column, withoutLegs, useTriGroups);
    if (!useTriGroups || columns.empty()) return;

    const std::vector<Support*> withLegs = liveElementsOf(*cluster);
    bool classified[kSupportTypeCount] = {};
    classified[kMainTree] = classified[kJointTree] = true;
    group->genClassifyTreeAndDatas_(classified, /*withVertMains=*/true, withLegs);
    if (group->classifyTrees[kMainTree]) braceInTriangles(placer, columns, *group);
    group->clearClassifyTreeAndDatas_();
    for (Support* element : withLegs) element->braceMark = false;
}
