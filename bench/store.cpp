// Filling the triangle store, building its accelerators and querying them, on 1.4 million triangles or on STL files.

#include <filesystem>
#include <thread>

#include "bench/report.h"
#include "foundation/mesh/vertex_elements.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"

namespace {

constexpr int kRuns = 3;
constexpr double kLayerHeight = 0.05;  // mm
constexpr std::size_t kBoxQueries = 100'000;

void timeFilling(const kit::Triangles& triangles) {
    std::vector<FVector3D> corners;
    for (const kit::Triangle& face : triangles) corners.insert(corners.end(), face.begin(), face.end());
    const auto faceByFace = [&] {
        VertexElements store;
        for (const kit::Triangle& face : triangles) store.triangle(face.data());
    };
    bench::reportTime("  fill a store face by face (at most 0.25 yardsticks)", bench::seconds(faceByFace, kRuns));
    bench::reportTime("  fill a store in bulk (at most 0.25 yardsticks)",
                      bench::seconds([&] { VertexElements().triangles(corners); }, kRuns));
}

void timeHeightQueries(const VertexElements& store, const BoundBox& bounds) {
    std::shared_ptr<VertexForEach> front;
    bench::reportTime("  build the height buckets",
                      bench::seconds([&] { front = store.newPreProcessSlice(2, 0.01); }, kRuns));
    const auto query = [&] {
        FVector3D corners[3];
        FVector3D normal;
        for (double z = bounds.min.z; z < bounds.max.z; z += kLayerHeight) {
            for (const auto it = front->begin(); it->getSliceVertexNormaFlagTravel(z, corners, &normal, nullptr);) {
            }
        }
    };
    bench::reportTime("  fetch the faces of every layer, one thread", bench::seconds(query, kRuns));
}

void timeBoxQueries(const VertexElements& store, const kit::Triangles& triangles) {
    std::shared_ptr<VertexForEach> front;
    bench::reportTime("  build the XY cells", bench::seconds([&] { front = store.newPreProcessSliceXY(0.2); }, kRuns));
    double hits = 0;
    const auto query = [&] {
        const FVector3D reach(0.25, 0.25, 0.25);
        FVector3D corners[3];
        for (std::size_t i = 0; i < kBoxQueries; ++i) {
            const FVector3D centre = triangles[i * triangles.size() / kBoxQueries][0];
            const FVector3D box[] = {centre - reach, centre + reach};
            for (const auto it = front->begin(); it->getSliceVertexNormaFlagXYTravel(box, corners, nullptr, nullptr);) {
                ++hits;
            }
        }
    };
    bench::reportTime("  100,000 queries of 0.5 mm boxes, one thread", bench::seconds(query));
    bench::reportFigure("  each of which finds", hits / kBoxQueries, "faces");
}

void run(const std::string& name, const kit::Triangles& triangles) {
    if (triangles.empty()) return;
    bench::reportFigure("store of " + name, static_cast<double>(triangles.size()) / 1e6, "million triangles");
    timeFilling(triangles);
    VertexElements store;
    kit::fill(store, triangles);
    timeHeightQueries(store, kit::bounds(triangles));
    timeBoxQueries(store, triangles);
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 1) run("torus", kit::rotated(kit::torus({}, 35, 12, 1184), {1, 0, 0}, 60));
    for (int i = 1; i < argc; ++i) run(std::filesystem::path(argv[i]).filename(), kit::readBinaryStl(argv[i]));
}
