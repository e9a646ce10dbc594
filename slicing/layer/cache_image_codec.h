#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

/// The run-length code of images in the cache stream.
struct CacheImageCodec {
    /// Gives `count` words, pairs of run length and value, which the caller releases with `delete[]`.
    /// Null, with `count` untouched, for no data or no memory.
    template <class Pixel>
    static std::uint32_t* ImageCompression(const Pixel* data, std::uint32_t size, std::uint32_t& count) {
        if (size == 0) return nullptr;
        std::size_t runs = 1;
        for (std::uint32_t i = 1; i < size; ++i) runs += data[i] != data[i - 1];
        auto* words = new (std::nothrow) std::uint32_t[2 * runs];
        if (!words) return nullptr;

        count = 0;
        for (const Pixel *start = data, *end = data + size; start != end;) {
            const Pixel* next = std::find_if(start, end, [value = *start](Pixel other) { return other != value; });
            words[count++] = static_cast<std::uint32_t>(next - start);
            words[count++] = *start;
            start = next;
        }
        return words;
    }
};
