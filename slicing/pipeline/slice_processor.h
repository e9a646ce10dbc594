#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "driver/task_base.h"
#include "foundation/rw_mutex.h"
#include "slicing/layer/slice_info_cache.h"
#include "slicing/pipeline/slice_corrector.h"
#include "slicing/pipeline/slice_info_generator.h"
#include "slicing/pipeline/slice_initiator.h"
#include "slicing/pipeline/slice_traffic_limit.h"

/// A slicing run as a pool task: `begin`, start the task, fetch the layers, `end`. It may then be begun again.
///
/// Layers are produced on demand, so the models must stay alive and unchanged until the last one has been fetched.
/// Any thread may ask for layers; while the run builds the list, it waits.
class SliceProcessorAbstract : public qel::TaskBase {
public:
    using DeserializationType = SliceInfoCacheBase::DeserializationType;

    /// Throws `std::logic_error` when a part other than the cache is missing.
    SliceProcessorAbstract(std::shared_ptr<SliceInfoGeneratorAbstract> generator,
                           std::shared_ptr<SliceInitiatorAbstract> initiator,
                           std::shared_ptr<SliceCorrectorAbstract> corrector, std::shared_ptr<SliceInfoCacheBase> cache,
                           std::shared_ptr<SliceTaskTrafficLimitBase> limit);
    ~SliceProcessorAbstract() override;
    SliceProcessorAbstract(const SliceProcessorAbstract&) = delete;
    SliceProcessorAbstract& operator=(const SliceProcessorAbstract&) = delete;

    /// Drops the previous result and prepares a run; not while one is under way. Without a platform the run fails.
    virtual void begin(std::shared_ptr<PlatformGeometry> platformGeometry, SliceModelList models);
    /// A run that fails or throws reports false to the end callback and ends the processor; the exception passes on.
    void run() override;
    /// Drops the layers, the cache and the idle workers.
    virtual void end();
    /// Lets the corrector go over the layers of a successful run.
    void beforeSave();

    std::size_t layerSize() const;
    /// Empty beyond the last layer.
    SliceLayerPtr layer(std::size_t index) const;
    /// The top of the last layer in mm; -1 without layers.
    float maxHeight() const;
    /// The last layer cut at or below `z`, or else the first; empty without layers. Takes no lock.
    SliceLayerPtr biFindLayer(float z) const;

    /// Generates the asked part of a layer if it is missing. Different layers may be fetched at once.
    virtual bool layerDataGet(const SliceLayerPtr& layer, DeserializationType type);
    bool layerDataGetMemory(const SliceLayerPtr& layer, DeserializationType type);
    /// Restores a missing part from the cache instead.
    bool layerDataGetHardDisk(const SliceLayerPtr& layer, DeserializationType type);

    void cacheInit(const std::string& path) { cachePath = path; }
    /// Refused while a run is under way.
    bool setSliceEndCallBack(std::function<void(bool succeeded)> callback);
    virtual std::shared_ptr<void> getAuxInfo(const std::string& /*key*/) { return nullptr; }

    std::atomic<bool> environmentReady = false;
    std::atomic<bool> sliceRunning = false;
    std::atomic<bool> sliceSucceeded = false;

    const std::shared_ptr<SliceInitiatorAbstract> sliceInitiator;
    const std::shared_ptr<SliceCorrectorAbstract> sliceCorrector;
    const std::shared_ptr<SliceInfoGeneratorAbstract> infoGenerator;
    const std::shared_ptr<SliceInfoCacheBase> sliceInfoCache;  ///< May be empty.
    const std::shared_ptr<SliceTaskTrafficLimitBase> trafficLimit;

protected:
    /// The run's own work; it fills `layerList` under the write lock.
    virtual bool slicePrivate() = 0;
    virtual void beforeSavePrivate();
    virtual void clearData();
    /// An override refuses the run by leaving `environmentReady` clear.
    virtual void checkEnvironment();

    mutable RWMutex layerListMutex;
    SliceLayerList layerList;  ///< Changed only by `slicePrivate`, `beforeSavePrivate` and `clearData`.
    std::string cachePath;

private:
    void checkProcessorConstruct();
    void finishRun(bool succeeded);
    void endAlgorithm();
    void indexLayers();

    std::vector<SliceLayerPtr> layerTable;  // `layerList` by index, once the run has ended
    std::function<void(bool)> sliceEndCallBack;
};

/// Produces every layer during the run, one pool task each, and hands them to the cache in order. A layer that fails
/// stops the fan-out but not the run: it is tried again, and reported, when it is fetched.
class SliceProcessorOrdinary : public SliceProcessorAbstract {
public:
    /// Every missing part but the generator is replaced by its default.
    explicit SliceProcessorOrdinary(std::shared_ptr<SliceInfoGeneratorAbstract> generator,
                                    std::shared_ptr<SliceInitiatorAbstract> initiator = nullptr,
                                    std::shared_ptr<SliceCorrectorAbstract> corrector = nullptr,
                                    std::shared_ptr<SliceInfoCacheBase> cache = nullptr,
                                    std::shared_ptr<SliceTaskTrafficLimitBase> limit = nullptr);
    static std::shared_ptr<SliceProcessorOrdinary> Create(std::shared_ptr<SliceInfoGeneratorAbstract> generator,
                                                          std::shared_ptr<SliceInitiatorAbstract> initiator = nullptr,
                                                          std::shared_ptr<SliceCorrectorAbstract> corrector = nullptr,
                                                          std::shared_ptr<SliceInfoCacheBase> cache = nullptr,
                                                          std::shared_ptr<SliceTaskTrafficLimitBase> limit = nullptr);

protected:
    bool slicePrivate() override;

private:
    bool generateLayersHere();
    bool generateLayersOnPool();
};
