#include "sdk/formats/zvdlp/v3/column_runs.h"

#include <numeric>

#include "foundation/numeric_cast.h"

namespace zvdlp {
namespace {

struct Run {
    int column;  // from the left edge of the box
    int firstRow;
    int lastRow;
    unsigned char grey;
};

/// Walking down a column would miss the cache at every pixel. Instead each row is compared with the one above: a run
/// ends wherever they differ. So the runs come in the order of their last rows.
std::vector<Run> runsByLastRow(const LayerPixels& image, const PixelBox& box, std::size_t columns) {
    const std::vector<unsigned char> black(columns);
    std::vector<int> openSince(columns);
    std::vector<Run> runs;

    const unsigned char* above = black.data();
    for (int row = box.minRow; row <= box.maxRow + 1; ++row) {
        const unsigned char* greys = row <= box.maxRow ? image.at(box.minCol, row) : black.data();
        for (std::size_t x = 0; (x = firstDifference(above, greys, x, columns)) < columns;) {
            // Edges are seldom one pixel wide.
            for (; x < columns && above[x] != greys[x]; ++x) {
                if (above[x] != 0) runs.push_back({static_cast<int>(x), openSince[x], row - 1, above[x]});
                openSince[x] = row;
            }
        }
        above = greys;
    }
    return runs;
}

}  // namespace

std::vector<ZvDlpV3WriteData> findColumnRuns(const LayerPixels& image) {
    const PixelBox box = image.litInImage();
    if (box.isEmpty()) return {};
    const std::size_t columns = box.maxCol - box.minCol + 1;
    const std::vector<Run> runs = runsByLastRow(image, box, columns);

    // A counting sort by column keeps the order within each.
    std::vector<std::size_t> nextSlot(columns + 1);
    for (const Run& run : runs) ++nextSlot[run.column + 1];
    std::partial_sum(nextSlot.begin(), nextSlot.end(), nextSlot.begin());

    std::vector<ZvDlpV3WriteData> sorted(runs.size());
    for (const Run& run : runs) {
        const auto x = static_cast<float>(box.minCol + run.column);
        sorted[nextSlot[run.column]++] = {
            {x, static_cast<float>(run.firstRow)}, {x, static_cast<float>(run.lastRow)}, run.grey};
    }
    return sorted;
}

void packRunRecord(const ZvDlpV3WriteData& run, unsigned char* record) {
    const auto field = [](float value, int limit) -> std::uint64_t { return truncateTo(value) & (limit - 1); };
    const std::uint64_t bits = field(run.start.y, kMostRunRows) << 35 | field(run.end.y, kMostRunRows) << 22 |
                               field(run.start.x, kMostRunColumns) << 8 | (run.gray & 0xFF);
    for (std::size_t i = 0; i < kRunRecordBytes; ++i) {
        record[i] = static_cast<unsigned char>(bits >> 8 * (kRunRecordBytes - 1 - i));
    }
}

}  // namespace zvdlp
