#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qel {
class ThreadPoolBase;
}

/// A codec: the byte layout of one file format, and nothing of models or settings. Writing, it pulls the items that it
/// needs one at a time; reading, it pushes each item that it has decoded.
class SerializerBase {
public:
    /// Describes one item. Codecs derive their own record from it.
    struct DataInfo {
        /// 1: the buffer is the codec's. A supplier that keeps a pulled buffer sets 0; a pushed buffer with 0 is the
        /// receiver's. Buffers that change hands are made with `new T[]`, where the item's kind fixes T.
        std::uint32_t codecOwnsData = 1;
        /// Bytes or elements, as the item's kind says.
        std::uint64_t size = 0;
        std::function<void(void*)> releaseHook;
        /// The item's kind, numbered by each codec.
        std::uint32_t dataType = 0;
    };

    using Pull = std::function<void*(DataInfo*)>;
    using Push = std::function<void(void*, DataInfo*)>;
    using Progress = std::function<void(float)>;

    virtual std::string formatName() = 0;
    /// Without the dot.
    virtual std::vector<std::string> suffixs() = 0;
    /// Both answer 0 for success. Other threads write `interrupt`: read it with `qel::loadShared`.
    virtual int serialization(const std::string& path, const bool& interrupt, Pull pull) = 0;
    virtual int deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) = 0;
    /// Why the last `serialization` that failed did, when the codec can tell, such as "No space left on device".
    const std::string& failureReason() const { return failure; }

    /// Replaces the pool on which codecs encode layers.
    static void PoolInit(int threadCount);
    /// Empty before `PoolInit`.
    static std::shared_ptr<qel::ThreadPoolBase> Pool();

    /// Passes `value` on unless it lies inside (0.01, 0.99) and within 0.005 of the last such value that any codec
    /// passed on. `callback` may be empty.
    static void progressCall(const Progress& callback, float value);

protected:
    /// Codecs are held by shared pointers made from the concrete class.
    ~SerializerBase() = default;

    std::string failure;
};

/// Releases an item's buffer as the array that it was made as, unless the other side keeps it.
template <class Element>
struct ItemRelease {
    bool owned = true;

    void operator()(Element* items) const {
        if (owned) delete[] items;
    }
};

template <class Element>
using ItemBuffer = std::unique_ptr<Element[], ItemRelease<Element>>;

/// Pulls the item that `info` names, an array of `Element`; empty when the supplier answers null.
template <class Element>
ItemBuffer<Element> pullItem(const SerializerBase::Pull& pull, SerializerBase::DataInfo& info) {
    auto* items = static_cast<Element*>(pull(&info));
    return ItemBuffer<Element>(items, {info.codecOwnsData == 1});
}
