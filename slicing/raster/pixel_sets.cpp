#include <algorithm>

#include "slicing/raster/image_one_layer.h"

namespace {

using enum ImageContourCellType;

/// The way an edge of a pixel is walked, with the pixel on the left. Each is a left turn from the one before.
enum Heading { Down, Right, Up, Left };

constexpr Heading turnedLeft(Heading heading) { return static_cast<Heading>((heading + 1) % 4); }
constexpr Heading turnedRight(Heading heading) { return static_cast<Heading>((heading + 3) % 4); }

constexpr PairInt kStep[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // by heading, in columns and rows
constexpr int kCornerReached[] = {0, 2, 3, 1};                   // by heading

struct PixelEdge {
    PairInt pixel;
    Heading heading;

    bool operator==(const PixelEdge&) const = default;
};

/// The caller's map, with its margin of one empty pixel.
struct PaddedMap {
    std::vector<ImageContourCellType>& types;
    int width;

    ImageContourCellType& operator[](const PairInt& pixel) const {
        return types[(pixel.x + 1) + static_cast<std::size_t>(pixel.y + 1) * (width + 2)];
    }
    bool holds(const PairInt& pixel) const { return (*this)[pixel] >= InSet; }
};

/// Turns right if it can, so that pixels which share only a corner stay in one outline.
PixelEdge edgeAfter(const PixelEdge& edge, const PaddedMap& map) {
    const PairInt ahead = edge.pixel + kStep[edge.heading];
    const PairInt diagonal = ahead + kStep[turnedRight(edge.heading)];
    if (map.holds(diagonal)) return {diagonal, turnedRight(edge.heading)};
    if (map.holds(ahead)) return {ahead, edge.heading};
    return {edge.pixel, turnedLeft(edge.heading)};
}

std::vector<FVector2D> traceOutline(const PixelEdge& first, const PaddedMap& map, const CellGrid& grid) {
    const auto endOf = [&](const PixelEdge& edge) {
        return FVector2D(grid.corners(edge.pixel.x, edge.pixel.y)[kCornerReached[edge.heading]]);
    };
    // The start pixel's own edge that leads into the first. The outline of a hole does not use it.
    const PixelEdge closing{first.pixel, turnedRight(first.heading)};

    std::vector<FVector2D> outline = {endOf(closing)};
    PixelEdge edge = first;
    do {
        map[edge.pixel] = Traced;
        outline.push_back(endOf(edge));
        if (edge == closing) break;
        edge = edgeAfter(edge, map);
    } while (edge != first);
    // Neighbouring cells may round the corner that they share differently.
    outline.back() = outline.front();
    return outline;
}

}  // namespace

void ImageOneLayer::getImageContour(std::vector<ImageContourCellType>& types, const std::vector<PairInt>& cells,
                                    int width, int /*height*/, std::vector<Contour>& contours) const {
    const PaddedMap map{types, width};
    contours.clear();
    for (const PairInt& pixel : cells) map[pixel] = InSet;
    for (const PairInt& pixel : cells) {
        if (map[pixel] != InSet) continue;
        if (!map.holds(pixel + kStep[Left])) {
            contours.push_back(traceOutline({pixel, Down}, map, mGrid));
        } else if (!map.holds(pixel + kStep[Right])) {
            contours.push_back(traceOutline({pixel, Up}, map, mGrid));
        }
    }
    for (const PairInt& pixel : cells) map[pixel] = Empty;
}

void ImageOneLayer::GenerateColorLenByRow(const SlicerImageRows& rows, std::vector<unsigned int>& out,
                                          unsigned long /*width*/, unsigned long /*height*/, double, double) {
    out.clear();
    for (const auto& row : rows) {
        for (const SlicerImageSeg& segment : row) {
            out.push_back(segment.lastColumn - segment.firstColumn + 1);
            out.push_back(segment.grey);
        }
    }
}

int ImageOneLayer::biGetIdxSeg_(const std::vector<SlicerImageSeg>& segments, int column) {
    const auto found = std::ranges::lower_bound(segments, column, {}, &SlicerImageSeg::lastColumn);
    return found != segments.end() && found->firstColumn <= column ? static_cast<int>(found - segments.begin()) : -1;
}
