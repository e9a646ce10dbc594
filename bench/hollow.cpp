// Hollowing with a 2 mm wall, of a generated ring or of the given files; and of a large ball with a thin wall.

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <thread>

#include "bench/report.h"
#include "hollow/wall/hollow.h"
#include "host/hollowing/hollowing_job.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"

namespace {

struct Variant {
    const char* name;
    InfillKind infill;
};
constexpr Variant kVariants[] = {{"no infill", InfillKind::None},
                                 {"cross infill", InfillKind::Cross},
                                 {"hexagonal columns", InfillKind::HexColumns},
                                 {"square columns", InfillKind::SquareColumns}};

/// Where the inner wall's time goes: how much offsetting it does, and how long its two workers wait.
void reportWall(const std::string& what, const HollowWallStats& wall) {
    const double layers = std::max(wall.layers, 1);
    bench::reportFigure(what + ": layers of the wall", wall.layers, "");
    bench::reportFigure(what + ": offsets for each layer", static_cast<double>(wall.insets) / layers, "");
    bench::reportFigure(what + ": points for each offset",
                        static_cast<double>(wall.insetPoints) / static_cast<double>(std::max(wall.insets, 1LL)), "");
    bench::reportFigure(what + ": offsets computed again", static_cast<double>(wall.repeatedInsets), "");
    bench::reportFigure(what + ": pairs of layers still changing when noding them stopped", wall.unsettledPairs, "");
    bench::reportFigure(what + ": runs of layers still changing when making their strips again stopped",
                        wall.unsettledFlights, "");
    bench::reportFigure(what + ": deciding, both workers", wall.decideSeconds, "s");
    bench::reportFigure(what + ": offsetting, added up over the threads", wall.insetSeconds, "s");
    bench::reportFigure(what + ": cutting, added up over the threads", wall.clipSeconds, "s");
    bench::reportFigure(what + ": strips and caps, both workers", wall.emitSeconds, "s");
    bench::reportFigure(what + ": waiting for the pool, both workers", wall.flightWaitSeconds, "s");
    bench::reportFigure(what + ": one worker waiting for the other", wall.waitSeconds, "s");
    bench::reportFigure(what + ": the wall, from start to end", wall.buildSeconds, "s");
}

/// Of the whole process, all its threads, so far.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool timeModel(const std::string& name, const ModelBase& model, std::span<const Variant> variants = kVariants,
               float wallThickness = HollowingSettings().wallThickness) {
    bool good = true;
    for (const Variant& variant : variants) {
        HollowWallStats wall;
        const double processorStart = processorSeconds();
        const double time = bench::seconds([&] {
            const auto job = HollowingJob::Create({&model}, {.wallThickness = wallThickness, .infill = variant.infill});
            job->digEmpty();
            job->waitForEnd();
            good &= job->takeOutcomes().at(0).model != nullptr;
            wall = job->hollow->stats();
        });
        const std::string what = "Hollow " + name + ", " + variant.name;
        bench::reportTime(what, time);
        bench::reportFigure(what + ": processor time, all threads", processorSeconds() - processorStart, "s");
        reportWall(what, wall);
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 1) {
        ModelBase ring;
        kit::fill(ring.mesh, kit::rotated(kit::torus({}, 30, 12, 300), {1, 0, 0}, 60));
        if (!timeModel("a tilted ring", ring)) return 1;
        // As large as a model in the wrong units may be, at a thin wall: a layer's cavity has thousands of points.
        ModelBase ball;
        kit::fill(ball.mesh, kit::sphere({}, 100, 192));
        return timeModel("a ball 200 mm across, 1.2 mm wall", ball, std::span(kVariants, 1), 1.2f) ? 0 : 1;
    }
    for (const std::filesystem::path path : std::span(argv + 1, argv + argc)) {
        ModelBase model;
        if (STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true) != MeshLoadBase::kSuccess) return 1;
        if (!timeModel(path.filename(), model)) return 1;
    }
    return 0;
}
