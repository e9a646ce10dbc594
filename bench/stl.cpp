// Reading and writing STL, on 1.4 million triangles or on the given files.

#include <fstream>

#include "bench/report.h"
#include "foundation/text/number_text.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "model/stl/stl_parser.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"

namespace {

constexpr int kRuns = 3;

bool timeFile(const std::string& path, const std::string& copyPath) {
    const double parsing = bench::seconds(
        [&] {
            std::ifstream file(path, std::ios::binary);
            stl::parseBinary(file, stl::declaredFacetCount(file).value_or(0), [](auto, double) { return true; });
        },
        kRuns);

    std::unique_ptr<ModelBase> model;
    bool good = true;
    const double loading = bench::seconds(
        [&] {
            model = std::make_unique<ModelBase>();
            good &= STLMeshLoad().load(path.c_str(), model.get(), nullptr, /*process=*/true) == MeshLoadBase::kSuccess;
        },
        kRuns);
    const double saving = bench::seconds(
        [&] { good &= STLMeshLoad().save(copyPath.c_str(), {model.get()}) == MeshLoadBase::kSuccess; }, kRuns);

    bench::reportTime("STL: read the facets", parsing);
    bench::reportTime("STL: load, weld and centre", loading);
    bench::reportTime("STL: save", saving);
    return good;
}

void writeTextStl(const std::string& path, const kit::Triangles& triangles) {
    std::ofstream file(path, std::ios::binary);
    file << "solid torus\n";
    for (const kit::Triangle& triangle : triangles) {
        file << " facet normal 0 0 0\n  outer loop\n";
        for (const FVector3D& p : triangle) {
            file << "   vertex " << significantText(p.x, 9) << ' ' << significantText(p.y, 9) << ' '
                 << significantText(p.z, 9) << '\n';
        }
        file << "  endloop\n endfacet\n";
    }
    file << "endsolid torus\n";
}

void timeText(const std::string& path) {
    const double parsing = bench::seconds(
        [&] {
            std::ifstream file(path, std::ios::binary);
            stl::parseText(file, [](auto, double) { return true; });
        },
        kRuns);
    bench::reportTime("STL: read the text facets", parsing);
}

}  // namespace

int main(int argc, char** argv) {
    const kit::TempFolder folder;
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) {
        const kit::Triangles torus = kit::torus({}, 40, 15, 1184);
        kit::writeBinaryStl(paths.emplace_back(folder / "torus.stl"), torus);
        writeTextStl(folder / "text.stl", torus);
        timeText(folder / "text.stl");
    }
    return std::ranges::all_of(paths, [&](const auto& path) { return timeFile(path, folder / "copy.stl"); }) ? 0 : 1;
}
