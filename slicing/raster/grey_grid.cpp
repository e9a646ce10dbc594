#include "slicing/raster/grey_grid.h"

#include <algorithm>
#include <cstring>

namespace {

/// One row of an image that is already 0 outside the stale columns.
struct ImageRow {
    unsigned char* pixels;
    int staleBegin;
    int staleEnd;

    void fill(int begin, int end, GreyGrid::Grey grey) const {
        if (grey == 0) {
            begin = std::max(begin, staleBegin);
            end = std::min(end, staleEnd);
        }
        if (begin < end) std::memset(pixels + begin, grey, end - begin);
    }
};

}  // namespace

GreyGrid::GreyGrid(int columns, int rows)
    : width(columns), stripsInRow(stripOf(columns - 1) + 1), strips(static_cast<std::size_t>(stripsInRow) * rows) {}

GreyGrid::Detail& GreyGrid::addDetail(Strip& strip) {
    Detail pixels;
    pixels.fill(strip.grey);
    details.push_back(pixels);
    strip.detail = static_cast<std::uint32_t>(details.size());
    return details.back();
}

void GreyGrid::addToRun(int row, int first, int last, Grey grey) {
    // A select over the whole strip vectorises; a loop over a part of it does not.
    const auto addToPixels = [&](Strip& strip, int from, int to) {
        Detail& pixels = detailOf(strip);
        for (int i = 0; i < kStripLength; ++i) pixels[i] += ((i >= from) & (i <= to)) ? grey : 0;
    };

    Grey least = lowestStripGrey;
    Grey most = highestStripGrey;
    Strip* strip = &strips[stripIndex(first, row)];
    for (int start = first - offsetInStrip(first); start <= last; start += kStripLength, ++strip) {
        const bool coversStrip = start >= first && start + kStripLength - 1 <= last;
        if (coversStrip && strip->isUniform()) {
            strip->grey += grey;
            least = std::min(least, strip->grey);
            most = std::max(most, strip->grey);
        } else {
            addToPixels(*strip, first - start, last - start);
        }
    }
    lowestStripGrey = least;
    highestStripGrey = most;
}

void GreyGrid::clamp(const PixelBox& written, Grey lowest, Grey highest) {
    const auto clampGrey = [=](Grey& grey) { grey = std::max(std::min(grey, highest), lowest); };
    // Whole strips leave the range only where solids overlap.
    if (lowestStripGrey < lowest || highestStripGrey > highest) {
        for (int row = written.minRow; row <= written.maxRow; ++row) {
            const std::size_t last = stripIndex(written.maxCol, row);
            for (std::size_t i = stripIndex(written.minCol, row); i <= last; ++i) clampGrey(strips[i].grey);
        }
    }
    for (Detail& pixels : details) {
        for (Grey& grey : pixels) clampGrey(grey);
    }
}

void GreyGrid::clear(const PixelBox& written) {
    for (int row = written.minRow; row <= written.maxRow; ++row) {
        std::fill(&strips[stripIndex(written.minCol, row)], &strips[stripIndex(written.maxCol, row)] + 1, Strip{});
    }
    details.clear();
    lowestStripGrey = highestStripGrey = 0;
}

// The pixels are written through `out`, which the check does not follow.
// NOLINTNEXTLINE(readability-non-const-parameter)
void GreyGrid::copyRowTo(unsigned char* pixelRow, int row, const PixelBox& written, const PixelBox& stale) const {
    const bool isStale = row >= stale.minRow && row <= stale.maxRow;
    const ImageRow out{pixelRow, isStale ? stale.minCol : 0, isStale ? stale.maxCol + 1 : 0};

    // Uniform strips of one grey are gathered into a run, and written together.
    int runBegin = 0;
    Grey runGrey = 0;
    const auto startRun = [&](int column, Grey grey) {
        out.fill(runBegin, column, runGrey);
        runBegin = column;
        runGrey = grey;
    };

    if (row >= written.minRow && row <= written.maxRow) {
        const Strip* strip = &strips[stripIndex(written.minCol, row)];
        int start = written.minCol - offsetInStrip(written.minCol);
        for (; start <= written.maxCol; start += kStripLength, ++strip) {
            if (strip->isUniform()) {
                if (strip->grey != runGrey) startRun(start, strip->grey);
                continue;
            }
            const int begin = std::max(start, written.minCol);
            const int end = std::min(start + kStripLength, written.maxCol + 1);
            startRun(begin, 0);
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): filled next, for each strip
            std::array<unsigned char, kStripLength> bytes;
            const Detail& pixels = details[strip->detail - 1];
            for (int i = 0; i < kStripLength; ++i) bytes[i] = static_cast<unsigned char>(pixels[i]);
            if (end - begin == kStripLength) {  // a copy of fixed length needs no call
                std::memcpy(out.pixels + begin, bytes.data(), kStripLength);
            } else {
                std::memcpy(out.pixels + begin, bytes.data() + (begin - start), end - begin);
            }
            runBegin = end;
        }
        startRun(written.maxCol + 1, 0);
    }
    out.fill(runBegin, width, 0);
}
