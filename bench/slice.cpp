// From an STL file to each output format through the public SDK, on 1.4 million triangles or on the given files.

#include <thread>

#include "bench/report.h"
#include "model/model_base.h"
#include "sdk/master_control.h"
#include "sdk/op_model_vec.h"
#include "sdk/placement_matrix.h"
#include "sdk/slicer.h"
#include "tests/kit/peak_memory.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"

namespace {

qel::SliceSettings screenOf(std::uint32_t columns, std::uint32_t rows) {
    qel::SliceSettings settings;
    settings.pixelWidth = columns;
    settings.pixelHeight = rows;
    settings.platformWidth = 218.88f;
    settings.platformDepth = 122.88f;
    settings.maxHeight = 250;
    settings.paramGetter = [](const std::string&, const auto&) {};
    return settings;
}

bool timeFile(const std::string& path) {
    bool interrupt = false;
    float progress = 0;
    qel::OpModelVec set(&interrupt, &progress, /*keep=*/false);
    const qel::Matrix4x4 identity;
    const double loading = bench::seconds([&] { set.loadModel(path, identity.m[0]); });
    bench::reportTime("load and place", loading);
    ModelBase& model = *set.models.front();
    model.translation.x = model.translation.y = model.zDistanceFromPlatform = 0;

    const auto timeJob = [&](const std::string& format, const qel::SliceSettings& settings) {
        const kit::TempFolder folder;
        const auto slicer = qel::Slicer::Create();
        bool finished = false;
        const double slicing = bench::seconds([&] {
            finished = slicer->execture(settings, set.models, format, folder / "out", progress, interrupt) &&
                       slicer->waitForEnd() == qel::Slicer::TaskState::Finished;
        });
        const std::string what = format + ", " + std::to_string(settings.pixelWidth) + " x " +
                                 std::to_string(settings.pixelHeight) + (settings.antiAliasing ? ", anti-aliased" : "");
        if (finished) bench::reportTime("load and slice: " + what, loading + slicing);
        return finished;
    };

    const qel::SliceSettings sharp = screenOf(11520, 5120);
    qel::SliceSettings smooth = sharp;
    smooth.antiAliasing = 1;
    return timeJob("zvdlp", sharp) && timeJob("zvdlp", smooth) && timeJob("zvdlpv4", sharp) &&
           timeJob("zvdlpv4", smooth) && timeJob("png", screenOf(3840, 2400));
}

}  // namespace

int main(int argc, char** argv) {
    qel::MasterControl::GetInstance()->initThreadCount(std::thread::hardware_concurrency());
    const kit::TempFolder folder;
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) {
        const kit::Triangles standingRing = kit::rotated(kit::torus({}, 30, 11, 1184), {1, 0, 0}, 80);
        kit::writeBinaryStl(paths.emplace_back(folder / "ring.stl"), standingRing);
    }
    const bool good = std::ranges::all_of(paths, timeFile);
    bench::reportFigure("peak memory", kit::peakMemoryMiB(), "MiB");
    return good ? 0 : 1;
}
