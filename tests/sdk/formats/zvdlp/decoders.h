#pragma once

// What a printer does with a slice file, written from the layout alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sdk/formats/zvdlp/items.h"

namespace printer {

using Bytes = std::vector<unsigned char>;

inline Bytes drawColumnRuns(const Bytes& records, int width, int height) {
    Bytes image(width * height);
    for (std::size_t i = 0; i < records.size(); i += 6) {
        const unsigned char* r = &records[i];
        const int first = r[0] << 5 | r[1] >> 3;
        const int last = (r[1] & 7) << 10 | r[2] << 2 | r[3] >> 6;
        const int column = (r[3] & 0x3F) << 8 | r[4];
        for (int row = first; row <= last; ++row) image.at(row * width + column) = r[5];
    }
    return image;
}

/// Calls `visit(grey, length)` for each run of a layer's grey run code, in pixel order; `grey` is the 7-bit level.
template <class Visit>
void forEachGreyRun(const Bytes& code, Visit visit) {
    for (std::size_t i = 0; i < code.size();) {
        const int head = code[i++];
        std::size_t length = 1;
        if (head >= 0x80) {
            const int lead = code.at(i++);
            const int more = (lead >= 0x80) + (lead >= 0xC0) + (lead >= 0xE0);
            length = lead & 0x7F >> more;
            for (int k = 0; k < more; ++k) length = length << 8 | code.at(i++);
        }
        visit(head & 0x7F, length);
    }
}

inline Bytes drawGreyRuns(const Bytes& code) {
    Bytes image;
    forEachGreyRun(code, [&](int grey, std::size_t length) {
        image.insert(image.end(), length, static_cast<unsigned char>(grey << 1 | grey >> 6));
    });
    return image;
}

/// 256 for images of different sizes.
inline int largestDifference(const Bytes& a, const Bytes& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

/// Overlapping rectangles and speckles that fill `box` to all four borders, with many greys near black and white.
inline Bytes randomImage(unsigned seed, int width, int height, const PixelBox& box) {
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto grey = [&] { return static_cast<unsigned char>(between(0, 1) ? between(-7, 7) : between(0, 255)); };
    Bytes image(width * height);
    if (box.isEmpty()) return image;

    for (int patch = 0; patch < 12; ++patch) {
        const int left = patch == 0 ? box.minCol : between(box.minCol, box.maxCol);
        const int top = patch == 0 ? box.minRow : between(box.minRow, box.maxRow);
        const int right = patch == 0 ? box.maxCol : between(left, box.maxCol);
        const int bottom = patch == 0 ? box.maxRow : between(top, box.maxRow);
        const unsigned char fill = grey();
        for (int row = top; row <= bottom; ++row) std::fill_n(&image[row * width + left], right - left + 1, fill);
    }
    for (int speck = 0; speck < 60; ++speck) {
        image[between(box.minRow, box.maxRow) * width + between(box.minCol, box.maxCol)] = grey();
    }
    return image;
}

/// All that a codec pushes for one file.
struct Delivery {
    /// `bytesEach` is for the items whose size counts elements.
    Delivery(SerializerBase& codec, const std::string& path, const std::map<unsigned, int>& bytesEach = {},
             const bool& interrupt = false) {
        const auto push = [&](void* data, SerializerBase::DataInfo* info) {
            const ItemBuffer<unsigned char> bytes(static_cast<unsigned char*>(data), {info->codecOwnsData == 0});
            const unsigned type = info->dataType;
            EXPECT_EQ(static_cast<zvdlp::ItemInfo*>(info)->index, items[type].size());
            order.push_back(type);
            items[type].emplace_back(bytes.get(),
                                     bytes.get() + info->size * (bytesEach.contains(type) ? bytesEach.at(type) : 1));
        };
        result = codec.deserialization(path, interrupt, push, [this](float value) { progress = value; });
    }

    const Bytes& bytes(unsigned type, int index = 0) const { return items.at(type).at(index); }
    std::string text(unsigned type) const { return {bytes(type).begin(), bytes(type).end()}; }
    /// The item as an array.
    template <class Number>
    std::vector<Number> numbers(unsigned type, int index = 0) const {
        std::vector<Number> all(bytes(type, index).size() / sizeof(Number));
        std::memcpy(all.data(), bytes(type, index).data(), all.size() * sizeof(Number));
        return all;
    }

    int result = 0;
    float progress = -1;
    std::vector<unsigned> order;
    std::map<unsigned, std::vector<Bytes>> items;
};

}  // namespace printer
