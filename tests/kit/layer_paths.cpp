#include "tests/kit/layer_paths.h"

#include <cmath>
#include <stdexcept>

#include "driver/parallel_for.h"
#include "model/tri_model_base.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"
#include "slicing/pipeline/slice_info_generator.h"
#include "slicing/pipeline/slice_initiator.h"
#include "tests/kit/mesh_oracles.h"

namespace kit {
namespace {

enum Pixel : unsigned char { kDark, kLit, kOutside };

constexpr unsigned char kHalfGrey = 128;
constexpr float kScreenMargin = 2;  // mm of dark screen round the model, so that the edge is outside everywhere

/// The dark pixels that the edge of a w x h image reaches through dark neighbours, marked as outside; the others as
/// dark or lit. Works on the runs of dark pixels in each row: a run joins those of the row above that share a column
/// with it, and a group of joined runs is outside when one of them touches the edge.
std::vector<unsigned char> markOutside(const std::vector<unsigned char>& image, int w, int h) {
    struct Run {
        int row, begin, end;  // columns [begin, end)
    };
    std::vector<unsigned char> marks(image.size());
    for (std::size_t i = 0; i < image.size(); ++i) marks[i] = image[i] >= kHalfGrey ? kLit : kDark;

    std::vector<Run> runs;
    std::vector<std::size_t> rowStart(std::size_t(h) + 1);
    for (int y = 0; y < h; ++y) {
        rowStart[y] = runs.size();
        const unsigned char* row = marks.data() + std::size_t(y) * w;
        for (int x = 0; x < w;) {
            if (row[x] != kDark) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < w && row[x] == kDark) ++x;
            runs.push_back({y, begin, x});
        }
    }
    rowStart[h] = runs.size();

    std::vector<std::size_t> parent(runs.size());
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = i;
    const auto root = [&parent](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (int y = 1; y < h; ++y) {
        std::size_t above = rowStart[y - 1];
        for (std::size_t here = rowStart[y]; here < rowStart[y + 1]; ++here) {
            while (above < rowStart[y] && runs[above].end <= runs[here].begin) ++above;
            for (std::size_t a = above; a < rowStart[y] && runs[a].begin < runs[here].end; ++a)
                parent[root(a)] = root(here);
        }
    }
    std::vector<bool> outside(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        if (run.row == 0 || run.row == h - 1 || run.begin == 0 || run.end == w) outside[root(i)] = true;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!outside[root(i)]) continue;
        unsigned char* row = marks.data() + std::size_t(runs[i].row) * w;
        std::fill(row + runs[i].begin, row + runs[i].end, kOutside);
    }
    return marks;
}

/// The pixels of a box of the platform in the consecutive layers that cross it, lowest first, row after row.
struct Block {
    int columns = 0, rows = 0, layers = 0;
    std::vector<unsigned char> marks;

    std::size_t at(int column, int row, int layer) const {
        return (std::size_t(layer) * rows + row) * columns + column;
    }
};

}  // namespace

LayerPath layerPathFrom(TriModelBase& model, const FVector3D& place, const BoundBox& around, float pitch) {
    if (!around.contain(place)) throw std::runtime_error("The place lies outside the box to search.");

    model.calculateModelSize();
    // A screen centred on the platform's middle, as the slicer's, that holds the whole model.
    const BoundBox extent = bounds(translated(liveFaces(model.mesh), model.getOffset()));
    const float halfWidth = std::max(std::abs(extent.min.x), std::abs(extent.max.x)) + kScreenMargin;
    const float halfDepth = std::max(std::abs(extent.min.y), std::abs(extent.max.y)) + kScreenMargin;
    const auto columns = int(std::ceil(2 * halfWidth / pitch));
    const auto rows = int(std::ceil(2 * halfDepth / pitch));
    SliceInitiatorOrdinary initiator;
    initiator.platformGeometry =
        std::make_shared<PlatformGeometry>(PlatformGeometry{.width = columns * pitch,
                                                            .depth = rows * pitch,
                                                            .maxHeight = extent.max.z + kScreenMargin,
                                                            .pixelWidth = std::uint64_t(columns),
                                                            .pixelHeight = std::uint64_t(rows)});
    initiator.modelList = {&model};
    initiator.layerHeight = pitch;
    SliceLayerList list;
    initiator.generateSliceLayerList(list);
    std::vector<SliceLayerPtr> layers;
    for (const SliceLayerPtr& layer : list) {
        const float z = layer->parameter->sliceHeight;
        if (z >= around.min.z && z <= around.max.z) layers.push_back(layer);
    }
    if (layers.empty()) return LayerPath::InSolid;  // nothing is drawn there
    // Beyond the first and the last layer of the run there is nothing but open space.
    const auto reachesBeyond = [](const SliceLayerPtr& layer, float z) {
        return std::abs(z - layer->parameter->sliceHeight) > layer->parameter->thickness / 2;
    };
    const bool openBelow = layers.front() == list.front() && reachesBeyond(layers.front(), around.min.z);
    const bool openAbove = layers.back() == list.back() && reachesBeyond(layers.back(), around.max.z);

    // Column 0 starts at the platform's smallest x, row 0 at its largest y.
    const auto columnOf = [&](float x) {
        return std::clamp(int(std::floor(x / pitch + columns / 2.0f)), 0, columns - 1);
    };
    const auto rowOf = [&](float y) { return std::clamp(int(std::floor(rows / 2.0f - y / pitch)), 0, rows - 1); };
    const int firstColumn = columnOf(around.min.x), lastColumn = columnOf(around.max.x);
    const int firstRow = rowOf(around.max.y), lastRow = rowOf(around.min.y);
    Block block{lastColumn - firstColumn + 1, lastRow - firstRow + 1, int(layers.size()), {}};
    block.marks.resize(std::size_t(block.columns) * block.rows * block.layers);

    SliceInfoGeneratorOrdinary generator(SliceAlgorithmInterfaceOrdinary::Create(500));
    generator.setForeachPtrMap(prepareMeshesForSlicing(initiator.getModelList()));
    qel::parallelFor(layers.size(), [&](std::size_t k) {
        const SliceLayerPtr& layer = layers[k];
        std::vector<unsigned char> image;
        layer->image->setOutSide([&image] { return std::ssize(image); },
                                 [&image](int w, int h) { image.assign(std::size_t(w) * h, 0); },
                                 [&image] { return image.data(); });
        if (!generator.generateSingleImage(layer)) throw std::runtime_error("A layer could not be drawn.");
        layer->freeMemeory();
        const std::vector<unsigned char> marks = markOutside(image, columns, rows);
        for (int row = 0; row < block.rows; ++row) {
            const auto from = marks.begin() + std::ptrdiff_t(firstRow + row) * columns + firstColumn;
            std::copy(from, from + block.columns, block.marks.begin() + std::ptrdiff_t(block.at(0, row, int(k))));
        }
    });

    // From the place's pixel through dark ones, four neighbours in a layer and one above and below.
    int startLayer = -1;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const float half = layers[k]->parameter->thickness / 2, z = layers[k]->parameter->sliceHeight;
        if (place.z >= z - half && place.z < z + half) startLayer = int(k);
    }
    if (startLayer < 0) return LayerPath::InSolid;
    const std::size_t start = block.at(columnOf(place.x) - firstColumn, rowOf(place.y) - firstRow, startLayer);
    if (block.marks[start] == kLit) return LayerPath::InSolid;
    std::vector<bool> seen(block.marks.size());
    std::vector<std::size_t> front = {start};
    seen[start] = true;
    const std::size_t layerSize = std::size_t(block.columns) * block.rows;
    while (!front.empty()) {
        const std::size_t i = front.back();
        front.pop_back();
        const auto column = int(i % block.columns);
        const auto row = int(i / block.columns % block.rows);
        const auto layer = int(i / layerSize);
        if (block.marks[i] == kOutside || (layer == 0 && openBelow) || (layer + 1 == block.layers && openAbove)) {
            return LayerPath::Open;
        }
        const auto visit = [&](bool within, std::size_t next) {
            if (!within || seen[next] || block.marks[next] == kLit) return;
            seen[next] = true;
            front.push_back(next);
        };
        visit(column > 0, i - 1);
        visit(column + 1 < block.columns, i + 1);
        visit(row > 0, i - block.columns);
        visit(row + 1 < block.rows, i + block.columns);
        visit(layer > 0, i - layerSize);
        visit(layer + 1 < block.layers, i + layerSize);
    }
    return LayerPath::Closed;
}

}  // namespace kit
