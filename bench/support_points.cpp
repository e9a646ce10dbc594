// Times support-point detection and the collision tests on STL files, or on a finely meshed torus.

#include <thread>

#include "bench/report.h"
#include "model/model_base.h"
#include "support/points/surface_index.h"
#include "support/points/zy_add_support_params.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"

namespace {

void measure(const std::string& name, const kit::Triangles& triangles) {
    ModelBase model;
    kit::fill(model.mesh, triangles);
    model.proceseModelAfterLoad(true, /*addToTranslation=*/false);
    model.setZDistanceFromPlatform(5);
    ZyAddSupportParams context(&model);
    DetermineSupPnt& detection = *context.determine;

    bench::reportTime(name + ": surface index", bench::seconds([&] { detection.surface(); }));
    bench::reportTime(name + ": grid and low points",
                      bench::seconds([&] { detection.determineIntervalsAndLowPnts(/*withLowPnts=*/true, 1); }));
    bench::reportFigure(name + ": low points", static_cast<double>(detection.touchPnts.size()), "");
    bench::reportTime(name + ": overhang points", bench::seconds([&] { detection.determine(/*area=*/false, 2); }));
    bench::reportFigure(name + ": all points", static_cast<double>(detection.touchPnts.size()), "");

    const auto testSupports = [&] {
        for (const DetermResultSupPnt& point : detection.params.resultPnts) {
            const FVector3D top = point.mPos + point.mNormal * 1.6f;
            float hitZ = -FLT_MAX;
            context.hornCollisionDetection(point.mPos - point.mNormal * 0.4f, top, 0.48f, 0.375f, true, false);
            context.mainCollisionDetection(top, 1.2f, 1.6f, context.getZCoordGround(), true, true, false, &hitZ);
            context.connCollisionDetection(top, top + FVector3D(5, 0, -5), 1.1f, true);
        }
    };
    bench::reportTime(name + ": a tip, a column and a connector at each point", bench::seconds(testSupports));
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc < 2) measure("torus", kit::rotated(kit::torus({}, 40, 15, 1000), {1, 0, 0}, 30));
    for (int i = 1; i < argc; ++i) measure(argv[i], kit::readBinaryStl(argv[i]));
}
