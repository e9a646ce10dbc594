// The pairs of boxes that lie near each other, found through a grid of cells, so that a section of many cuts is not
// paired all with all.

#include "geometry/spatial/near_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

// A box that spans more cells than this on either axis meets every other box by their extents, not through the cells:
// a side far longer than most would go into a great many of them.
constexpr std::int64_t kWideCells = 4;

}  // namespace

// A grid of cells about as wide as most of the boxes holds each box in the cells it covers; two boxes meet in the
// lowest cell they share, so that a pair is listed once however many cells they share.
std::vector<std::pair<std::size_t, std::size_t>> nearPairs(std::span<const Extent2D> boxes, double finestCell) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (boxes.size() < 2) return pairs;
    std::vector<double> sizes(boxes.size());
    for (std::size_t k = 0; k < boxes.size(); ++k)
        sizes[k] = std::max(boxes[k].highX - boxes[k].lowX, boxes[k].highY - boxes[k].lowY);
    const auto median = sizes.begin() + std::ssize(sizes) / 2;
    std::ranges::nth_element(sizes, median);
    const double cell = std::max(*median, finestCell);
    const auto cellOf = [cell](double at) { return static_cast<std::int64_t>(std::floor(at / cell)); };

    struct Cells {
        std::int64_t lowX, highX, lowY, highY;
    };
    struct Entry {
        std::int64_t x, y;
        std::size_t box;
        auto operator<=>(const Entry&) const = default;
    };
    std::vector<Cells> spans(boxes.size());
    std::vector<Entry> entries;
    std::vector<std::size_t> wide;
    std::vector<bool> isWide(boxes.size(), false);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const Extent2D& box = boxes[k];
        const Cells span{cellOf(box.lowX), cellOf(box.highX), cellOf(box.lowY), cellOf(box.highY)};
        spans[k] = span;
        if (span.highX - span.lowX >= kWideCells || span.highY - span.lowY >= kWideCells) {
            wide.push_back(k);
            isWide[k] = true;
            continue;
        }
        for (std::int64_t x = span.lowX; x <= span.highX; ++x) {
            for (std::int64_t y = span.lowY; y <= span.highY; ++y) entries.push_back({x, y, k});
        }
    }
    std::ranges::sort(entries);
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first + 1;
        while (last < entries.size() && entries[last].x == entries[first].x && entries[last].y == entries[first].y)
            ++last;
        for (std::size_t a = first; a < last; ++a) {
            for (std::size_t b = a + 1; b < last; ++b) {
                const Cells &p = spans[entries[a].box], &q = spans[entries[b].box];
                if (std::max(p.lowX, q.lowX) == entries[a].x && std::max(p.lowY, q.lowY) == entries[a].y)
                    pairs.emplace_back(entries[a].box, entries[b].box);
            }
        }
        first = last;
    }
    for (const std::size_t w : wide) {
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            if (k == w || (isWide[k] && k < w) || !boxes[w].meets(boxes[k])) continue;
            pairs.emplace_back(std::min(w, k), std::max(w, k));
        }
    }
    return pairs;
}
