#include "slicing/layer/slice_mask_data.h"

#include <utility>

bool SliceMaskData::fits(std::uint64_t imageWidth, std::uint64_t imageHeight) const {
    return std::cmp_equal(width, imageWidth) && std::cmp_equal(height, imageHeight) &&
           mask.size() >= imageWidth * imageHeight;
}

bool SliceMaskData::apply(unsigned char* pixels, const std::vector<SliceMirrorTypeParam>& steps,
                          const PixelBox& lit) const {
    constexpr std::uint32_t kUnchanged = 255;
    if (width < 1 || height < 1) return true;
    if (!fits(width, height)) return false;

    const SliceMirror mirror(steps);
    const PixelBox box = lit.intersected(PixelBox::wholeImage(width, height));
    for (int row = box.minRow; row <= box.maxRow; ++row) {
        unsigned char* greys = pixels + static_cast<std::size_t>(row) * width;
        const std::uint32_t* factors = mask.data() + static_cast<std::size_t>(mirror.row(row, height)) * width;
        for (int column = box.minCol; column <= box.maxCol; ++column) {
            if (greys[column] == 0) continue;
            greys[column] =
                static_cast<unsigned char>(factors[mirror.column(column, width)] * greys[column] / kUnchanged);
        }
    }
    return true;
}
