#include "sdk/formats/zvdlp/zvdlp_writer_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/huge_pages.h"
#include "foundation/text/number_text.h"
#include "sdk/request/immediately_slice_processor.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"

namespace qel {
namespace {

using Canvas = ZvdlpWriterBase::Canvas;

/// All layers of a run have one size, so any idle canvas will do.
std::shared_ptr<PooledObjectHandle<Canvas>> borrowCanvas(ObjectPool<Canvas>& canvases, std::size_t pixelCount) {
    const auto make = [pixelCount] {
        auto canvas = std::make_unique<Canvas>(Canvas{ZeroedArray<unsigned char>(pixelCount), PixelBox()});
        adviseHugePages(canvas->pixels.data(), pixelCount);
        return canvas;
    };
    // NOLINTNEXTLINE(modernize-make-shared): a handle can be neither moved nor made outside its pool
    return std::shared_ptr<PooledObjectHandle<Canvas>>(new PooledObjectHandle<Canvas>(canvases.borrow(make, [] {})));
}

}  // namespace

int ZvdlpWriterBase::runCodec(const std::string& path, const std::shared_ptr<DRecord>& record) {
    return codec->serialization(path, interruptFlag(),
                                [&](SerializerBase::DataInfo* item) { return dataSerializer(item, record); });
}

std::size_t ZvdlpWriterBase::layerCount() const { return processor()->layerSize(); }

float ZvdlpWriterBase::sumOverLayers(float bottom, float normal) const {
    float sum = 0;
    for (std::size_t layer = 0, count = layerCount(); layer < count; ++layer) {
        sum += layer < extraData->settings.bottomLayerCount ? bottom : normal;
    }
    return sum;
}

void ZvdlpWriterBase::applyMirror() {
    const auto& algorithm = processor()->infoGenerator->algorithm;
    if (extraData->settings.mirror && algorithm) algorithm->mirrorParams = {SliceMirrorTypeParam::MirrorX};
}

void ZvdlpWriterBase::readSized(const std::string& key, std::size_t size,
                                const std::function<void(const char*)>& take) const {
    extraData->settings.paramGetter(key, [&](char* bytes, int given) {
        if (std::cmp_not_equal(given, size)) throw std::runtime_error(key + ": size error");
        take(bytes);
    });
}

std::string ZvdlpWriterBase::readText(const std::string& key) const {
    std::string text;
    extraData->settings.paramGetter(key, [&text](char* bytes, int size) {
        if (size > 0) text.assign(bytes, size);
    });
    return text;
}

void* ZvdlpWriterBase::bytesItem(zvdlp::ItemInfo& item, std::string_view bytes) {
    auto* buffer = new unsigned char[bytes.size()];
    std::ranges::copy(bytes, buffer);
    item.size = bytes.size();
    return buffer;
}

void* ZvdlpWriterBase::previewItem(zvdlp::ItemInfo& item, const std::string& key, std::uint32_t side) const {
    const std::size_t pixelCount = std::size_t{side} * side;
    std::unique_ptr<std::uint32_t[]> preview;
    readSized(key, pixelCount * sizeof(std::uint32_t), [&](const char* pixels) {
        item.size = pixelCount + 2;
        preview = std::make_unique<std::uint32_t[]>(item.size);
        preview[0] = preview[1] = side;
        std::memcpy(&preview[2], pixels, pixelCount * sizeof(std::uint32_t));
    });
    return preview.release();
}

void* ZvdlpWriterBase::layerItem(zvdlp::ItemInfo& item, const std::shared_ptr<Record>& record, double share) {
    auto& write = pulledRecord<DRecord>(record);
    progress(static_cast<float>(share / static_cast<double>(std::max<std::size_t>(layerCount(), 1))));
    const auto layer = processor()->layer(item.index);
    if (!layer) return nullptr;
    item.width = static_cast<std::int32_t>(layer->platform->pixelWidth);
    item.height = static_cast<std::int32_t>(layer->platform->pixelHeight);
    item.size = layer->platform->pixelWidth * layer->platform->pixelHeight;

    auto loan = borrowCanvas(write.canvases, item.size);
    Canvas& canvas = *loan->get();
    const auto lit = drawLayer(layer, canvas.pixels.data(), canvas.lit);
    if (!lit) throw std::runtime_error("layer image get error:" + std::to_string(item.index));
    item.litBox = canvas.lit = *lit;
    item.codecOwnsData = 0;
    item.loan = std::move(loan);

    const std::lock_guard lock(write.areaMutex);
    write.layerAreas.emplace(static_cast<int>(item.index), static_cast<float>(layer->layerArea));
    return canvas.pixels.data();
}

void ZvdlpWriterBase::report(const std::string& key, const std::string& value) const {
    if (const auto& reporter = extraData->settings.resultReporter) reporter(key, value);
}

void ZvdlpWriterBase::reportNumber(const std::string& key, float value) const { report(key, fixedText(value)); }

void ZvdlpWriterBase::reportLayerCount() const { report("layer_count", std::to_string(layerCount())); }

void ZvdlpWriterBase::reportResinAndSize(const DRecord& record) const {
    float price = 0;
    if (const std::string bytes = readText("price"); bytes.size() == sizeof price) {
        std::memcpy(&price, bytes.data(), sizeof price);
    }
    float areaSum = 0;
    for (const auto& [layer, area] : record.layerAreas) areaSum += area;
    reportNumber("resin_consumption", price * (areaSum * extraData->settings.layerHeight));

    const FVector3D& size = processor()->modelSize;
    reportNumber("slice_model_size_x", size.x);
    reportNumber("slice_model_size_y", size.y);
    reportNumber("slice_model_size_z", size.z);
}

}  // namespace qel
