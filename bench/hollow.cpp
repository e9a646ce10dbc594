// Hollowing with a 2 mm wall, of a generated ring or of the given files.

#include <filesystem>
#include <thread>

#include "bench/report.h"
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

bool timeModel(const std::string& name, const ModelBase& model) {
    bool good = true;
    for (const Variant& variant : kVariants) {
        const double time = bench::seconds([&] {
            const auto job = HollowingJob::Create({&model}, {.infill = variant.infill});
            job->digEmpty();
            job->waitForEnd();
            good &= job->takeOutcomes().at(0).model != nullptr;
        });
        bench::reportTime("Hollow " + name + ", " + variant.name, time);
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 1) {
        ModelBase ring;
        kit::fill(ring.mesh, kit::rotated(kit::torus({}, 30, 12, 300), {1, 0, 0}, 60));
        return timeModel("a tilted ring", ring) ? 0 : 1;
    }
    for (const std::filesystem::path path : std::span(argv + 1, argv + argc)) {
        ModelBase model;
        if (STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true) != MeshLoadBase::kSuccess) return 1;
        if (!timeModel(path.filename(), model)) return 1;
    }
    return 0;
}
