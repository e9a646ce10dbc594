#pragma once

#include <atomic>
#include <functional>
#include <tuple>
#include <vector>

#include "slicing/contour/for_each_map.h"
#include "slicing/layer/slice_mirror.h"
#include "slicing/pipeline/object_pool.h"
#include "slicing/pipeline/slice_layer_list.h"

class ImageOneLayer;
class PathBoolOp;
class SliceOneLayer;
struct PlatformInfo;

/// The stage that cuts and draws one layer, with pooled slicers, rasterisers and polygon engines. Any number of threads
/// may work on different layers at once; the public fields are set before they start.
class SliceAlgorithmInterfaceAbstract {
public:
    /// The bits of `objectType`.
    static constexpr int PathType() { return 1; }
    static constexpr int ImageType() { return 2; }

    /// `gridScale` is that of the polygon engines, in grid units per mm.
    explicit SliceAlgorithmInterfaceAbstract(double gridScale);
    virtual ~SliceAlgorithmInterfaceAbstract();
    SliceAlgorithmInterfaceAbstract(const SliceAlgorithmInterfaceAbstract&) = delete;
    SliceAlgorithmInterfaceAbstract& operator=(const SliceAlgorithmInterfaceAbstract&) = delete;

    virtual bool generatePath(const SliceLayerPtr& layer) = 0;
    virtual bool generateImage(const SliceLayerPtr& layer) = 0;
    /// Leaves `info` alone without a layer.
    virtual void generatePlatformPath(const SliceLayerPtr& layer, PlatformInfo& info);
    /// Destroys the idle pooled objects.
    virtual void end();
    /// Trims the pools toward `maxObjectCountCall()`; every release of a handle calls it.
    virtual void updateObjectSize();

    /// `layer` gives a new object its platform; a pooled one keeps the platform that it was made for.
    PooledObjectHandle<SliceOneLayer> getSliceObject(const SliceLayerPtr& layer);
    PooledObjectHandle<ImageOneLayer> getImageObject(const SliceLayerPtr& layer);
    PooledObjectHandle<PathBoolOp> getBoolObject(const SliceLayerPtr& layer);

    /// Over the pools that `objectType` names: the most objects in one, and the fewest idle ones.
    std::tuple<int, int> objectsState() const;

    std::shared_ptr<const ForEachMap> foreachPtrMap = std::make_shared<ForEachMap>();  ///< Shared by all layers.
    std::vector<SliceMirrorTypeParam> mirrorParams;
    std::function<long long()> maxObjectCountCall;  ///< For each pool; empty means no limit.
    std::atomic<int> objectType = PathType();

private:
    template <class Worker>
    PooledObjectHandle<Worker> borrowForPlatform(ObjectPool<Worker>& pool, const SliceLayerPtr& layer);

    ObjectPool<SliceOneLayer> sliceObjects;
    ObjectPool<ImageOneLayer> imageObjects;
    ObjectPool<PathBoolOp> boolObjects;
    double scale;
};

class SliceAlgorithmInterfaceOrdinary : public SliceAlgorithmInterfaceAbstract {
public:
    using SliceAlgorithmInterfaceAbstract::SliceAlgorithmInterfaceAbstract;
    static std::shared_ptr<SliceAlgorithmInterfaceOrdinary> Create(double gridScale);

    /// Gives the layer its contours and area. A cut that throws is printed, leaves no contours, and gives false.
    bool generatePath(const SliceLayerPtr& layer) override;
    /// Draws the layer's contours. False without any, and when platform, mask or a caller's buffer do not fit.
    /// Exceptions pass on, with every lock released.
    bool generateImage(const SliceLayerPtr& layer) override;
};
