// Combines two models. Both inputs and the output are in the same coordinates.

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "model/boolean/tris_bool_op.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"

namespace {

constexpr const char* kUsage = "usage: example_boolean union|difference|intersection A.stl B.stl OUT.stl";

void read(const std::string& path, ModelBase& model) {
    const int loaded = STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/false);
    if (loaded != MeshLoadBase::kSuccess) throw std::runtime_error(loadFailureText(loaded, path));
    model.calculateModelSize();
}

void combine(int argc, char** argv) {
    using enum TrisBoolOpType;
    const std::map<std::string, TrisBoolOpType> operations = {
        {"union", Union}, {"difference", Difference}, {"intersection", Intersection}};
    if (argc != 5 || !operations.contains(argv[1])) throw std::runtime_error(kUsage);

    ModelBase first, second;
    read(argv[2], first);
    read(argv[3], second);
    TrisBoolOp(TrisBoolOp::kUsualScale).exec(&first, &second, operations.at(argv[1]), 0);
    saveStl(argv[4], {&first});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        combine(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
