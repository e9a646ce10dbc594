#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/formats/serializer_base.h"
#include "sdk/formats/zvdlp/layer_pixels.h"

namespace zvdlp {

/// The item record of both codecs. Pulled previews and area tables are arrays of `std::uint32_t`, and their size counts
/// elements; every other buffer that changes hands, in either direction, is an array of `unsigned char`.
struct ItemInfo : SerializerBase::DataInfo {
    /// The layer, for items that belong to one.
    std::uint64_t index = 0;
    /// Of a layer image or a preview; set by the side that has it.
    std::int32_t width = 0;
    std::int32_t height = 0;

    /// A supplier that knows a box outside which its layer image is 0 spares the codec from looking there.
    PixelBox litBox = PixelBox::everything();
    /// Dropped once the codec is done with the buffer. By it a supplier that keeps a buffer learns when it is free.
    std::shared_ptr<void> loan;
};

/// The answer to a pull. It holds the buffer for as long as it lives.
template <class Element>
struct Item {
    ItemInfo info;
    ItemBuffer<Element> data;

    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(data.get()), static_cast<std::size_t>(info.size) * sizeof(Element)};
    }
    template <class Head>
    Head as() const {
        Head head;
        std::memcpy(&head, data.get(), sizeof head);
        return head;
    }
    LayerPixels asLayer() const { return {data.get(), info.width, info.height, info.litBox}; }
};

/// A codec's pulls, made with its own record `Info`. Any thread may pull.
template <class Info>
class ItemSource {
public:
    using DataType = typename Info::DataType;

    explicit ItemSource(SerializerBase::Pull callback) : pull(std::move(callback)) {}

    /// Without data when the supplier has none.
    template <class Element = unsigned char>
    Item<Element> optional(DataType type, std::uint64_t index = 0) const {
        Info info;
        info.dataType = type;
        info.index = index;
        ItemBuffer<Element> data = pullItem<Element>(pull, info);
        return {std::move(info), std::move(data)};
    }

    /// Throws `std::runtime_error` with `message` when the supplier has none.
    template <class Element = unsigned char>
    Item<Element> required(DataType type, const std::string& message, std::uint64_t index = 0) const {
        Item<Element> item = optional<Element>(type, index);
        if (!item.data) throw std::runtime_error(message);
        return item;
    }

    /// For items that are single objects: `Owned` when the codec takes it over, else the `Borrowed` to make one from.
    template <class Owned, class Borrowed>
    Owned object(DataType type) const {
        Info info;
        info.dataType = type;
        void* answer = pull(&info);
        if (!answer) return {};
        if (info.codecOwnsData == 1) return *std::unique_ptr<Owned>(static_cast<Owned*>(answer));
        return Owned{*static_cast<const Borrowed*>(answer)};
    }

private:
    SerializerBase::Pull pull;
};

}  // namespace zvdlp
