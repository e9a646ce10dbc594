#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "slicing/layer/pixel_box.h"
#include "slicing/layer/zeroed_array.h"

/// The rasteriser's working grid: a signed grey for each pixel, all 0 at first.
///
/// Rows are cut into strips, and a strip holds one value for all its pixels until a write tells them apart. So the
/// inside of a contour costs one number for each strip, and only its edges cost one for each pixel.
/// Columns and rows must lie in the grid; ranges include both ends.
class GreyGrid {
public:
    using Grey = std::int32_t;

    GreyGrid() = default;
    GreyGrid(int columns, int rows);

    bool empty() const { return strips.empty(); }

    Grey value(int column, int row) const {
        const Strip& strip = strips[stripIndex(column, row)];
        return strip.isUniform() ? strip.grey : details[strip.detail - 1][offsetInStrip(column)];
    }
    /// Valid until the next write.
    Grey& at(int column, int row) { return detailOf(strips[stripIndex(column, row)])[offsetInStrip(column)]; }

    void addToRun(int row, int first, int last, Grey grey);

    // For these two, `written` must hold everything written since the last `clear`.
    void clamp(const PixelBox& written, Grey lowest, Grey highest);
    void clear(const PixelBox& written);

    /// Makes one row of an image equal to the low bytes of the grid's. The grid is 0 outside `written` and the image
    /// outside `stale`; pixels in neither box, and dark stretches outside `stale`, are left untouched.
    void copyRowTo(unsigned char* pixelRow, int row, const PixelBox& written, const PixelBox& stale) const;

private:
    static constexpr int kStripLength = 32;  // pixels
    using Detail = std::array<Grey, kStripLength>;

    struct Strip {
        Grey grey;
        /// Position in `details`, counted from 1; 0 while all pixels are `grey`.
        std::uint32_t detail;

        bool isUniform() const { return detail == 0; }
    };

    static int stripOf(int column) { return static_cast<int>(static_cast<unsigned>(column) / kStripLength); }
    static int offsetInStrip(int column) { return static_cast<int>(static_cast<unsigned>(column) % kStripLength); }
    std::size_t stripIndex(int column, int row) const {
        return static_cast<std::size_t>(row) * stripsInRow + stripOf(column);
    }

    Detail& detailOf(Strip& strip) { return strip.isUniform() ? addDetail(strip) : details[strip.detail - 1]; }
    Detail& addDetail(Strip& strip);

    int width = 0;
    int stripsInRow = 0;
    ZeroedArray<Strip> strips;
    std::vector<Detail> details;
    /// The range of the greys that uniform strips have had since the last `clear`.
    Grey lowestStripGrey = 0;
    Grey highestStripGrey = 0;
};
