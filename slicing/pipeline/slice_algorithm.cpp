#include "slicing/pipeline/slice_algorithm.h"

#include <limits>
#include <string>

#include "foundation/diagnostics.h"
#include "geometry/polygon/path_bool_op.h"
#include "slicing/contour/slice_one_layer.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/raster/image_one_layer.h"

namespace {

bool canBeWorkedOn(const SliceLayerPtr& layer) {
    return layer && layer->path && layer->data && layer->platform->isUsable();
}

void setContours(SingleSlicePath& holder, std::unique_ptr<SlicerLayer> contours) {
    const auto lock = holder.writing();
    holder.setData(contours.release());
}

}  // namespace

SliceAlgorithmInterfaceAbstract::SliceAlgorithmInterfaceAbstract(double gridScale) : scale(gridScale) {}

SliceAlgorithmInterfaceAbstract::~SliceAlgorithmInterfaceAbstract() = default;

void SliceAlgorithmInterfaceAbstract::generatePlatformPath(const SliceLayerPtr& layer, PlatformInfo& info) {
    if (layer) info = PlatformInfo(*layer->platform);
}

void SliceAlgorithmInterfaceAbstract::end() {
    sliceObjects.destroyIdle();
    imageObjects.destroyIdle();
    boolObjects.destroyIdle();
}

void SliceAlgorithmInterfaceAbstract::updateObjectSize() {
    const long long limit = maxObjectCountCall ? maxObjectCountCall() : std::numeric_limits<long long>::max();
    sliceObjects.shrinkToward(limit);
    imageObjects.shrinkToward(limit);
    boolObjects.shrinkToward(limit);
}

template <class Worker>
PooledObjectHandle<Worker> SliceAlgorithmInterfaceAbstract::borrowForPlatform(ObjectPool<Worker>& pool,
                                                                              const SliceLayerPtr& layer) {
    const auto make = [&] {
        PlatformInfo info;
        generatePlatformPath(layer, info);
        return std::make_unique<Worker>(info);
    };
    return pool.borrow(make, [this] { updateObjectSize(); });
}

PooledObjectHandle<SliceOneLayer> SliceAlgorithmInterfaceAbstract::getSliceObject(const SliceLayerPtr& layer) {
    return borrowForPlatform(sliceObjects, layer);
}

PooledObjectHandle<ImageOneLayer> SliceAlgorithmInterfaceAbstract::getImageObject(const SliceLayerPtr& layer) {
    return borrowForPlatform(imageObjects, layer);
}

PooledObjectHandle<PathBoolOp> SliceAlgorithmInterfaceAbstract::getBoolObject(const SliceLayerPtr& /*layer*/) {
    return boolObjects.borrow([this] { return std::make_unique<PathBoolOp>(scale, false); },
                              [this] { updateObjectSize(); });
}

std::tuple<int, int> SliceAlgorithmInterfaceAbstract::objectsState() const {
    int total = 0;
    int idle = std::numeric_limits<int>::max();
    const auto count = [&](const auto& state) {
        total = std::max(total, state.total);
        idle = std::min(idle, state.idle);
    };
    if (objectType & PathType()) count(sliceObjects.state());
    if (objectType & ImageType()) count(imageObjects.state());
    return {total, idle};
}

std::shared_ptr<SliceAlgorithmInterfaceOrdinary> SliceAlgorithmInterfaceOrdinary::Create(double gridScale) {
    return std::make_shared<SliceAlgorithmInterfaceOrdinary>(gridScale);
}

bool SliceAlgorithmInterfaceOrdinary::generatePath(const SliceLayerPtr& layer) {
    if (!canBeWorkedOn(layer)) return false;
    try {
        const auto slicer = getSliceObject(layer);
        const auto boolOp = getBoolObject(layer);
        auto contours = std::make_unique<SlicerLayer>();
        const SingleSliceData& elements = *layer->data;
        slicer->slice(foreachPtrMap, elements.models, elements.supports, elements.rafts, layer->parameter->sliceHeight,
                      static_cast<int>(layer->layerIndex), contours.get(), boolOp.get(), /*storePaths=*/true);

        setContours(*layer->path, std::move(contours));
        layer->layerArea = slicer->mLayerArea;
        layer->supportOnlyLayer = slicer->mSupportOnlyLayer;
        return true;
    } catch (const std::exception& error) {
        printLine(std::string("slice path generate error : ") + error.what());
    } catch (...) {
        printLine("slice path generate error*-* ");
    }
    setContours(*layer->path, nullptr);
    return false;
}

bool SliceAlgorithmInterfaceOrdinary::generateImage(const SliceLayerPtr& layer) {
    if (!canBeWorkedOn(layer) || !layer->image) return false;
    if (layer->mask && !layer->mask->fits(layer->platform->pixelWidth, layer->platform->pixelHeight)) return false;

    // Contours before image: the order in which setting contours takes the two locks.
    const auto contourLock = layer->path->reading();
    SlicerLayer* contours = layer->path->getData();
    if (!contours) return false;

    const auto boolOp = getBoolObject(layer);
    const auto rasteriser = getImageObject(layer);
    SingleSliceImage& image = *layer->image;
    image.destroyData(/*resetOutside=*/false);
    const SingleSliceImage::WriteScope imageLock(image);

    rasteriser->mElements = layer->data->models;
    rasteriser->setMirrorParams(mirrorParams);
    rasteriser->initSliceImage(boolOp.get(), image.rowImageData());
    if (!rasteriser->genLayerImage(contours, /*matrix=*/nullptr)) return false;
    if (!image.resizeRgb() || !rasteriser->setImageDat(image)) return false;
    return !layer->mask || layer->mask->apply(image.rgbImageData(), mirrorParams, image.litBox());
}
