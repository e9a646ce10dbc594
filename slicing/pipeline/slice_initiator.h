#pragma once

#include <string>

#include "slicing/layer/slicer_element.h"
#include "slicing/pipeline/slice_layer_list.h"
#include "slicing/platform_geometry.h"

class ModelSupports;
struct SingleSliceData;

/// The stage that lays out a run's layers and says what is cut in each.
class SliceInitiatorAbstract {
public:
    virtual ~SliceInitiatorAbstract() = default;

    virtual std::shared_ptr<void> getAuxInfo(const std::string& /*key*/) { return nullptr; }
    /// Appends the run's layers.
    virtual void generateSliceLayerList(SliceLayerList& layers) = 0;
    /// A last word on the sliced layers; true when it changed the list.
    virtual bool corrector(SliceLayerList& layers) = 0;
    /// Every mesh that the layers refer to.
    virtual SliceModelList getModelList() { return modelList; }

    /// Gives the layer its own copy of `platformGeometry`.
    void updatePlatformToSliceLayer(const SliceLayerPtr& layer) const;

    std::shared_ptr<PlatformGeometry> platformGeometry;
    SliceModelList modelList;

protected:
    /// Appends a layer on this platform that is cut at `z`, its middle. It has no elements yet.
    SingleSliceInfo& appendLayer(SliceLayerList& layers, float z, float thickness) const;

    /// An element for `mesh` as last measured, moved by its own offset and `ownerOffset`, with default settings.
    static SlicerElement placedElement(TriModelBase& mesh, SlicerElement::Kind kind, const FVector3D& ownerOffset = {});
    /// Null for a model without supports, and for a mesh that is itself a support or raft.
    static const ModelSupports* supportsOf(const TriModelBase& model);
    /// Measures a support or raft, or the supports of a model. A model's own bounds are taken as they are.
    static void measureSupports(TriModelBase& model);
};

/// Layers of one thickness up to the highest point of anything listed, all sharing one element record.
class SliceInitiatorOrdinary : public SliceInitiatorAbstract,
                               public std::enable_shared_from_this<SliceInitiatorOrdinary> {
public:
    static std::shared_ptr<SliceInitiatorOrdinary> Create() { return std::make_shared<SliceInitiatorOrdinary>(); }

    /// Makes no layers unless `layerHeight` is at least 0.001. Throws `std::runtime_error` when something lies so high
    /// that steps of `layerHeight` never reach it.
    void generateSliceLayerList(SliceLayerList& layers) override;
    bool corrector(SliceLayerList&) override { return false; }
    SliceModelList getModelList() override { return slicedModelList; }

    float layerHeight = 10.0f;  ///< mm
    float maxHeight = 1.0f;     ///< mm; the top that the last layer list was made for

private:
    void listModel(TriModelBase& model, SingleSliceData& data);

    SliceModelList slicedModelList;
};
