#include "support/structure/support_basic_model.h"

#include <map>
#include <vector>

#include "foundation/diagnostics.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"

namespace {

std::string causeOf(int loadResult) {
    switch (loadResult) {
        case MeshLoadBase::kSuccess:
            return "no triangles";
        case MeshLoadBase::kCannotOpen:
            return "cannot be read";
        case MeshLoadBase::kBadData:
            return "no STL data, or cut short";
        default:
            return "error " + std::to_string(loadResult);
    }
}

std::shared_ptr<const ModelBase> loadShape(const std::string& path) {
    auto model = std::make_shared<ModelBase>();
    const int result = STLMeshLoad().load(path.c_str(), model.get(), nullptr, /*process=*/true);
    if (result == MeshLoadBase::kSuccess && model->vertexIndexCount > 0) return model;

    printLine("cannot load the support shape " + path + ": " + causeOf(result));
    return nullptr;
}

}  // namespace

std::shared_ptr<SupportBasicModel> SupportBasicModel::GetInstance() {
    static const auto instance = std::make_shared<SupportBasicModel>();
    return instance;
}

bool SupportBasicModel::init(const std::string& folder) {
    const std::map<std::string, std::vector<std::string>> shapesOfFile{
        {"SUPPORT_BOTTOM_Cone.stl", {"Cone"}}, {"SUPPORT_Cube.stl", {"Cube", "Skate"}},
        {"SUPPORT_sphere.stl", {"Sphere"}},    {"cylinder16.stl", {"Cylinder_Rough"}},
        {"cylinder32.stl", {"Cylinder"}},      {"cylinder8.stl", {"Prism"}},
    };

    Meshes loaded;
    bool complete = true;
    for (const auto& [file, shapeNames] : shapesOfFile) {
        const auto model = loadShape((folder + "/").append(file));
        if (!model) {
            complete = false;
            continue;
        }
        for (const std::string& shapeName : shapeNames) loaded[shapeName] = model;
    }
    const std::lock_guard lock(mutex);
    meshes.swap(loaded);
    return complete;
}

std::shared_ptr<const ModelBase> SupportBasicModel::getModel(const std::string& shapeName) const {
    const std::lock_guard lock(mutex);
    const auto found = meshes.find(shapeName);
    return found == meshes.end() ? nullptr : found->second;
}
