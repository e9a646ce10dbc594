#pragma once

// Gathering tree entries into merge scopes, and finding where the members of a scope meet.

#include <cfloat>
#include <optional>
#include <vector>

#include "support/layout/layout_records.h"
#include "support/points/zy_add_support_params.h"

using MergeScopes = std::vector<AddSupportMergeScope>;

inline FVector3D topOf(const MainSupTreeData& entry) { return {entry.pos2d, entry.zHigh}; }
inline bool isTriColumn(const MainSupTreeData& entry) { return entry.pntKind == PntKind::TriGroupCentre; }
/// Of a regular column, and so of the joints and connectors that meet it.
float columnTopRadius();

/// Files the entry under its position.
void insertIntoQuadTree(ZyAddSupportParams& context, MainSupTreeData& entry);
/// The filed entries within `reach` of `pos` on both axes, in the quadtree's order.
std::vector<MainSupTreeData*> entriesAround(ZyAddSupportParams& context, const FVector2D& pos, float reach);
/// The other filed entries within `reach` of `entry` on both axes whose tops differ from its own by less than `rise`.
std::vector<MainSupTreeData*> entriesNear(ZyAddSupportParams& context, const MainSupTreeData& entry, float reach,
                                          float rise);

/// Appends a scope of `members`, the founder first.
void foundScope(MergeScopes& scopes, std::vector<MainSupTreeData*> members);
/// Whether the top of `entry` is within `reach` of the scope's centre on every axis, and less than `rise` in height.
bool isNearScope(const AddSupportMergeScope& scope, const MainSupTreeData& entry, float reach, float rise);

/// Adds `entry` to the scope with the least `distance(scope)`, the first of equals. FLT_MAX rules a scope out.
template <class Distance>
bool joinNearestScope(MergeScopes& scopes, MainSupTreeData& entry, Distance distance) {
    AddSupportMergeScope* nearest = nullptr;
    float least = FLT_MAX;
    for (AddSupportMergeScope& scope : scopes) {
        if (const float candidate = distance(scope); candidate < least) {
            least = candidate;
            nearest = &scope;
        }
    }
    if (!nearest) return false;
    entry.inScope = true;
    nearest->members.push_back(&entry);
    nearest->updateCent();
    return true;
}

/// The highest point of the centre column, up to `highest`, that every member reaches at 45 degrees.
/// Below `lowest` there is none, and the members leave the scope.
std::optional<FVector3D> findJunction(const AddSupportMergeScope& scope, float highest, float lowest);

/// Where a connector from `hornEnd` meets a centre column that stays as it is. There is none further away than the
/// settings allow, or less than 0.1 mm above `lowest`.
std::optional<FVector3D> landingOnCentre(const FVector3D& hornEnd, const MainSupTreeData& centre, float lowest);

/// Whether a connector of this radius, with a margin, stays clear of the model.
bool connectorFits(const ZyAddSupportParams& context, const FVector3D& from, const FVector3D& to, float radius);
