#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdk/formats/layer_writer_base.h"
#include "sdk/formats/zvdlp/items.h"
#include "slicing/layer/zeroed_array.h"
#include "slicing/pipeline/object_pool.h"

namespace qel {

/// What the writers of both slice-file versions share: the caller's keyed values, the layer images, and the results.
/// A write that fails has removed its own temporary file and not touched the target, which leaves nothing to
/// `errorEnd`.
class ZvdlpWriterBase : public LayerWriterBase {
public:
    /// A layer-sized image that is drawn on again and again: faulting a fresh one in costs more than the drawing.
    struct Canvas {
        ZeroedArray<unsigned char> pixels;
        PixelBox lit;
    };

    /// It must outlive the items that are pulled with it.
    class DRecord : public Record {
    public:
        DRecord() : Record(nullptr) {}
        ModelBase* modelData() override { return nullptr; }

        std::mutex areaMutex;
        /// In square mm. Ordered, so that the sum does not depend on which layer was ready first.
        std::map<int, float> layerAreas;
        ObjectPool<Canvas> canvases;
    };

protected:
    using LayerWriterBase::LayerWriterBase;

    /// Has the codec write the file, pulling from `dataSerializer` with `record`.
    int runCodec(const std::string& path, const std::shared_ptr<DRecord>& record);
    std::size_t layerCount() const;
    /// One value for each bottom layer and the other for each of the rest, added up one by one in single precision.
    float sumOverLayers(float bottom, float normal) const;
    void applyMirror();

    /// Leaves `value` alone when the caller has none; throws `std::runtime_error` for one of another size.
    template <class Value>
    void readParameter(const std::string& key, Value& value) const {
        readSized(key, sizeof value, [&value](const char* bytes) { std::memcpy(&value, bytes, sizeof value); });
    }
    /// Empty when the caller has none.
    std::string readText(const std::string& key) const;

    // Answers to pulls. Each fills `item` in and gives its buffer.

    static void* bytesItem(zvdlp::ItemInfo& item, std::string_view bytes);
    template <class Value>
    static void* valueItem(zvdlp::ItemInfo& item, const Value& value) {
        return bytesItem(item, {reinterpret_cast<const char*>(&value), sizeof value});
    }
    /// Null when the caller has none.
    void* previewItem(zvdlp::ItemInfo& item, const std::string& key, std::uint32_t side) const;
    /// Lends the image of the item's layer, and takes a step of that layer's part of `share`. Null without such a
    /// layer. Throws `std::runtime_error` without a record.
    void* layerItem(zvdlp::ItemInfo& item, const std::shared_ptr<Record>& record, double share);

    void report(const std::string& key, const std::string& value) const;
    void reportNumber(const std::string& key, float value) const;
    void reportLayerCount() const;
    void reportResinAndSize(const DRecord& record) const;

private:
    void readSized(const std::string& key, std::size_t size, const std::function<void(const char*)>& take) const;
};

}  // namespace qel
