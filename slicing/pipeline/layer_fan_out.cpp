#include <string>
#include <vector>

#include "driver/thread_pool.h"
#include "foundation/diagnostics.h"
#include "foundation/system/vexa_time.h"
#include "slicing/pipeline/slice_processor.h"

namespace {

template <class Default, class Part>
std::shared_ptr<Part> orDefault(std::shared_ptr<Part> part) {
    return part ? part : Default::Create();
}

/// The layer tasks of one run. None outlives it: they read models that the caller may change once the run has ended.
struct LayerTasks {
    ~LayerTasks() {
        for (const auto& entry : submitted) qel::ThreadPoolHolder::GetInstance()->tryTake(entry.task);
        for (const auto& entry : submitted) entry.task->waitForEnd();
    }
    LayerTasks() = default;
    LayerTasks(const LayerTasks&) = delete;
    LayerTasks& operator=(const LayerTasks&) = delete;

    std::vector<qel::Submitted<bool>> submitted;
};

}  // namespace

SliceProcessorOrdinary::SliceProcessorOrdinary(std::shared_ptr<SliceInfoGeneratorAbstract> generator,
                                               std::shared_ptr<SliceInitiatorAbstract> initiator,
                                               std::shared_ptr<SliceCorrectorAbstract> corrector,
                                               std::shared_ptr<SliceInfoCacheBase> cache,
                                               std::shared_ptr<SliceTaskTrafficLimitBase> limit)
    : SliceProcessorAbstract(std::move(generator), orDefault<SliceInitiatorOrdinary>(std::move(initiator)),
                             orDefault<SliceCorrectorOrdinary>(std::move(corrector)),
                             orDefault<SliceInfoCache>(std::move(cache)),
                             orDefault<SliceTaskTrafficLimitBase>(std::move(limit))) {}

std::shared_ptr<SliceProcessorOrdinary> SliceProcessorOrdinary::Create(
    std::shared_ptr<SliceInfoGeneratorAbstract> generator, std::shared_ptr<SliceInitiatorAbstract> initiator,
    std::shared_ptr<SliceCorrectorAbstract> corrector, std::shared_ptr<SliceInfoCacheBase> cache,
    std::shared_ptr<SliceTaskTrafficLimitBase> limit) {
    return std::make_shared<SliceProcessorOrdinary>(std::move(generator), std::move(initiator), std::move(corrector),
                                                    std::move(cache), std::move(limit));
}

bool SliceProcessorOrdinary::slicePrivate() {
    const RWMutex::WriteMutex lock(layerListMutex);
    sliceInitiator->generateSliceLayerList(layerList);
    sliceInfoCache->init(cachePath, layerList);
    infoGenerator->setForeachPtrMap(prepareMeshesForSlicing(sliceInitiator->getModelList()));

    const long long startTime = qel::timeStamp();
    const bool complete =
        qel::ThreadPoolHolder::GetInstance()->maxThreadCount() < 2 ? generateLayersHere() : generateLayersOnPool();
    printLine(std::string("error : ") + (complete ? '0' : '1') +
              "\nuse time : " + std::to_string(qel::timeStamp() - startTime));

    if (sliceInitiator->corrector(layerList)) sliceInfoCache->init(cachePath, layerList);
    return true;
}

bool SliceProcessorOrdinary::generateLayersHere() {
    for (const SliceLayerPtr& layer : layerList) {
        if (!infoGenerator->generateSingleSliceInfo(layer)) return false;
        sliceInfoCache->layerSerialization(layer);
    }
    return true;
}

bool SliceProcessorOrdinary::generateLayersOnPool() {
    const auto pool = qel::ThreadPoolHolder::GetInstance()->requirePool();
    LayerTasks tasks;
    tasks.submitted.reserve(layerList.size());
    for (const SliceLayerPtr& layer : layerList) {
        tasks.submitted.push_back(
            pool->submit(trafficLimit, qel::TaskPriority::Slicing,
                         [generator = infoGenerator, layer] { return generator->generateSingleSliceInfo(layer); }));
    }

    auto next = tasks.submitted.begin();
    for (const SliceLayerPtr& layer : layerList) {
        auto& [result, task] = *next++;
        // Every other thread of the pool may be a run that waits as well.
        if (task->taskState() == TaskState::Queued && trafficLimit->taskCanRun()) task->runHereIfQueued();
        if (!result.get()) return false;
        sliceInfoCache->layerSerialization(layer);
    }
    return true;
}
