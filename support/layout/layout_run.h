#pragma once

#include <utility>
#include <vector>

#include "support/structure/support_group_base.h"

/// What one run does to its support group, as a transaction: unless `handOver` is reached, the destructor frees the
/// new cluster and leaves the group's supports, its raft outline and the caller's list as they were.
class LayoutRun {
public:
    /// `callersList` is where the run lists old elements for its caller. Nothing may leave the group meanwhile.
    LayoutRun(SupportGroupBase& target, std::vector<Support*>& callersList);
    ~LayoutRun();
    LayoutRun(const LayoutRun&) = delete;
    LayoutRun& operator=(const LayoutRun&) = delete;

    /// Hides elements of the group from the run, and erases them at the hand-over.
    void replace(const std::vector<Support*>& elements);
    /// Gives the cluster to the group.
    void handOver();

    std::vector<Support*>& listed;
    Supports* const cluster = new Supports;

private:
    SupportGroupBase& group;
    std::vector<Support*> replaced;
    bool handedOver = false;

    // The state to go back to
    std::size_t listedBefore;
    std::vector<std::pair<Support*, SupportStatus>> statuses;
    std::vector<RaftSlicePath> raftSlicePaths;
    BoundBox2D raftBox2D;
    std::vector<std::vector<FVector2D>> raftProjOutlines;
    std::vector<BoundBox2D> raftProjBoxes;
};
