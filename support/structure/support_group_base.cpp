#include "support/structure/support_group_base.h"

#include <mutex>
#include <stdexcept>

#include "support/structure/auto_add_support_base.h"
#include "support/structure/cascade/cas_support.h"
#include "support/structure/end_point_grid.h"
#include "support/structure/support_group_tool.h"
#include "support/structure/touching.h"

SupportGroupBase& supportGroup(ModelBase& model) {
    static std::mutex creation;
    const std::lock_guard lock(creation);
    if (!model.supportGroup) model.supportGroup = std::make_unique<SupportGroupBase>(&model);
    return static_cast<SupportGroupBase&>(*model.supportGroup);
}

SupportGroupBase* findSupportGroup(const ModelBase* model) {
    return model ? static_cast<SupportGroupBase*>(model->supportGroup.get()) : nullptr;
}

namespace {

SupportLayoutEngine::Maker layoutEngineMaker = nullptr;

std::unique_ptr<SupportLayoutEngine> makeLayoutEngine(SupportGroupBase* group) {
    if (!layoutEngineMaker) throw std::logic_error("no support layout engine is linked");
    return layoutEngineMaker(group);
}

}  // namespace

void SupportGroupBase::installLayoutEngine(SupportLayoutEngine::Maker maker) { layoutEngineMaker = maker; }

SupportGroupBase::SupportGroupBase(ModelBase* owner)
    : model(owner),
      layout(makeLayoutEngine(this)),
      layoutEngine(&layout->engine()),
      casSupport(std::make_unique<CasSupport>(this)),
      autoAddSupport(std::make_shared<AutoAddSupportBase>(this)),
      groupTool(std::make_shared<SupportGroupTool>(this)) {}

SupportGroupBase::~SupportGroupBase() {
    clearClassifyTreeAndDatas_();
    for (Supports* cluster : supportsList) {
        for (Support* element : cluster->getSupportVec()) {
            const bool firstVisit = holders.erase(element) > 0;  // several clusters may hold it
            if (firstVisit) delete element;
        }
        delete cluster;
    }
}

float SupportGroupBase::getZCoordGround() const { return -(model->size.z / 2 + model->zDistanceFromPlatform); }

ZyAddSupportParams& SupportGroupBase::placement() const { return layout->placement(); }

DetermineSupPnt* SupportGroupBase::getDetermineSupPnt() const { return &layout->detection(); }

void SupportGroupBase::pushBackSupports(Supports* cluster) {
    RWMutex::WriteMutex lock(listLock);
    if (!cluster || cluster->getGroup() == this) return;
    supportsList.push_back(cluster);
    cluster->rankInGroup = ++clustersEntered;
    cluster->joinGroup(this);
    supportUpdataFunc();
}

void SupportGroupBase::supportUpdataFunc() {
    ++changeCount;
    changedFlag = true;
}

void SupportGroupBase::noteAdded(Support* element, Supports* cluster) {
    RWMutex::WriteMutex lock(cacheLock);
    holders.emplace(element, cluster);
    if (endPointGrid && !element->isMarker()) endPointGrid->add(element, cluster->rankInGroup);
    ++holdersVersion;
}

void SupportGroupBase::noteErased(const Support* element, const Supports* cluster) {
    RWMutex::WriteMutex lock(cacheLock);
    auto [entry, end] = holders.equal_range(element);
    while (entry != end) entry = entry->second == cluster ? holders.erase(entry) : std::next(entry);
    if (!element->isMarker()) endPointGrid.reset();
    ++holdersVersion;
}

Supports* SupportGroupBase::getBelongSupports(const Support* element) const {
    RWMutex::ReadMutex lock(cacheLock);
    Supports* first = nullptr;
    for (auto [entry, end] = holders.equal_range(element); entry != end; ++entry) {
        if (!first || entry->second->rankInGroup < first->rankInGroup) first = entry->second;
    }
    return first;
}

// The cache holds membership alone. Anybody may change an element's status, so that is tested anew on every call.
std::vector<Support*> SupportGroupBase::heldElements() const {
    RWMutex::ReadMutex list(listLock);
    RWMutex::ReadMutex reading(cacheLock);
    const std::uint64_t version = holdersVersion;
    if (cachedVersion == version) return allSupportCache;
    reading.unLock();

    std::vector<Support*> elements;
    for (const Supports* cluster : supportsList) {
        const std::vector<Support*> members = cluster->getSupportVec();
        elements.insert(elements.end(), members.begin(), members.end());
    }
    RWMutex::WriteMutex writing(cacheLock);
    allSupportCache = elements;
    cachedVersion = version;
    return elements;
}

template <class Predicate>
std::vector<Support*> SupportGroupBase::elementsWhere(Predicate keep) const {
    RWMutex::ReadMutex lock(listLock);
    std::vector<Support*> elements = heldElements();
    std::erase_if(elements, [&](const Support* element) { return !keep(*element); });
    return elements;
}

namespace {

bool isLive(const Support& element) { return !element.isRemoved() && !element.isMarker(); }

}  // namespace

std::vector<Support*> SupportGroupBase::getAllSupport(bool withAll) const {
    return elementsWhere([&](const Support& s) { return withAll ? !s.isRemoved() : isLive(s); });
}

std::vector<Support*> SupportGroupBase::getAllSupport(SupportStatus status) const {
    return elementsWhere([&](const Support& s) { return isLive(s) && s.status == status; });
}

std::vector<Support*> SupportGroupBase::getAllSupport(SupportType type) const {
    return elementsWhere([&](const Support& s) { return isLive(s) && s.type == type; });
}

std::vector<Support*> SupportGroupBase::getAllSupportNoRealTime() const {
    return elementsWhere([](const Support& s) { return isLive(s) && s.status != SupportStatus::RealTime; });
}

std::vector<Support*> SupportGroupBase::getAllDeleteSupport() const {
    return elementsWhere([](const Support& s) { return s.isRemoved(); });
}

Support* SupportGroupBase::findFirst(const std::function<bool(const Support&)>& matches) const {
    RWMutex::ReadMutex lock(listLock);
    for (const Supports* cluster : supportsList) {
        if (Support* found = cluster->findFirst([&](const Support& s) { return isLive(s) && matches(s); }))
            return found;
    }
    return nullptr;
}

std::vector<Support*> SupportGroupBase::elementsOver(const BoundBox2D& region) const {
    RWMutex::ReadMutex list(listLock);
    for (;; fillEndPointGrid()) {
        RWMutex::ReadMutex lock(cacheLock);
        if (!endPointGrid) continue;
        std::vector<Support*> elements = endPointGrid->over(region);
        std::erase_if(elements, [](const Support* element) { return !isLive(*element); });
        return elements;
    }
}

std::vector<Support*> SupportGroupBase::elementsNear(const FVector3D& pnt, double reach) const {
    return elementsOver(BoundBox2D(pnt).offsetCpy(reach));
}

// Under the read lock of `listLock`. It leaves no grid when a cluster changes meanwhile.
void SupportGroupBase::fillEndPointGrid() const {
    RWMutex::ReadMutex reading(cacheLock);
    const std::uint64_t version = holdersVersion;
    reading.unLock();

    auto grid = std::make_unique<EndPointGrid>();
    for (const Supports* cluster : supportsList) {
        for (Support* element : cluster->getSupportVec()) {
            if (!element->isMarker()) grid->add(element, cluster->rankInGroup);
        }
    }
    RWMutex::WriteMutex writing(cacheLock);
    if (holdersVersion == version) endPointGrid = std::move(grid);
}

void SupportGroupBase::dropEndPointGrid() {
    RWMutex::WriteMutex lock(cacheLock);
    endPointGrid.reset();
}

int SupportGroupBase::getSupNum() const {
    const auto counts = [](const Support& s) { return !s.isRemoved() && s.status != SupportStatus::RealTime; };
    return static_cast<int>(elementsWhere(counts).size());
}

void SupportGroupBase::getConnMains(const Support* column, std::vector<Support*>& out) const {
    out = elementsNear(column->topPnt, touching::kTolerance);
    std::erase_if(out, [&](const Support* s) {
        return !touching::isConnMain(*s) ||
               !(touching::alongColumn(s->topPnt, *column) || touching::alongColumn(s->bottomPnt, *column));
    });
}

void SupportGroupBase::getSupPntInfos(std::vector<SupPntInfo>& out) const {
    out.clear();
    for (const Support* element : getAllSupport(/*withAll=*/false)) {
        if (element->isTip()) out.push_back(element->supPntInfo);
    }
}

void SupportGroupBase::deselectSupports() {
    const std::vector<Support*> elements = getAllSupport(/*withAll=*/false);
    RWMutex::WriteMutex lock(listLock);
    for (Support* element : elements) element->deselect();
    supportUpdataFunc();
}

void SupportGroupBase::selectAllRafts() {
    for (Support* raft : getAllSupport(SupportType::Raft)) raft->select();
    supportUpdataFunc();
}

void SupportGroupBase::clearRenderBuffer() {
    RWMutex::WriteMutex lock(listLock);
    for (Supports* cluster : supportsList) cluster->clearRenderBuffer();
}

unsigned SupportGroupBase::updataModelVectexSort(unsigned base) {
    RWMutex::ReadMutex lock(listLock);
    for (Supports* cluster : supportsList) base = cluster->updataModelVectexSort(base);
    return base;
}

void SupportGroupBase::forEachElement(const std::function<void(SupportElement&)>& visit) const {
    RWMutex::ReadMutex lock(listLock);
    for (Support* element : heldElements()) visit(*element);
}

std::vector<SupportElement*> SupportGroupBase::liveElements() const {
    const std::vector<Support*> elements = getAllSupport(/*withAll=*/false);
    return {elements.begin(), elements.end()};
}
