// Cuts and draws every layer of a model on a screen of 59 million pixels.

#include <thread>

#include "bench/report.h"
#include "driver/parallel_for.h"
#include "model/stl/stl_mesh_load.h"
#include "model/tri_model_base.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"
#include "slicing/pipeline/slice_info_generator.h"
#include "slicing/pipeline/slice_initiator.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"

namespace {

const PlatformGeometry kPlatform{
    .width = 218.88f, .depth = 122.88f, .maxHeight = 250, .pixelWidth = 11520, .pixelHeight = 5120};

/// Draws into one buffer for each thread, as the writers of slice files do.
void draw(SliceInfoGeneratorAbstract& generator, const SliceLayerPtr& layer) {
    thread_local ZeroedArray<unsigned char> buffer(kPlatform.pixelWidth * kPlatform.pixelHeight);
    thread_local PixelBox lit;
    layer->image->setOutSide([] { return std::ssize(buffer); }, [](int, int) {}, [] { return buffer.data(); }, lit);
    if (!generator.generateSingleImage(layer)) std::exit(1);
    lit = layer->image->litBox();
}

void measure(const std::string& name, const SliceModelList& models) {
    SliceInitiatorOrdinary initiator;
    initiator.platformGeometry = std::make_shared<PlatformGeometry>(kPlatform);
    initiator.modelList = models;
    initiator.layerHeight = 0.05f;
    SliceLayerList list;
    initiator.generateSliceLayerList(list);
    const std::vector<SliceLayerPtr> layers(list.begin(), list.end());
    const std::string what = name + ", " + std::to_string(layers.size()) + " layers: ";

    SliceInfoGeneratorOrdinary generator(SliceAlgorithmInterfaceOrdinary::Create(500));
    const auto timeLayers = [&](const std::string& stage, auto work) {
        const std::clock_t start = std::clock();
        bench::reportTime(what + stage, bench::seconds([&] {
                              qel::parallelFor(layers.size(), [&](std::size_t i) { work(layers[i]); });
                          }));
        bench::reportFigure(what + stage + ", all threads", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC,
                            "s");
    };
    bench::reportTime(what + "buckets",
                      bench::seconds([&] { generator.setForeachPtrMap(prepareMeshesForSlicing(models)); }));
    timeLayers("cut", [&](const SliceLayerPtr& layer) {
        if (!generator.generateSinglePath(layer)) std::exit(1);
    });
    timeLayers("draw", [&](const SliceLayerPtr& layer) { draw(generator, layer); });
}

/// 2,000 columns of 20 pieces each.
void measureSupports() {
    std::list<TriModelBase> pieces;
    SliceModelList models;
    for (int i = 0; i < 40'000; ++i) {
        const int column = i % 50, row = i / 50 % 40, level = i / 2000;
        const FVector3D base(DVector3D(column * 2 - 50, row * 2 - 40, level * 2));
        models.push_back(&pieces.emplace_back("", TriModelBase::ModelBaseType::Support));
        kit::fill(models.back()->mesh, kit::cylinder(base, 0.5f, 2, 12));
    }
    measure("40,000 supports", models);
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc < 2) {
        TriModelBase torus;
        kit::fill(torus.mesh, kit::rotated(kit::torus({}, 35, 12, 1200), {1, 0, 0}, 55));
        torus.proceseModelAfterLoad(false, /*addToTranslation=*/false);
        measure("torus", {&torus});
        measureSupports();
    }
    for (int i = 1; i < argc; ++i) {
        TriModelBase model;
        if (STLMeshLoad().load(argv[i], &model, nullptr, /*process=*/true) != STLMeshLoad::kSuccess) return 1;
        measure(argv[i], {&model});
    }
}
