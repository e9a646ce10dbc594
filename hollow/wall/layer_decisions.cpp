// Which parts the current layer of a window has, and which final paths of the layer before each of them continues.

#include <algorithm>
#include <vector>

#include "hollow/wall/hollow_worker.h"

namespace {

/// The entries of `lists` at the given indices, ascending and each once.
std::vector<int> unionOf(const std::vector<std::vector<int>>& lists, const std::vector<int>& indices) {
    std::vector<int> all;
    for (const int index : indices) all.insert(all.end(), lists[index].begin(), lists[index].end());
    std::ranges::sort(all);
    all.erase(std::ranges::unique(all).begin(), all.end());
    return all;
}

}  // namespace

void Hollow::processCurLayer(int worker) {
    HollowWorker& own = *workers_[worker];
    HollowLayerInfo& current = own.at(subSteps_);
    HollowStep& step = own.pending.emplace_back();
    step.windowStart = &own.at(0);
    step.current = &current;
    step.previous = &own.at(subSteps_ - 1);
    step.onOpenBottom = isOnOpenBottom(worker);
    step.meeting = currentIndex(worker) == meetingIndex_;
    step.beforeMeeting = worker == kDownward && currentIndex(worker) == meetingIndex_ + 1;
    current.genPaToChilds();

    // Only a solid that goes on for a whole wall thickness both ways can hold a cavity.
    std::vector<bool> done(current.paths.size());
    for (int path = 0; path < std::ssize(current.paths); ++path) {
        if (done[path] || !current.ccw[path] || current.chainDepth[path] < subSteps_) continue;
        if (!checkNxtCanReachEnd(path, worker)) continue;
        processPart(path, worker, step);
        for (const int member : own.related[subSteps_]) done[member] = true;
    }
}

void Hollow::processPart(int path, int worker, HollowStep& step) {
    HollowWorker& own = *workers_[worker];
    collectCurRelPaths(path, worker, own.related[subSteps_]);
    collectLayersRelPathsPre(subSteps_, worker);
    collectLayersRelPathsNxt(subSteps_, worker);
    updatePartParent(worker);
    collectRelCwPaths(worker);

    HollowPart& part = step.parts.emplace_back();
    part.members = own.related[subSteps_];
    part.previousMembers = own.related[subSteps_ - 1];
    part.onOpenBottom = step.onOpenBottom;
    // The strips on both sides of the meeting layer end on one cavity, the upward worker's.
    if (!takesMeetingCavity(worker, step)) requestInsets(worker, part);
}

bool Hollow::takesMeetingCavity(int worker, const HollowStep& step) { return worker == kDownward && step.meeting; }

bool Hollow::checkNxtCanReachEnd(int path, int worker) const {
    const HollowWorker& own = *workers_[worker];
    std::vector<int> reached{path};
    for (int position = subSteps_; position + 1 < windowSize(); ++position) {
        reached = unionOf(own.at(position).nextMatches, reached);
        if (reached.empty()) return false;
    }
    return true;
}

void Hollow::collectCurRelPaths(int path, int worker, std::vector<int>& out) {
    HollowLayerInfo& current = workers_[worker]->at(subSteps_);
    out = current.groups[current.getParent(path)];
}

void Hollow::collectLayersRelPathsPre(int position, int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = position; j > 0; --j) own.related[j - 1] = unionOf(own.at(j).prevMatches, own.related[j]);
}

void Hollow::collectLayersRelPathsNxt(int position, int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = position; j + 1 < windowSize(); ++j) {
        own.related[j + 1] = unionOf(own.at(j).nextMatches, own.related[j]);
    }
}

void Hollow::updatePartParent(int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = subSteps_ + 1; j < windowSize(); ++j) {
        if (own.related[j].empty()) continue;
        HollowLayerInfo& layer = own.at(j);
        const int root = layer.getParent(own.related[j].front());
        for (const int contour : own.related[j]) layer.parents[layer.getParent(contour)] = root;
    }
}

void Hollow::collectRelCwPaths(int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = 0; j < windowSize(); ++j) {
        const HollowLayerInfo& layer = own.at(j);
        std::vector<int>& row = own.related[j];
        for (std::size_t i = 0, outers = row.size(); i < outers; ++i) {
            for (const int child : layer.children[row[i]]) {
                if (!layer.ccw[child]) row.push_back(child);
            }
        }
    }
}

std::vector<int> Hollow::getPreFinalPaths(const HollowLayerInfo& previous, const std::vector<int>& previousMembers) {
    return unionOf(previous.preFinalIdx, previousMembers);
}

Hollow::GridRings Hollow::ringsBefore(const HollowLayerInfo& previous, const std::vector<int>& previousMembers) {
    GridRings before;
    for (const int final : getPreFinalPaths(previous, previousMembers)) before.push_back(previous.finalRings[final]);
    return before;
}
