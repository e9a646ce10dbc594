#include "support/structure/raft/support_raft.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "support/structure/touching.h"

namespace {

using Elements = std::vector<Support*>;

void clearMarks(const Elements& elements) {
    for (Support* element : elements) element->collectMark = false;
}

/// Answers whether the first piece was selected.
bool retireRaft(const Elements& pieces, Elements& removed) {
    const bool wasSelected = !pieces.empty() && pieces.front()->isSelected();
    for (Support* piece : pieces) piece->status = SupportStatus::Removed;
    removed.insert(removed.end(), pieces.rbegin(), pieces.rend());
    return wasSelected;
}

/// Each column that stands on the platform, followed by its boss and pad.
std::vector<Elements> groundColumns(const SupportGroupBase& group) {
    std::vector<Elements> columns;
    for (Support* main : group.getAllSupport(SupportType::Main)) {
        if (!touching::isVertMain(*main)) continue;
        Elements parts{main};
        main->collectMark = true;
        if (group.colGroundMainRelSups(main, parts)) {
            columns.push_back(std::move(parts));
        } else {
            clearMarks(parts);
        }
    }
    for (const Elements& parts : columns) clearMarks(parts);
    return columns;
}

}  // namespace

void SupportGroupBase::updataRaft(Supports* cluster, Elements& removed, std::string raftShape) {
    if (raftShape.empty()) raftShape = SupportPara::GetInstance()->raft.raftShape;
    std::unique_ptr<Supports> ownCluster;
    if (!cluster) {
        ownCluster = std::make_unique<Supports>();
        cluster = ownCluster.get();
    }

    std::vector<SupportStatus> statuses;
    for (Support* element : removed) {
        statuses.push_back(element->status);
        element->status = SupportStatus::Removed;
        element->collectMark = true;
    }
    // The new raft is built first, so that everything stays as it was when that fails.
    const Elements oldPieces = getAllSupport(SupportType::Raft);
    try {
        if (raftShape != "None") SupportRaft(raftShape).genRaft(cluster, model, /*outlineOnly=*/false, 10000, false);
    } catch (...) {
        for (std::size_t i = 0; i < removed.size(); ++i) removed[i]->status = statuses[i];
        clearMarks(removed);
        throw;
    }
    const bool raftWasSelected = retireRaft(oldPieces, removed);

    raftSlicePaths.clear();
    if (raftShape == "None") {
        raftBox2D.reset();
    } else if (raftShape != "Bottom connected") {
        genRaftSlicePaths(/*useGiven=*/false, 0, cluster);
    }

    for (const Elements& parts : groundColumns(*this)) {
        const Support& old = *parts.front();
        const FVector3D foot(FVector2D(old.bottomPnt), getZCoordGround());
        const Support* rebuilt = layout->buildGroundColumn(cluster, old.topPnt, foot, old.topRadius, old.bottomRadius);
        // Without a mesh for the new one, the old column is better than none.
        if (rebuilt) removed.insert(removed.end(), parts.begin(), parts.end());
    }

    if (!cluster->empty()) pushBackSupports(ownCluster ? ownCluster.release() : cluster);
    deselectSupports();
    if (raftWasSelected) selectAllRafts();
    clearMarks(removed);
}
