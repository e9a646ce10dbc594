#include "slicing/pipeline/slice_processor.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/diagnostics.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/list_at.h"
#include "slicing/pipeline/slice_algorithm.h"

namespace {

constexpr qel::ProgressBase::ProgressType kProgressType = 0;
constexpr int kProgressBarMode = 1;

void requirePart(bool present, const std::string& name) {
    if (!present) throw std::logic_error("Slice Processor: structure error(" + name + " is null)\n");
}

bool isWhole(const SliceLayerPtr& layer) { return layer && layer->path && layer->image; }

}  // namespace

SliceProcessorAbstract::SliceProcessorAbstract(std::shared_ptr<SliceInfoGeneratorAbstract> generator,
                                               std::shared_ptr<SliceInitiatorAbstract> initiator,
                                               std::shared_ptr<SliceCorrectorAbstract> corrector,
                                               std::shared_ptr<SliceInfoCacheBase> cache,
                                               std::shared_ptr<SliceTaskTrafficLimitBase> limit)
    : sliceInitiator(std::move(initiator)),
      sliceCorrector(std::move(corrector)),
      infoGenerator(std::move(generator)),
      sliceInfoCache(std::move(cache)),
      trafficLimit(std::move(limit)) {
    checkProcessorConstruct();
}

SliceProcessorAbstract::~SliceProcessorAbstract() { SliceProcessorAbstract::end(); }

void SliceProcessorAbstract::checkProcessorConstruct() {
    requirePart(infoGenerator != nullptr, "infoGenerator");
    requirePart(sliceInitiator != nullptr, "sliceInitiator");
    requirePart(sliceCorrector != nullptr, "sliceCorrector");
    requirePart(trafficLimit != nullptr, "trafficLimit");

    const auto& algorithm = infoGenerator->algorithm;
    if (!algorithm) {
        trafficLimit->stateGetCall = [] { return std::tuple(0, 0); };
        return;
    }
    trafficLimit->stateGetCall = [algorithm] { return algorithm->objectsState(); };
    // Weak, or the two would keep each other and the meshes' height buckets alive for ever.
    algorithm->maxObjectCountCall = [weakLimit = std::weak_ptr(trafficLimit)] {
        const auto limit = weakLimit.lock();
        return limit ? limit->maxThreadCount() : std::numeric_limits<long long>::max();
    };
}

void SliceProcessorAbstract::begin(std::shared_ptr<PlatformGeometry> platformGeometry, SliceModelList models) {
    if (sliceSucceeded) {
        end();
    } else {
        clearData();
    }
    if (!platformGeometry) {
        environmentReady = false;
        return;
    }

    checkEnvironment();
    trafficLimit->imageWidth = platformGeometry->pixelWidth;
    trafficLimit->imageHeight = platformGeometry->pixelHeight;
    sliceInitiator->modelList = std::move(models);
    sliceInitiator->platformGeometry = std::move(platformGeometry);
}

void SliceProcessorAbstract::run() {
    printLine("SliceProcessorAbstract::run");
    progressInit();
    setProgressBarMode(kProgressBarMode);
    setProgressBase(1.0f, kProgressType, true, true);
    sliceRunning = true;
    if (!environmentReady) {
        finishRun(/*succeeded=*/false);
        return;
    }

    try {
        trafficLimit->threadCountLimit = std::max(trafficLimit->currentThreadCountCalculate(), 1LL);
        const bool succeeded = slicePrivate();
        indexLayers();
        sliceSucceeded = succeeded;
    } catch (...) {
        finishRun(/*succeeded=*/false);
        throw;
    }
    finishRun(sliceSucceeded);
    setProgressBase(100.0f, kProgressType, true, true);
}

void SliceProcessorAbstract::finishRun(bool succeeded) {
    endProgress();
    try {
        if (sliceEndCallBack) sliceEndCallBack(succeeded);
    } catch (...) {
        end();
        throw;
    }
    if (succeeded) {
        endAlgorithm();
    } else {
        end();
    }
    sliceRunning = false;
}

void SliceProcessorAbstract::end() {
    sliceRunning = false;
    environmentReady = false;
    clearData();
    if (sliceInfoCache) sliceInfoCache->end();
    endAlgorithm();
}

void SliceProcessorAbstract::endAlgorithm() {
    if (infoGenerator->algorithm) infoGenerator->algorithm->end();
}

void SliceProcessorAbstract::clearData() {
    sliceSucceeded = false;
    const RWMutex::WriteMutex lock(layerListMutex);
    layerList.clear();
    layerTable.clear();
}

void SliceProcessorAbstract::checkEnvironment() { environmentReady = true; }

void SliceProcessorAbstract::beforeSave() {
    if (!sliceSucceeded) return;
    beforeSavePrivate();
    indexLayers();
}

void SliceProcessorAbstract::beforeSavePrivate() {
    const RWMutex::WriteMutex lock(layerListMutex);
    layerTable.clear();
    sliceCorrector->layerParameterCorrector(layerList);
}

bool SliceProcessorAbstract::setSliceEndCallBack(std::function<void(bool)> callback) {
    if (sliceRunning) return false;
    sliceEndCallBack = std::move(callback);
    return true;
}

void SliceProcessorAbstract::indexLayers() {
    const RWMutex::WriteMutex lock(layerListMutex);
    layerTable.assign(layerList.begin(), layerList.end());
}

std::size_t SliceProcessorAbstract::layerSize() const {
    const RWMutex::ReadMutex lock(layerListMutex);
    return layerList.size();
}

SliceLayerPtr SliceProcessorAbstract::layer(std::size_t index) const {
    const RWMutex::ReadMutex lock(layerListMutex);
    // A reader that waited for the run gets in before the list is indexed.
    return index < layerTable.size() ? layerTable[index] : qel::listAt(layerList, index, SliceLayerPtr());
}

float SliceProcessorAbstract::maxHeight() const {
    const RWMutex::ReadMutex lock(layerListMutex);
    return layerList.empty() ? -1.0f : layerList.back()->parameter->topHeight;
}

SliceLayerPtr SliceProcessorAbstract::biFindLayer(float z) const {
    if (layerList.empty()) return nullptr;
    const auto above =
        std::ranges::find_if(layerList, [z](const SliceLayerPtr& layer) { return layer->parameter->sliceHeight > z; });
    return above == layerList.begin() ? *above : *std::prev(above);
}

bool SliceProcessorAbstract::layerDataGet(const SliceLayerPtr& layer, DeserializationType type) {
    return layerDataGetMemory(layer, type);
}

bool SliceProcessorAbstract::layerDataGetMemory(const SliceLayerPtr& layer, DeserializationType type) {
    if (!isWhole(layer)) return false;
    switch (type) {
        case DeserializationType::All:
            return !(layer->path->empty() || imageNeedsGenerating(*layer->image)) ||
                   infoGenerator->generateSingleSliceInfo(layer);
        case DeserializationType::Path:
            return !layer->path->empty() || infoGenerator->generateSinglePath(layer);
        case DeserializationType::ImageRow:
        case DeserializationType::ImageRgb:
            return !imageNeedsGenerating(*layer->image) || infoGenerator->generateSingleImage(layer);
    }
    return false;
}

bool SliceProcessorAbstract::layerDataGetHardDisk(const SliceLayerPtr& layer, DeserializationType type) {
    if (!isWhole(layer) || !sliceInfoCache) return false;
    const auto restoreIf = [&](bool missing) { return !missing || sliceInfoCache->layerDeSerialization(layer, type); };
    switch (type) {
        case DeserializationType::All:
            return restoreIf(layer->path->empty() || imageNeedsGenerating(*layer->image));
        case DeserializationType::Path:
            return restoreIf(layer->path->empty());
        case DeserializationType::ImageRow:
            return restoreIf(layer->image->rowsMissing());
        case DeserializationType::ImageRgb:
            return restoreIf(layer->image->pixelsMissing());
    }
    return false;
}
