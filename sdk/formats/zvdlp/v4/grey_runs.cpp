#include "sdk/formats/zvdlp/v4/grey_runs.h"

#include <algorithm>
#include <utility>

namespace zvdlp {
namespace {

constexpr int kGreyTolerance = 4;
constexpr unsigned char kLengthFollows = 0x80;
constexpr int kLengthBitsPerByte = 7;
constexpr std::int64_t kLongestRun = (1 << 4 * kLengthBitsPerByte) - 1;

/// Takes the pixels of an image in order, a stretch at a time.
class RunScanner {
public:
    void addBlack(std::int64_t count) {
        if (count == 0) return;
        enter(0);
        length += count;
    }

    void add(const unsigned char* greys, std::size_t count) {
        for (std::size_t x = 0; x < count;) {
            // Whichever run a pixel belongs to also takes the equal ones after it.
            std::size_t next = x + 1;
            if (next < count && greys[next] == greys[x]) next = firstDifference(greys, greys + 1, next, count - 1) + 1;
            enter(greys[x]);
            length += static_cast<std::int64_t>(next - x);
            x = next;
        }
    }

    std::vector<unsigned char> finish() {
        closeRun();
        return std::move(code);
    }

private:
    /// Starts a new run unless the open one takes `pixel` in.
    void enter(unsigned char pixel) {
        if (pixel >= darkest && pixel <= brightest) return;
        closeRun();
        grey = pixel;
        // Black and white are never lost to a run of grey.
        darkest = pixel == 0 ? 0 : std::max(pixel - kGreyTolerance, 1);
        brightest = pixel == 255 ? 255 : std::min(pixel + kGreyTolerance, 254);
    }

    void closeRun() {
        if (length > 0) appendGreyRun(code, std::exchange(length, 0), grey);
    }

    std::vector<unsigned char> code;
    std::int64_t length = 0;
    unsigned char grey = 0;
    int darkest = 1;  // at first no pixel lies between the two
    int brightest = 0;
};

}  // namespace

std::vector<unsigned char> encodeGreyRuns(const LayerPixels& image) {
    if (image.width < 1 || image.height < 1) return {};
    const PixelBox box = image.litInImage();

    RunScanner scanner;
    std::int64_t scanned = 0;
    for (int row = box.minRow; row <= box.maxRow; ++row) {
        const unsigned char* greys = image.at(box.minCol, row);
        const int columns = box.maxCol - box.minCol + 1;
        scanner.addBlack(greys - image.greys - scanned);
        scanner.add(greys, columns);
        scanned = greys - image.greys + columns;
    }
    scanner.addBlack(std::int64_t{image.width} * image.height - scanned);
    return scanner.finish();
}

void appendGreyRun(std::vector<unsigned char>& out, std::int64_t length, unsigned char grey) {
    for (; length > kLongestRun; length -= kLongestRun) appendGreyRun(out, kLongestRun, grey);
    if (length < 2) {
        out.push_back(grey >> 1);
        return;
    }
    out.push_back(grey >> 1 | kLengthFollows);

    // The first byte of the length begins with as many ones as bytes follow it.
    int following = 0;
    while (length >> kLengthBitsPerByte * (following + 1) != 0) ++following;
    out.push_back(static_cast<unsigned char>(0xFF00 >> following | length >> 8 * following));
    while (following-- > 0) out.push_back(static_cast<unsigned char>(length >> 8 * following));
}

}  // namespace zvdlp
