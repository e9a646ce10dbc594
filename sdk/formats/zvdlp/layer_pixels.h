#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "slicing/layer/pixel_box.h"

namespace zvdlp {

/// A borrowed layer image: a grey byte for each pixel, row after row.
struct LayerPixels {
    const unsigned char* greys = nullptr;
    int width = 0;
    int height = 0;
    /// Every pixel outside is 0, and is not read. It may reach beyond the image.
    PixelBox lit = PixelBox::everything();

    PixelBox litInImage() const { return lit.intersected(PixelBox::wholeImage(width, height)); }
    const unsigned char* at(int column, int row) const { return greys + std::int64_t{row} * width + column; }
};

/// The first index from `from` on at which two arrays of `size` bytes differ; `size` when there is none.
inline std::size_t firstDifference(const unsigned char* a, const unsigned char* b, std::size_t from, std::size_t size) {
    static_assert(std::endian::native == std::endian::little, "a word's lowest byte is taken for its first");
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    constexpr std::size_t kBlock = 8 * kWord;
    const auto differingBits = [a, b](std::size_t index) {
        std::uint64_t ofA = 0;
        std::uint64_t ofB = 0;
        std::memcpy(&ofA, a + index, kWord);
        std::memcpy(&ofB, b + index, kWord);
        return ofA ^ ofB;
    };

    for (; from + kBlock <= size; from += kBlock) {
        std::uint64_t bits = 0;
        for (std::size_t offset = 0; offset < kBlock; offset += kWord) bits |= differingBits(from + offset);
        if (bits != 0) break;
    }
    for (; from + kWord <= size; from += kWord) {
        if (const std::uint64_t bits = differingBits(from)) return from + std::countr_zero(bits) / 8;
    }
    while (from < size && a[from] == b[from]) ++from;
    return from;
}

}  // namespace zvdlp
