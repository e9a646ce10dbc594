#include "slicing/contour/eles_slice.h"

#include "foundation/mesh/vertex_elements.h"
#include "geometry/polygon/path_bool_op.h"
#include "slicing/contour/for_each_map.h"
#include "slicing/contour/grid_round_trip.h"
#include "slicing/contour/xy_path.h"

ElesSlice::ElesSlice() : boolOp(std::make_unique<PathBoolOp>(scale, false)) {}

ElesSlice::~ElesSlice() = default;

void ElesSlice::slice(const VertexElements& mesh, float z, bool unite) {
    paths.clear();
    const auto prepared = mesh.newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
    const auto faces = prepared->begin();

    XYPath::Segments segments;
    FVector3D corners[3];
    while (faces->getSliceVertexNormaFlagTravel(z, corners, nullptr, nullptr)) XYPath::triSlice(corners, z, segments);
    if (segments.empty()) return;

    XYPath::segsToPath(segments, paths, FVector2D(0, 0), /*joinOpen=*/true);
    if (unite) unitePaths();
}

void ElesSlice::unitePaths() {
    GridRoundTrip grid;
    boolOp->unionOpInt(grid.toGrid(paths, scale), PathBoolOpRetainMethod::Union, /*filter=*/false, 0.05f, 0.05f);

    paths.clear();
    for (const auto& ring : boolOp->rings) paths.push_back(grid.fromGrid(ring));
}
