#include "slicing/pipeline/slice_info_generator.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "driver/parallel_for.h"
#include "foundation/diagnostics.h"
#include "model/tri_model_base.h"
#include "slicing/layer/single_slice_info.h"
#include "slicing/pipeline/slice_algorithm.h"

void SliceInfoGeneratorAbstract::setForeachPtrMap(ForEachMap map) {
    if (algorithm) algorithm->foreachPtrMap = std::make_shared<const ForEachMap>(std::move(map));
}

std::shared_ptr<SliceInfoGeneratorOrdinary> SliceInfoGeneratorOrdinary::Create(
    std::shared_ptr<SliceAlgorithmInterfaceAbstract> layerAlgorithm) {
    return std::make_shared<SliceInfoGeneratorOrdinary>(std::move(layerAlgorithm));
}

bool SliceInfoGeneratorOrdinary::generateSingleSliceInfo(const SliceLayerPtr& layer) {
    if (!layer) return false;
    try {
        if (!generateSinglePath(layer)) throw std::logic_error("slice path info generate failed");
        if (!generateSingleImage(layer)) throw std::logic_error("slice image info generate failed");
        return true;
    } catch (const std::exception& error) {
        printLine("generate slice info failed : " + std::to_string(layer->layerIndex) + '\n' + error.what());
        return false;
    }
}

bool SliceInfoGeneratorOrdinary::generateSinglePath(const SliceLayerPtr& layer) {
    if (!algorithm || !layer || !layer->path) return false;
    return !layer->path->empty() || algorithm->generatePath(layer);
}

bool SliceInfoGeneratorOrdinary::generateSingleImage(const SliceLayerPtr& layer) {
    if (!generateSinglePath(layer) || !layer->image) return false;
    return !imageNeedsGenerating(*layer->image) || algorithm->generateImage(layer);
}

bool imageNeedsGenerating(SingleSliceImage& image) { return image.pixelsMissing() || image.rowsMissing(); }

ForEachMap prepareMeshesForSlicing(const SliceModelList& models) {
    ForEachMap map;
    std::vector<ForEachMap::iterator> entries;
    for (TriModelBase* model : models) {
        const auto [entry, isNew] = map.try_emplace(&model->mesh);
        if (isNew) entries.push_back(entry);
    }
    qel::parallelFor(entries.size(), [&](std::size_t i) {
        entries[i]->second = entries[i]->first->newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
    });
    return map;
}
