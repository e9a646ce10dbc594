#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/formats/serializer_base.h"
#include "sdk/formats/zvdlp/codes.h"

namespace zvdlp {

/// A slice file being read. Nothing is allocated for bytes that it does not have.
class SliceFileInput {
public:
    /// Ends a read whose file turns out to be damaged.
    struct Refusal {};

    struct Bytes {
        std::unique_ptr<unsigned char[]> data;
        std::uint64_t size = 0;
    };

    /// Checks the file's checksum and lets `readContent` go through it. Answers 0, or `kUnreadable` for a wrong
    /// checksum, a file that does not open, and a `Refusal`. Other exceptions pass.
    static int readFile(const std::string& path, const std::function<void(SliceFileInput&)>& readContent);

    // These throw `Refusal` when they would go past the end of the file.

    void seek(std::uint64_t position);
    Bytes read(std::uint64_t size);
    /// A big-endian 32-bit length, and as many bytes.
    Bytes readCounted();
    /// As it lies in the file.
    template <class Value>
    Value readValue() {
        Value value{};
        readInto(&value, sizeof value);
        return value;
    }
    template <class Element>
    std::vector<Element> readArray(std::uint32_t count) {
        requireLeft(std::uint64_t{count} * sizeof(Element));
        std::vector<Element> elements(count);
        readInto(elements.data(), elements.size() * sizeof(Element));
        return elements;
    }

private:
    /// Reads no further than `trailerBytes` before the end.
    SliceFileInput(const std::string& path, std::uint64_t trailerBytes);
    void requireLeft(std::uint64_t size) const;
    void readInto(void* target, std::uint64_t size);

    std::ifstream stream;
    std::uint64_t contentSize = 0;  ///< bytes before the trailer
    std::uint64_t offset = 0;
};

/// A codec's pushes, made with its own record `Info`.
template <class Info>
class ItemSink {
public:
    using DataType = typename Info::DataType;

    struct Extent {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    explicit ItemSink(SerializerBase::Push callback) : push(std::move(callback)) {}

    /// The buffer becomes the receiver's.
    void give(DataType type, SliceFileInput::Bytes bytes, std::uint64_t index = 0, Extent extent = {}) const {
        Info info = describe(type, bytes.size, index);
        info.codecOwnsData = 0;
        info.width = extent.width;
        info.height = extent.height;
        push(bytes.data.release(), &info);
    }

    /// A text that is stored without even its NUL is left out.
    void giveText(DataType type, SliceFileInput::Bytes text) const {
        if (text.size > 0) give(type, std::move(text));
    }

    /// The receiver sees a copy of `value`, for the length of the call.
    template <class Value>
    void show(DataType type, Value value, std::uint64_t index = 0) const {
        Info info = describe(type, sizeof value, index);
        push(&value, &info);
    }

private:
    static Info describe(DataType type, std::uint64_t size, std::uint64_t index) {
        Info info;
        info.dataType = type;
        info.size = size;
        info.index = index;
        return info;
    }

    SerializerBase::Push push;
};

}  // namespace zvdlp
