#include "support/points/determine_sup_pnt.h"

#include <algorithm>

#include "driver/parallel_for.h"
#include "driver/progress_base.h"
#include "model/model_base.h"
#include "support/points/compass.h"
#include "support/points/island_starts.h"
#include "support/points/nearby_points.h"
#include "support/points/overhang_points.h"
#include "support/points/surface_index.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

float tipWidth() { return static_cast<float>(SupportPara::GetInstance()->top.upDiameter); }

/// Keeps the items, in order, whose place is at least a tip's width from `taken` and from the earlier ones.
template <class Item, class PlaceOf>
void dropCrowded(std::vector<Item>& items, const std::vector<FVector3D>& taken, PlaceOf placeOf) {
    NearbyPoints known(tipWidth());
    for (const FVector3D& place : taken) known.add(place);
    std::vector<Item> kept;
    for (const Item& item : items) {
        const FVector3D& place = std::invoke(placeOf, item);
        if (known.anyNear(place)) continue;
        known.add(place);
        kept.push_back(item);
    }
    items = std::move(kept);
}

}  // namespace

DetermineSupPnt::DetermineSupPnt(ModelBase* owner, qel::ProgressBase* reporter) : model(owner), progress(reporter) {}

DetermineSupPnt::~DetermineSupPnt() = default;

const SurfaceIndex& DetermineSupPnt::surface() const {
    if (const SurfaceIndex* ready = readySurface.load(std::memory_order_acquire)) return *ready;
    const std::lock_guard lock(surfaceMutex);
    if (!ownedSurface) {
        ownedSurface =
            model ? std::make_unique<SurfaceIndex>(model->mesh) : std::make_unique<SurfaceIndex>(VertexElements());
        readySurface.store(ownedSurface.get(), std::memory_order_release);
    }
    return *ownedSurface;
}

void DetermineSupPnt::report(float percent, int progressType) const {
    if (progress) progress->setProgressBase(percent, progressType);
}

void DetermineSupPnt::ensureGrid() {
    if (!model) return;
    const auto para = SupportPara::GetInstance();
    const float ground = -model->getOffset().z;
    if (!params.hasGrid() || params.groundZ != ground) {
        const auto margin =
            static_cast<float>(para->top.connectLength + para->top.touchDiameter + para->middle.upDiameter);
        const SurfaceIndex& faces = surface();
        // Much of each job is serial, and none needs another.
        qel::parallelFor(3, [&](std::size_t job) {
            if (job == 0) {
                params.buildGrid(faces, ground, margin);
            } else if (job == 1 && !islandStarts) {
                islandStarts = findIslandStarts(faces);
            } else if (job == 2 && !keelEdges) {
                keelEdges = findKeelEdges(faces);
            }
        });
        for (const auto& block : model->mesh.elements()) {
            params.vertices.insert(params.vertices.end(), block->vertices.begin(), block->vertices.end());
        }
    }
    if (!params.hasGrid()) return;
    // A ceiling reaches up to a cell beyond the centre that stands for it.
    const double distance = para->general.touchTipDistance;
    params.effectRadius = static_cast<float>(std::max(params.cellX, distance - params.cellX));
    params.spacingCells = std::max(truncateTo(distance / params.cellX), 1);
}

void DetermineSupPnt::determineIntervalsAndLowPnts(bool withLowPnts, int progressType) {
    report(5, progressType);
    surface();
    report(40, progressType);
    ensureGrid();
    report(90, progressType);
    if (withLowPnts) determineLowPnts();
    report(100, progressType);
}

void DetermineSupPnt::determine(bool area, int progressType) {
    report(0, progressType);
    init();
    report(20, progressType);
    determineSupPnts(area);
    report(90, progressType);
    deleteNearSupPnt(area);
    publishResults(area);
    report(100, progressType);
}

void DetermineSupPnt::init() {
    ensureGrid();
    clearGridSupPntEffectCells();
    params.resultPnts.clear();
    params.needDetermine = true;
    touchPnts.clear();
}

std::vector<FVector3D> DetermineSupPnt::lowPntsToSupport() const {
    std::vector<FVector3D> lowPnts = islandStarts.value_or(std::vector<FVector3D>());
    const OverhangRule rule;
    std::erase_if(lowPnts, [&](const FVector3D& pnt) { return !rule.allows(params, pnt); });
    dropCrowded(lowPnts, {}, std::identity());
    return lowPnts;
}

void DetermineSupPnt::determineLowPnts() {
    init();
    touchPnts = lowPntsToSupport();
}

std::vector<FVector3D> DetermineSupPnt::remainingTips() const {
    std::vector<FVector3D> tips;
    if (const SupportGroupBase* group = findSupportGroup(model)) {
        for (const Support* element : group->getAllSupportNoRealTime()) {
            if (!element->isTip() || element->status == SupportStatus::MarkedDeleted) continue;
            tips.push_back(element->supPntInfoValid ? element->supPntInfo.pos : element->topPnt);
        }
    }
    return tips;
}

bool DetermineSupPnt::isSelected(const FVector3D& surfacePnt) const {
    int cell = 0;
    int index = 0;
    return params.getIntervalUnder(surfacePnt, cell, index) && params.intervalAt(cell, index).selected;
}

void DetermineSupPnt::addPickedPnts(const std::vector<FVector3D>& lowPnts) {
    for (DetermineSupPntVertPntSort& picked : pickedVertices) {
        if (picked.index < 0 || picked.index >= std::ssize(params.vertices)) continue;
        const FVector3D& pos = params.vertices[static_cast<std::size_t>(picked.index)];
        picked.used = true;
        const bool isLow = std::ranges::find(lowPnts, pos) != lowPnts.end();
        params.resultPnts.push_back(isLow ? DetermResultSupPnt::lowPnt(pos)
                                          : measuredPnt(surface(), pos, kStraightDown));
        params.resultPnts.back().mOuterMask |= kPickedPntFlag;
        params.supportPntEffects(pos);
    }
}

void DetermineSupPnt::determineSupPnts(bool area) {
    init();
    if (!params.hasGrid()) return;
    const std::vector<FVector3D> lowPnts = lowPntsToSupport();
    if (area) {
        for (const FVector3D& tip : remainingTips()) params.supportPntEffects(tip);
        addPickedPnts(lowPnts);
    }
    for (const FVector3D& pnt : lowPnts) {
        if (area && !isSelected(pnt)) continue;
        params.resultPnts.push_back(DetermResultSupPnt::lowPnt(pnt));
        params.supportPntEffects(pnt);
    }
    addOverhangPnts(params, /*selectedOnly=*/area);
    if (area) return;
    const float missedDistance = params.effectRadius + static_cast<float>(params.cellX) / 2;
    addMissedFacePnts(params, surface(), missedDistance);
    addKeelPnts(params, surface(), keelEdges.value_or(std::vector<KeelEdge>()), missedDistance);
    addPrintedIslandPnts(params, surface());
}

void DetermineSupPnt::deleteNearSupPnt(bool area) {
    dropCrowded(params.resultPnts, area ? remainingTips() : std::vector<FVector3D>(), &DetermResultSupPnt::mPos);
}

void DetermineSupPnt::recordResultSupPnts(const AreaIds& areaIds) { publishResults(/*area=*/!areaIds.empty()); }

void DetermineSupPnt::publishResults(bool area) {
    touchPnts.clear();
    NearbyPoints fresh(tipWidth());
    for (const DetermResultSupPnt& point : params.resultPnts) {
        touchPnts.push_back(point.mPos);
        fresh.add(point.mPos);
    }
    std::erase_if(params.allResultPnts, [&](const DetermResultSupPnt& point) {
        return !area || isSelected(point.mPos) || fresh.anyNear(point.mPos);
    });
    params.allResultPnts.insert(params.allResultPnts.end(), params.resultPnts.begin(), params.resultPnts.end());
    params.needDetermine = area;
}

void DetermineSupPnt::markSelAreaPnts(const AreaIds& areaIds, bool on) {
    if (on) ensureGrid();
    for (const int id : areaIds) {
        if (id >= 0 && id < std::ssize(params.intervals)) params.intervals[static_cast<std::size_t>(id)].selected = on;
    }
}

void DetermineSupPnt::clearGridSupPntEffectCells() {
    for (DetermSupPntInterval& interval : params.intervals) interval.flags &= ~kSupportEffectFlag;
    params.workCells.clear();
}

void DetermineSupPnt::clear(bool rerun, bool keep) {
    params.needDetermine = rerun;
    if (!keep) clearGridSupPntEffectCells();
}

void DetermineSupPnt::deleteGrid() {
    params.deleteGrid();
    islandStarts.reset();
    keelEdges.reset();
    readySurface = nullptr;
    ownedSurface.reset();
}

void DetermineSupPnt::clearAll() {
    deleteGrid();
    params = {};
    touchPnts.clear();
    pickedVertices.clear();
    suspendAreas.clear();
}
