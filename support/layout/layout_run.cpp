#include "support/layout/layout_run.h"

LayoutRun::LayoutRun(SupportGroupBase& target, std::vector<Support*>& callersList)
    : listed(callersList),
      group(target),
      listedBefore(callersList.size()),
      raftSlicePaths(target.raftSlicePaths),
      raftBox2D(target.raftBox2D),
      raftProjOutlines(target.raftProjOutlines),
      raftProjBoxes(target.raftProjBoxes) {
    for (Support* element : group.getAllSupport(/*withAll=*/false)) statuses.emplace_back(element, element->status);
}

LayoutRun::~LayoutRun() {
    if (handedOver) return;
    for (const Support* element : cluster->getSupportVec()) delete element;
    delete cluster;

    listed.resize(listedBefore);
    for (const auto& [element, status] : statuses) element->status = status;
    group.raftSlicePaths = std::move(raftSlicePaths);
    group.raftBox2D = raftBox2D;
    group.raftProjOutlines = std::move(raftProjOutlines);
    group.raftProjBoxes = std::move(raftProjBoxes);
}

void LayoutRun::replace(const std::vector<Support*>& elements) {
    for (Support* element : elements) element->status = SupportStatus::Removed;
    replaced.insert(replaced.end(), elements.begin(), elements.end());
}

void LayoutRun::handOver() {
    // First, since erasing drops every empty cluster, and ours may be one.
    if (!replaced.empty()) group.eraseSupports(replaced, /*deleteLater=*/true);
    group.pushBackSupports(cluster);
    handedOver = true;
}
