// What the current layer of a window adds to the wall.

#include <algorithm>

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
    HollowLayerInfo& current = own.window[subSteps_];
    const HollowLayerInfo& previous = own.window[subSteps_ - 1];
    own.usedMarks.assign(previous.preFinals.size(), false);
    current.genPaToChilds();
    if (isOnOpenBottom(worker)) bottomRings.insert(bottomRings.end(), current.paths.begin(), current.paths.end());

    // Only a solid that goes on for a whole wall thickness both ways can hold a cavity.
    std::vector<bool> done(current.paths.size());
    for (int path = 0; path < std::ssize(current.paths); ++path) {
        if (done[path] || !current.ccw[path] || current.chainDepth[path] < subSteps_) continue;
        if (!checkNxtCanReachEnd(path, worker)) continue;
        processPart(path, worker);
        for (const int member : own.related[subSteps_]) done[member] = true;
    }

    if (largestPaths_) recordMaxFinalPath_(current, current.z, worker);
    if (finalPaths_) recordFinalPaths_(current, current.z, worker);
    if (emitsTriangles(worker)) triangulateLeftPreFinals(previous, worker);
    own.usedMarks.assign(current.preFinals.size(), false);

    // Both sides of the previous layer are made now.
    std::vector<FVector3D> flats;
    own.flatsOnPrevious.release(flats);
    appendToWall(worker, flats);
    std::swap(own.flatsOnPrevious, own.flatsOnCurrent);
}

void Hollow::processPart(int path, int worker) {
    HollowWorker& own = *workers_[worker];
    HollowLayerInfo& current = own.window[subSteps_];
    collectCurRelPaths(path, worker, own.related[subSteps_]);
    collectLayersRelPathsPre(subSteps_, worker);
    collectLayersRelPathsNxt(subSteps_, worker);
    updatePartParent(worker);
    collectRelCwPaths(worker);

    Paths finals;
    genCurFinalPaths(worker, finals);
    for (const Path& final : finals) {
        if (isOnOpenBottom(worker)) bottomRings.emplace_back(final.rbegin(), final.rend()).push_back(final.back());
        for (const int member : own.related[subSteps_]) {
            current.preFinalIdx[member].push_back(static_cast<int>(current.preFinals.size()));
        }
        current.preFinals.push_back(final);
    }

    Paths before;
    getPreFinalPaths(worker, before);
    if (!emitsTriangles(worker)) return;
    const float zPrevious = own.window[subSteps_ - 1].z;
    std::vector<FVector3D> strip = wallStrip(worker, before, zPrevious, finals, current.z);
    own.flatsOnPrevious.cancel(strip, zPrevious);
    own.flatsOnCurrent.hold(strip, current.z);
    appendToWall(worker, strip);
}

bool Hollow::checkNxtCanReachEnd(int path, int worker) const {
    std::vector<int> reached{path};
    for (auto layer = workers_[worker]->window.begin() + subSteps_; !layer->nextMatches.empty(); ++layer) {
        reached = unionOf(layer->nextMatches, reached);
        if (reached.empty()) return false;
    }
    return true;
}

void Hollow::collectCurRelPaths(int path, int worker, std::vector<int>& out) {
    HollowLayerInfo& current = workers_[worker]->window[subSteps_];
    out = current.groups[current.getParent(path)];
}

void Hollow::collectLayersRelPathsPre(int position, int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = position; j > 0; --j) own.related[j - 1] = unionOf(own.window[j].prevMatches, own.related[j]);
}

void Hollow::collectLayersRelPathsNxt(int position, int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = position; j + 1 < windowSize(); ++j) {
        own.related[j + 1] = unionOf(own.window[j].nextMatches, own.related[j]);
    }
}

void Hollow::updatePartParent(int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = subSteps_ + 1; j < windowSize(); ++j) {
        if (own.related[j].empty()) continue;
        HollowLayerInfo& layer = own.window[j];
        const int root = layer.getParent(own.related[j].front());
        for (const int contour : own.related[j]) layer.parents[layer.getParent(contour)] = root;
    }
}

void Hollow::collectRelCwPaths(int worker) {
    HollowWorker& own = *workers_[worker];
    for (int j = 0; j < windowSize(); ++j) {
        const HollowLayerInfo& layer = own.window[j];
        std::vector<int>& row = own.related[j];
        for (std::size_t i = 0, outers = row.size(); i < outers; ++i) {
            for (const int child : layer.children[row[i]]) {
                if (!layer.ccw[child]) row.push_back(child);
            }
        }
    }
}

void Hollow::getPreFinalPaths(int worker, Paths& out) {
    HollowWorker& own = *workers_[worker];
    const HollowLayerInfo& previous = own.window[subSteps_ - 1];
    out.clear();
    for (const int final : unionOf(previous.preFinalIdx, own.related[subSteps_ - 1])) {
        own.usedMarks[final] = true;
        out.push_back(previous.preFinals[final]);
    }
}

void Hollow::recordMaxFinalPath_(HollowLayerInfo& layer, float z, int worker) {
    HollowMaxFinalPath& record = maxFinalPathRecords[worker].emplace_back();
    record.z = z;
    PathsContainment& nesting = workers_[worker]->containment;
    nesting.determineContainment(layer.preFinals, /*keep=*/true, /*useGiven=*/false, {});
    for (int final = 0; final < std::ssize(layer.preFinals); ++final) {
        if (nesting.parent[final] != final) continue;
        record.paths.push_back(layer.preFinals[final]);
        record.pathBounds.emplace_back(layer.preFinals[final]);
        Paths& holes = record.holes.emplace_back();
        std::vector<BoundBox2D>& holeBounds = record.holeBounds.emplace_back();
        for (const int hole : nesting.children[final]) {
            holes.push_back(layer.preFinals[hole]);
            holeBounds.emplace_back(layer.preFinals[hole]);
        }
    }
}

void Hollow::recordFinalPaths_(const HollowLayerInfo& layer, float z, int worker) {
    finalPathRecords[worker].push_back({layer.preFinals, z});
}

void Hollow::triangulateLeftPreFinals(const HollowLayerInfo& layer, int worker) {
    HollowWorker& own = *workers_[worker];
    Paths left;
    for (std::size_t final = 0; final < layer.preFinals.size(); ++final) {
        if (!own.usedMarks[final]) left.push_back(layer.preFinals[final]);
    }
    if (left.empty()) return;

    std::vector<FVector2D> flat;
    own.triangulator.triangulatePathsStrict(left, /*rebuild=*/true);
    own.triangulator.getTrisByType(flat, TriangulateTri::kSolid);
    std::vector<FVector3D> cap;
    cap.reserve(flat.size());
    for (const FVector2D& corner : flat) cap.emplace_back(corner, layer.z);
    // The upward worker closes a cavity with its ceiling.
    if (worker == kUpward) std::ranges::reverse(cap);
    own.flatsOnPrevious.cancel(cap, layer.z);
    appendToWall(worker, cap);
}
