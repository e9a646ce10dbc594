#include "sdk/formats/layer_writer_base.h"

#include <stdexcept>
#include <utility>

#include "driver/shared_value.h"
#include "sdk/request/immediately_slice_processor.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"

namespace qel {

LayerWriterBase::LayerWriterBase(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request)
    : FormatSerializerBase(std::move(formatCodec), request) {
    if (!request) throw std::runtime_error("extraData is null");
}

void LayerWriterBase::progress(float step) {
    if (!extraData->progress) return;
    stopIfInterrupted();

    const std::lock_guard lock(progressMutex);
    progressBase += weight * step;
    storeShared(*extraData->progress, progressBase);
}

const std::shared_ptr<ImmediatelySliceProcessor>& LayerWriterBase::processor() const {
    if (!extraData->processor) throw std::runtime_error("processor is null");
    return extraData->processor;
}

void LayerWriterBase::enableLayerImages() {
    using Algorithm = SliceAlgorithmInterfaceAbstract;
    if (const auto& algorithm = processor()->infoGenerator->algorithm) {
        algorithm->objectType = Algorithm::PathType() | Algorithm::ImageType();
    }
}

std::optional<PixelBox> LayerWriterBase::drawLayer(const std::shared_ptr<SingleSliceInfo>& layer, unsigned char* pixels,
                                                   const PixelBox& stale) {
    struct FreeAtEnd {
        explicit FreeAtEnd(SingleSliceInfo& layer) : layer(layer) {}
        FreeAtEnd(const FreeAtEnd&) = delete;
        FreeAtEnd& operator=(const FreeAtEnd&) = delete;
        ~FreeAtEnd() { layer.freeMemeory(); }
        SingleSliceInfo& layer;
    } const freeAtEnd{*layer};

    const auto size =
        static_cast<long long>(layer->platform->pixelWidth) * static_cast<long long>(layer->platform->pixelHeight);
    layer->image->setOutSide([size] { return size; }, [](int, int) {}, [pixels] { return pixels; }, stale);
    if (!processor()->layerDataGet(layer, SliceInfoCacheBase::DeserializationType::ImageRgb)) return {};
    return layer->image->litBox();
}

}  // namespace qel
