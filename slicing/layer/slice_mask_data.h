#pragma once

#include <cstdint>
#include <vector>

#include "slicing/layer/pixel_box.h"
#include "slicing/layer/slice_mirror.h"

/// A factor for each pixel of the screen, from 0 (dark) to 255 (unchanged), row after row and not mirrored.
struct SliceMaskData {
    SliceMaskData(const std::vector<std::uint32_t>& factors, int columns, int rows, int extraValue)
        : mask(factors), width(columns), height(rows), extra(extraValue) {}

    /// Whether it has a factor for each pixel of an image of that size.
    bool fits(std::uint64_t imageWidth, std::uint64_t imageHeight) const;

    /// Dims an image of the mask's size that was mirrored by `steps`, and is dark outside `lit`.
    /// False, with the image unchanged, when the mask has too few factors.
    bool apply(unsigned char* pixels, const std::vector<SliceMirrorTypeParam>& steps,
               const PixelBox& lit = PixelBox::everything()) const;

    std::vector<std::uint32_t> mask;
    int width;
    int height;
    int extra;
};
