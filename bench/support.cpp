// From an STL file to the files of a supported model through the support API, on 1.4 million triangles or on the
// given files.

#include <algorithm>
#include <filesystem>

#include "bench/report.h"
#include "support_api/support_api.h"
#include "tests/kit/peak_memory.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"

namespace {

bool timeFile(const std::string& path) {
    const kit::TempFolder folder;
    kit::writeFile(folder / "settings.json", "{}");
    float progress = 0;
    bool interrupt = false;
    bool done = false;
    const double seconds = bench::seconds([&] {
        done = sp_api::Support_Api(VESTA_RESOURCES)
                   .generatedSupport(path, folder / "settings.json", "", folder / "points.json", folder / "result.stl",
                                     folder / "supports.stl", progress, interrupt, /*autoFlag=*/true);
    });
    if (done) bench::reportTime("load, support and save " + std::filesystem::path(path).filename().string(), seconds);
    return done;
}

}  // namespace

int main(int argc, char** argv) {
    const kit::TempFolder folder;
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) {
        const kit::Triangles leaningRing = kit::rotated(kit::torus({}, 30, 11, 1184), {1, 0, 0}, 50);
        kit::writeBinaryStl(paths.emplace_back(folder / "ring.stl"), leaningRing);
    }
    const bool good = std::ranges::all_of(paths, timeFile);
    bench::reportFigure("peak memory", kit::peakMemoryMiB(), "MiB");
    return good ? 0 : 1;
}
