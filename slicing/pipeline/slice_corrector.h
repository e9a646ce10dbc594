#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "slicing/pipeline/slice_layer_list.h"

/// The stage that may change finished layers before they are saved.
class SliceCorrectorAbstract {
public:
    virtual ~SliceCorrectorAbstract() = default;

    virtual void layerParameterCorrector(SliceLayerList& layers) = 0;
    virtual void layerImageCorrector(SliceLayerPtr layer, std::function<bool(SliceLayerPtr)> predicate,
                                     std::vector<std::uint8_t>& image) = 0;
};

/// Leaves everything as it is.
class SliceCorrectorOrdinary : public SliceCorrectorAbstract {
public:
    static std::shared_ptr<SliceCorrectorOrdinary> Create() { return std::make_shared<SliceCorrectorOrdinary>(); }

    void layerParameterCorrector(SliceLayerList&) override {}
    void layerImageCorrector(SliceLayerPtr, std::function<bool(SliceLayerPtr)>, std::vector<std::uint8_t>&) override {}
};
