// Rebuilds, lists, trims and searches the branch lists.

#include <algorithm>
#include <unordered_set>

#include "support/structure/cascade/cas_support.h"
#include "support/structure/supports.h"

using enum SupportType;

namespace {

using Elements = CasSupport::Elements;

/// `slot` keeps the old element when no new one can be made.
void replace(Support*& slot, Supports& cluster, SupportType type, const FVector3D& top, const FVector3D& bottom,
             float topRadius, float bottomRadius) {
    if (Support* made = cluster.addOneSupport(type, top, bottom, /*ownRadii=*/true, topRadius, bottomRadius))
        slot = made;
}

template <class Record>
void rebuildFrom(const FVector3D& branchPnt, bool atBottom, SupportType type, Record& record, Supports& cluster) {
    (atBottom ? record.bottomPnt : record.topPnt) = branchPnt;
    replace(elementOf(record), cluster, type, record.topPnt, record.bottomPnt, record.topRadius, record.bottomRadius);
}

template <class Record>
void rebuildSlim(const FVector3D& branchPnt, Record& record, Supports& cluster) {
    rebuildFrom(branchPnt, record.bottomAttached, Slim, record, cluster);
    if (!record.attachJoint) return;
    const float radius = record.bottomRadius;
    const FVector3D up(0, 0, radius);
    replace(record.attachJoint, cluster, Joint, branchPnt + up, branchPnt - up, radius, radius);
}

/// Calls `rebuild(branchPnt, record)`, parents first.
template <class Record, class Rebuild>
void rebuildBranches(BranchList<Record>& groups, Rebuild rebuild) {
    for (std::size_t generation = 1; generation < groups.size(); ++generation) {
        for (Record& record : groups[generation]) {
            const Record& parent = groups[generation - 1].at(record.parentIdx);
            rebuild(parent.topPnt + (parent.bottomPnt - parent.topPnt) * record.ratio, record);
        }
    }
}

template <class Record>
void listWithAttachJoints(const BranchList<Record>& groups, Elements& out) {
    out.clear();
    forEachBranch(groups, [&](Record record) {
        out.push_back(elementOf(record));
        if (record.attachJoint) out.push_back(record.attachJoint);
    });
}

// The elements are only compared, since they may have been erased already.
template <class Record>
void dropBranches(BranchList<Record>& groups, const Elements& elements) {
    constexpr int kDropped = -1;
    const std::unordered_set<const Support*> doomed(elements.begin(), elements.end());
    std::vector<int> newParentIdx;
    for (std::size_t generation = 1; generation < groups.size(); ++generation) {
        std::vector<Record> kept;
        std::vector<int> newIdx;
        for (Record& record : groups[generation]) {
            if (generation > 1) record.parentIdx = newParentIdx.at(record.parentIdx);
            const bool stays = record.parentIdx != kDropped && !doomed.contains(elementOf(record));
            newIdx.push_back(stays ? static_cast<int>(kept.size()) : kDropped);
            if (stays) kept.push_back(record);
        }
        groups[generation] = std::move(kept);
        newParentIdx = std::move(newIdx);
    }
}

template <class Record, class Predicate>
unsigned seedIdx(const BranchList<Record>& groups, Predicate matches) {
    if (groups.empty()) return CasSupport::kNoIdx;
    const auto found = std::ranges::find_if(groups.front(), matches);
    return found == groups.front().end() ? CasSupport::kNoIdx : static_cast<unsigned>(found - groups.front().begin());
}

}  // namespace

void CasSupport::updateCasUpwardHorns(Supports* cluster) {
    rebuildBranches(upwardHornGroups, [&](const FVector3D& branchPnt, CasUpwardHornInfo& record) {
        rebuildFrom(branchPnt, /*atBottom=*/true, UpwardHorn, record, *cluster);
    });
}

void CasSupport::updateCasSlims(Supports* cluster) {
    rebuildBranches(slimGroups,
                    [&](const FVector3D& branchPnt, CasSlimInfo& record) { rebuildSlim(branchPnt, record, *cluster); });
}

void CasSupport::updateCasConnMains(Supports* cluster) {
    rebuildBranches(connMainGroups, [&](const FVector3D& branchPnt, CasConnMainInfo& record) {
        if (record.type == Slim) return rebuildSlim(branchPnt, record, *cluster);
        rebuildFrom(branchPnt, /*atBottom=*/true, record.type, record, *cluster);
    });
}

void CasSupport::collectCasUpwardHorns(Elements& out) const {
    out.clear();
    forEachBranch(upwardHornGroups, [&](const CasUpwardHornInfo& record) { out.push_back(record.horn); });
}

void CasSupport::collectCasSlims(Elements& out) const { listWithAttachJoints(slimGroups, out); }

void CasSupport::collectCasConnMains(Elements& out) const { listWithAttachJoints(connMainGroups, out); }

void CasSupport::removeUpwardHornsInSels(const Elements& elements) { dropBranches(upwardHornGroups, elements); }

void CasSupport::removeSlimsInSels(const Elements& elements) { dropBranches(slimGroups, elements); }

void CasSupport::removeConnMainsInSels(const Elements& elements) { dropBranches(connMainGroups, elements); }

unsigned CasSupport::getUpwardHornIdxInCas0(const Support* horn) const {
    return seedIdx(upwardHornGroups, [&](const auto& seed) { return seed.horn == horn; });
}

unsigned CasSupport::getUpwardHornIdxInCas0(const FVector3D& pnt) const {
    return seedIdx(upwardHornGroups, [&](const auto& seed) { return seed.topPnt == pnt; });
}

unsigned CasSupport::getSlimIdxInCas0(const Support* slim) const {
    return seedIdx(slimGroups, [&](const auto& seed) { return seed.slim == slim; });
}

unsigned CasSupport::getSlimIdxInCas0(const FVector3D& pnt) const {
    return seedIdx(slimGroups, [&](const auto& seed) { return seed.topPnt == pnt || seed.bottomPnt == pnt; });
}

unsigned CasSupport::getConnMainIdxInCas0(const Support* element) const {
    return seedIdx(connMainGroups, [&](const auto& seed) { return seed.element == element; });
}

unsigned CasSupport::getConnMainIdxInCas0(const FVector3D& pnt) const {
    return seedIdx(connMainGroups, [&](const auto& seed) { return seed.topPnt == pnt; });
}
