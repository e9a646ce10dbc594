// How the sections of a layer lie in each other, and which of the layer before each one continues.

#include <algorithm>
#include <numeric>

#include "geometry/vexa_math_helper.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/ring_perimeter.h"

void Hollow::genOriPathsInfos(HollowLayerInfo& layer, bool upward) {
    describeWith(workers_[workerOf(upward)]->containment, layer);
}

void Hollow::describeWith(PathsContainment& containment, HollowLayerInfo& layer) {
    for (const Path& path : layer.paths) {
        layer.perimeters.push_back(perimeterOf(path));
        layer.bounds.emplace_back(path);
        layer.areas.push_back(static_cast<float>(VexaMathHelper::area(path)));
        layer.ccw.push_back(layer.areas.back() >= 0);
    }
    containment.determineContainment(layer.paths, /*keep=*/true, /*useGiven=*/true, layer.ccw);
    layer.children.swap(containment.children);
    layer.preFinalIdx.resize(layer.paths.size());
    layer.parents.resize(layer.paths.size());
    std::iota(layer.parents.begin(), layer.parents.end(), 0);
}

void Hollow::matchTwoLayerPaths(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward) {
    matchWith(workers_[workerOf(upward)]->matcher, older, newer);
}

void Hollow::matchWith(TwoLayerMatchPaths& matcher, HollowLayerInfo& older, HollowLayerInfo& newer) {
    matcher.match(/*ccwOnly=*/true, older.paths, newer.paths, /*useGivenBox=*/false, BoundBox2D());
    older.nextMatches.swap(matcher.matchesA);
    newer.prevMatches.swap(matcher.matchesB);
    // Two bodies of the mesh that touch at a point or along a line, with no layer at the touch, overlap in plan from
    // one layer to the next; matched, they would be one part, and its cavity would run through the touch, where the
    // wall has no thickness at all. A contour continues only one on a body of its own. A body's hollow is bounded by
    // a shell of its own, but what stands on its floor stands on the body: a boss there continues the floor below.
    if (older.bodies.empty() || newer.bodies.empty()) return;
    const auto continues = [&](int before, int after) {
        const std::vector<int>& a = older.bodies[before];
        const std::vector<int>& b = newer.bodies[after];
        return a.empty() || b.empty() || std::ranges::find_first_of(a, b) != a.end();
    };
    for (int before = 0; before < std::ssize(older.nextMatches); ++before)
        std::erase_if(older.nextMatches[before], [&](int after) { return !continues(before, after); });
    for (int after = 0; after < std::ssize(newer.prevMatches); ++after)
        std::erase_if(newer.prevMatches[after], [&](int before) { return !continues(before, after); });
}

void Hollow::preprocessTwoNeiLayers(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward) {
    matchTwoLayerPaths(older, newer, upward);
    carryChainDepths(older, newer);
}

void Hollow::carryChainDepths(const HollowLayerInfo& older, HollowLayerInfo& newer) {
    newer.chainDepth.assign(newer.paths.size(), 0);
    for (std::size_t contour = 0; contour < newer.paths.size(); ++contour) {
        for (const int before : newer.prevMatches[contour]) {
            newer.chainDepth[contour] = std::max(newer.chainDepth[contour], older.chainDepth[before] + 1);
        }
    }
}
