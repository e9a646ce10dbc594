// Writes the surface of the turned model into the cell grid, from horizontal and from vertical slices.

#include <atomic>
#include <cmath>

#include "driver/parallel_for.h"
#include "foundation/mesh/vertex_element.h"
#include "foundation/mesh/vertex_element_travel.h"
#include "hollow/dig_empty_base.h"
#include "hollow/grid/slice_levels.h"
#include "hollow/slice_graph.h"
#include "model/model_base.h"
#include "slicing/contour/cut_tracing.h"
#include "slicing/contour/for_each_map.h"

namespace {

using Path = std::vector<FVector2D>;

constexpr float kOnPlane = 0.0002f;  // mm
constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;

/// Vertical slices are cut at constant y. With y and z exchanged they are cut, walked and marked like horizontal ones.
FVector3D inSliceFrame(bool horizontal, const FVector3D& v) { return horizontal ? v : FVector3D(v.x, v.z, v.y); }

/// Appends where the edge a-b meets the plane z = `level`: both its ends when it lies in it.
void segSlice(const FVector3D& a, const FVector3D& b, float level, Path& out) {
    if (!(std::min(a.z, b.z) - kOnPlane < level && level < std::max(a.z, b.z) + kOnPlane)) return;
    const bool aOnPlane = std::abs(level - a.z) < kOnPlane;
    const bool bOnPlane = std::abs(level - b.z) < kOnPlane;
    if (aOnPlane) out.emplace_back(a);
    if (bOnPlane) out.emplace_back(b);
    if (!aOnPlane && !bOnPlane) out.push_back(FVector2D(a) + FVector2D(b - a) * ((level - a.z) / (b.z - a.z)));
}

void triSlice(bool horizontal, const FVector3D* corners, float level, Path& out) {
    for (int k = 0; k < 3; ++k) {
        segSlice(inSliceFrame(horizontal, corners[k]), inSliceFrame(horizontal, corners[(k + 1) % 3]), level, out);
    }
}

/// For normals in the frame of a vertical slice.
bool isMoreLevel(const FVector3D& normal, const FVector3D& other) { return std::abs(normal.y) > std::abs(other.y); }

/// Several threads may mark at once.
void markSurface(GridFastTempl<DigEmptyCellType>& grid, const FVector3D& point) {
    const FVector3D offset = point - grid.origin;
    const std::int32_t x = truncateTo(offset.x / grid.dx);
    const std::int32_t y = truncateTo(offset.y / grid.dy);
    const std::int32_t z = truncateTo(offset.z / grid.dz);
    if (x < 0 || x >= grid.nx || y < 0 || y >= grid.ny || z < 0 || z >= grid.nz) return;
    std::atomic_ref(grid.cells[grid.indexOf(x, y, z)]).store(CellSurface, std::memory_order_relaxed);
}

}  // namespace

void DigEmptyBase::sampleHoriSlicerPaths_(ModelBase* model) { sampleSlices(model, /*horizontal=*/true, 93); }

void DigEmptyBase::sampleVertSlicerPaths_(ModelBase* model) { sampleSlices(model, /*horizontal=*/false, 96); }

void DigEmptyBase::sampleSlices(ModelBase* model, bool horizontal, float firstProgress) {
    const BoundBox turned = workingBox();
    const FVector3D low = inSliceFrame(horizontal, turned.min);
    const FVector3D high = inSliceFrame(horizontal, turned.max);
    sliceBox = BoundBox2D(low, high);

    const auto steps = truncateTo<std::size_t>((high.z - low.z) / sampleStep + 2);
    const RWMutex::ReadMutex lock(model->modelMutex);
    const SliceLevels levels(model->mesh, horizontal ? kAxisZ : kAxisY, low.z, high.z, steps);
    // The levels run in batches between the two reports, so that these come in order and from this thread.
    std::size_t first = 0;
    const auto sliceUpTo = [&](std::size_t end) {
        qel::parallelFor(end - first, [&, from = first](std::size_t k) {
            throwIfStopped();
            std::vector<Path> paths;
            layerSlice_(horizontal, levels.height(from + k), levels.faces(from + k), sliceBox, paths);
            updateGridData(horizontal, levels.height(from + k), paths);
        });
        first = end;
    };
    const std::size_t firstReport = 5 * steps / 13;
    const std::size_t secondReport = 10 * steps / 13;
    sliceUpTo(firstReport);
    setProgress(firstProgress);
    sliceUpTo(secondReport);
    if (secondReport != firstReport) setProgress(firstProgress + 1);
    sliceUpTo(levels.count());
}

void DigEmptyBase::layerSlice_(bool horizontal, float level, std::span<const MeshFace> faces, const BoundBox2D& box,
                               std::vector<Path>& out) const {
    const bool skipsOldCavity = hollowMode >= HollowMode::LatticeOnly;
    const VertexElements& mesh = workModel->mesh;
    std::vector<std::int32_t> firstFaces;  // of each block, in the global numbering
    for (std::int32_t total = 0; const auto& block : mesh.elements()) {
        firstFaces.push_back(total);
        total += block->faceCount();
    }
    const int axis = horizontal ? kAxisZ : kAxisY;
    Path points;
    SlicerPntConns connections;
    SlicerPntTree tree(box, points);
    Path cuts;
    std::vector<int> numbers;

    for (const auto [block, face] : faces) {
        if (skipsOldCavity && recordedShellFaces[firstFaces[block] + face]) continue;
        const auto corners = middleCornerSecond(mesh.elements()[block]->corners(face), axis);
        const FVector3D normal = FVector3D::normal(corners[0], corners[1], corners[2]);
        cuts.clear();
        triSlice(horizontal, corners.data(), level, cuts);
        if (cuts.size() < 2) continue;

        numbers.clear();
        for (const FVector2D& cut : cuts) numbers.push_back(tree.indexOf(cut));
        connections.resize(points.size());
        for (auto a = numbers.begin(); a != numbers.end(); ++a) {
            for (auto b = a + 1; b != numbers.end(); ++b) {
                connectSlicePoints(connections, *a, *b, inSliceFrame(horizontal, normal),
                                   horizontal ? isMoreUpright : isMoreLevel);
            }
        }
    }
    genLayerClosedPaths_(points, connections, box, out);
}

void DigEmptyBase::genLayerClosedPaths_(const Path& points, const SlicerPntConns& connections, const BoundBox2D& box,
                                        std::vector<Path>& out) {
    std::list<Path> open;
    traceCutGraph(points, connections, {.highestFirst = true, .keepLoneEdges = false}, out, open);
    closeOpenChains(open, box, out);
    for (Path& path : out) {
        if (path.back() != path.front()) path.push_back(path.front());
    }
}

void DigEmptyBase::updateGridData(bool horizontal, float level, const std::vector<Path>& paths) {
    for (const Path& path : paths) {
        for (std::size_t j = 1; j < path.size(); ++j) {
            const FVector2D along = path[j] - path[j - 1];
            const int samples = truncateTo(std::max(std::abs(along.x), std::abs(along.y)) / sampleStep + 1);
            for (int k = 1; k <= samples; ++k) {
                const FVector2D sample = path[j - 1] + along * static_cast<float>(k) / static_cast<float>(samples);
                markSurface(*grid, inSliceFrame(horizontal, FVector3D(sample, level)));
            }
        }
    }
}
