// An STL file of any bytes, read by the window's reader and by the SDK's, and each model that they accept sliced into a
// version 3 slice file as a printer of a few pixels and few layers would take it. A reader or the slicer may refuse
// the file; neither may crash, leak or hang, or call a failure a success.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "driver/progress_base.h"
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

/// The two readers' models are sliced with different choices of the user, so that each input reaches both ways of
/// drawing layers.
enum class Drawing { Sharp, AntialiasedAndCompensated };

/// Centred on the platform and standing on it, as a user's model is sliced.
void slice(ModelBase& model, Drawing drawing) {
    qel::SliceSettings settings = smallPrinter();
    if (drawing == Drawing::AntialiasedAndCompensated) {
        settings.antiAliasing = 1;
        settings.greyMin = 40;
        settings.blurSize = 3;
        settings.elementParamA = qel::SliceSettings::kFirstLayersCompensation | qel::SliceSettings::kCompensation;
        settings.elementParamB = {0.05f, -0.1f, 0.2f, 0.1f};  // mm
        settings.elementParamC = -0.2f;
    }
    const float height = std::min(model.size.z, settings.maxHeight);
    settings.layerHeight = std::isfinite(height) ? std::max(height / kMostLayers, kThinnestLayer) : kThinnestLayer;
    model.translation.x = model.translation.y = 0;
    model.setZDistanceFromPlatform(0);

    float progress = 0;
    bool interrupt = false;
    const std::string out = fuzz::scratchPath("model.zvdlp");
    const auto slicer = qel::Slicer::Create();
    if (!slicer->execture(settings, {&model}, "zvdlp", out, progress, interrupt)) {
        throw std::logic_error("the slicer refused to start");
    }
    // Success is a whole file and a progress of exactly 1; a failure leaves nothing and never shows 1.
    const bool finished = slicer->waitForEnd() == qel::Slicer::TaskState::Finished;
    if (finished != std::filesystem::exists(out)) throw std::logic_error("the slice file does not match the result");
    if (finished != (qel::loadShared(progress) == 1)) throw std::logic_error("the progress does not match the result");
}

/// With a listener, and the model finished only once the load has succeeded.
void readAndSliceAsTheWindowDoes(const std::string& path) {
    qel::ProgressBase progress;
    float lastPercent = 0;
    progress.setCallProgressBackFunc([&](float percent, int, qel::ProgressBase*) { lastPercent = percent; });
    ModelBase model;
    if (STLMeshLoad().load(path.c_str(), &model, &progress, /*process=*/false) != MeshLoadBase::kSuccess) return;
    if (lastPercent != 100) throw std::logic_error("a load succeeded without reaching 100 %");
    model.proceseModelAfterLoad(false, /*addToTranslation=*/false);
    slice(model, Drawing::AntialiasedAndCompensated);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (qel::MasterControl::GetInstance()->initThreadCount(kThreads), true);
    (void)ready;
    const std::string path = fuzz::inputFile({data, size}, "model.stl");
    readAndSliceAsTheWindowDoes(path);

    float progress = 0;
    bool interrupt = false;
    qel::OpModelVec set(&interrupt, &progress, /*keep=*/false);
    try {
        set.loadModel(path, qel::Matrix4x4().m[0]);
    } catch (const std::runtime_error&) {
        return 0;  // refused
    }
    for (ModelBase* model : set.models) slice(*model, Drawing::Sharp);
    return 0;
}
