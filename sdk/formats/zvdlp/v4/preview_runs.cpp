#include "sdk/formats/zvdlp/v4/preview_runs.h"

namespace zvdlp {
namespace {

constexpr unsigned int kLongestRun = 4095;
constexpr unsigned int kLengthFollows = 1 << 5;
constexpr unsigned int kLengthMark = 0x3000;

std::uint16_t colourOf(std::uint32_t pixel) {
    const std::uint32_t red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return static_cast<std::uint16_t>(red >> 3 << 11 | green >> 2 << 5 | blue >> 3);
}

void appendWord(std::vector<unsigned char>& out, unsigned int word) {
    out.push_back(word & 0xFF);
    out.push_back(word >> 8 & 0xFF);
}

}  // namespace

std::vector<unsigned char> encodePreviewRuns(std::span<const std::uint32_t> pixels) {
    std::vector<unsigned char> code;
    for (std::size_t first = 0; first < pixels.size();) {
        const std::uint16_t colour = colourOf(pixels[first]);
        unsigned int count = 1;
        while (count < kLongestRun && first + count < pixels.size() && colourOf(pixels[first + count]) == colour)
            ++count;
        appendPreviewRun(code, count, colour);
        first += count;
    }
    return code;
}

void appendPreviewRun(std::vector<unsigned char>& out, unsigned int count, std::uint16_t colour) {
    if (count > 2) {
        appendWord(out, colour | kLengthFollows);
        appendWord(out, kLengthMark | (count - 1));
        return;
    }
    for (unsigned int i = 0; i < count; ++i) appendWord(out, colour & ~kLengthFollows);
}

}  // namespace zvdlp
