#pragma once

#include "slicing/contour/for_each_map.h"
#include "slicing/pipeline/slice_layer_list.h"

class SingleSliceImage;
class SliceAlgorithmInterfaceAbstract;

/// The stage that produces whatever one layer lacks. It keeps no state between calls, so many threads may use it at
/// once, each on its own layer.
class SliceInfoGeneratorAbstract {
public:
    explicit SliceInfoGeneratorAbstract(std::shared_ptr<SliceAlgorithmInterfaceAbstract> layerAlgorithm)
        : algorithm(std::move(layerAlgorithm)) {}
    virtual ~SliceInfoGeneratorAbstract() = default;

    /// Contours and image.
    virtual bool generateSingleSliceInfo(const SliceLayerPtr& layer) = 0;
    virtual bool generateSinglePath(const SliceLayerPtr& layer) = 0;
    virtual bool generateSingleImage(const SliceLayerPtr& layer) = 0;

    /// Hands the run's prepared meshes to the algorithm. No layer may be under way.
    void setForeachPtrMap(ForEachMap map);

    std::shared_ptr<SliceAlgorithmInterfaceAbstract> algorithm;
};

class SliceInfoGeneratorOrdinary : public SliceInfoGeneratorAbstract {
public:
    using SliceInfoGeneratorAbstract::SliceInfoGeneratorAbstract;
    static std::shared_ptr<SliceInfoGeneratorOrdinary> Create(
        std::shared_ptr<SliceAlgorithmInterfaceAbstract> layerAlgorithm);

    /// Prints a failure or a `std::exception` and gives false; other exceptions pass on.
    bool generateSingleSliceInfo(const SliceLayerPtr& layer) override;
    /// Cuts the layer unless it has contours.
    bool generateSinglePath(const SliceLayerPtr& layer) override;
    /// Cuts it if need be, then draws it. Exceptions pass on.
    bool generateSingleImage(const SliceLayerPtr& layer) override;
};

/// Whether pixels or row runs are missing. Drawing makes no row runs, so every fetch draws the layer again.
bool imageNeedsGenerating(SingleSliceImage& image);

/// Builds the height buckets of the models' meshes, each once, on the free threads of the shared pool.
ForEachMap prepareMeshesForSlicing(const SliceModelList& models);
