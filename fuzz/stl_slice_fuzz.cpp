// An STL file of any bytes, read by both readers, and the SDK's model sliced into a version 3 slice file as a printer
// of a few pixels and few layers would take it. A reader or the slicer may refuse the file; neither may crash, leak
// or hang.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "fuzz/kit/input_file.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "sdk/master_control.h"
#include "sdk/op_model_vec.h"
#include "sdk/placement_matrix.h"
#include "sdk/slicer.h"

namespace {

constexpr unsigned kThreads = 2;
constexpr float kMostLayers = 6;
constexpr float kThinnestLayer = 0.05f;  // mm

/// A tenth of a small printer's screen: 0.2 mm pixels on 19.2 x 12 mm, 25 mm high.
qel::SliceSettings smallPrinter() {
    qel::SliceSettings settings;
    settings.pixelWidth = 96;
    settings.pixelHeight = 60;
    settings.platformWidth = 19.2f;
    settings.platformDepth = 12;
    settings.maxHeight = 25;
    settings.bottomLayerCount = 2;
    settings.paramGetter = [](const std::string&, const auto&) {};
    return settings;
}

void readAsTheHostDoes(const std::string& path) {
    ModelBase model;
    STLMeshLoad().load(path.c_str(), &model, nullptr, /*process=*/true);
}

/// Centred on the platform and standing on it, as a user's model is sliced.
void slice(ModelBase& model) {
    qel::SliceSettings settings = smallPrinter();
    const float height = std::min(model.size.z, settings.maxHeight);
    settings.layerHeight = std::isfinite(height) ? std::max(height / kMostLayers, kThinnestLayer) : kThinnestLayer;
    model.translation.x = model.translation.y = 0;
    model.setZDistanceFromPlatform(0);

    float progress = 0;
    bool interrupt = false;
    const auto slicer = qel::Slicer::Create();
    if (!slicer->execture(settings, {&model}, "zvdlp", fuzz::scratchPath("model.zvdlp"), progress, interrupt)) {
        throw std::logic_error("the slicer refused to start");
    }
    slicer->waitForEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (qel::MasterControl::GetInstance()->initThreadCount(kThreads), true);
    (void)ready;
    const std::string path = fuzz::inputFile({data, size}, "model.stl");
    readAsTheHostDoes(path);

    float progress = 0;
    bool interrupt = false;
    qel::OpModelVec set(&interrupt, &progress, /*keep=*/false);
    try {
        set.loadModel(path, qel::Matrix4x4().m[0]);
    } catch (const std::runtime_error&) {
        return 0;  // refused
    }
    for (ModelBase* model : set.models) slice(*model);
    return 0;
}
