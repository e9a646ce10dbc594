// Editing a generated ring or each of the given files, and the union of each with the one before.

#include <filesystem>
#include <thread>

#include "bench/report.h"
#include "host/editing/drill_hole.h"
#include "host/editing/mesh_repair.h"
#include "host/editing/split_model.h"
#include "model/baked_copy.h"
#include "model/boolean/tris_bool_op.h"
#include "model/stl/stl_mesh_load.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"

namespace {

bool timeEdits(const std::string& name, const ModelBase& model) {
    FVector3D corners[3], normal;
    model.mesh.getVertexNormaFlag(static_cast<int>(model.mesh.triangleSize() / 2), corners, &normal, nullptr);
    const DrillHole hole{(corners[0] + corners[1] + corners[2]) / 3 + model.getOffset(), normal};

    bool good = true;
    const auto time = [&](const std::string& what, auto edit) {
        bench::reportTime(what + name, bench::seconds([&] { good &= edit(); }));
    };
    time("One hole in ", [&] { return !drillHole(model, hole).models.empty(); });
    time("Split ", [&] { return !splitModel(model, {2, model.getOffset().z}).models.empty(); });
    time("Count the faults of ", [&] { return countMeshFaults(model).has_value(); });
    return good;
}

void timeUnion(const std::string& names, const ModelBase& first, ModelBase& second) {
    const auto result = bakedCopy(first);
    TrisBoolOp op(TrisBoolOp::kUsualScale);
    bench::reportTime("Union of " + names,
                      bench::seconds([&] { op.exec(result.get(), &second, TrisBoolOpType::Union, 0); }));
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<ModelBase>> models;
    for (const std::filesystem::path path : std::span(argv + 1, argv + argc)) {
        ModelBase& model = *models.emplace_back(std::make_unique<ModelBase>());
        if (STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true) != MeshLoadBase::kSuccess) return 1;
        model.name = path.filename();
    }
    if (models.empty()) {
        for (const int degrees : {20, 60}) {
            ModelBase& ring = *models.emplace_back(std::make_unique<ModelBase>());
            kit::fill(ring.mesh, kit::rotated(kit::torus({}, 30, 12, 250), {1, 0.3f, 0}, degrees));
            ring.proceseModelAfterLoad(false, /*addToTranslation=*/false);
            ring.name = "a ring at " + std::to_string(degrees) + " degrees";
        }
    }

    bool good = true;
    for (std::size_t k = 0; k < models.size(); ++k) {
        good &= timeEdits(models[k]->name, *models[k]);
        if (k > 0) timeUnion(models[k - 1]->name + " and " + models[k]->name, *models[k - 1], *models[k]);
    }
    return good ? 0 : 1;
}
