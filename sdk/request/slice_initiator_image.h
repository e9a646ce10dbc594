#pragma once

#include <memory>
#include <span>

#include "foundation/math/bound_box.h"
#include "sdk/request/slice_settings.h"
#include "slicing/pipeline/slice_initiator.h"

namespace qel {

/// Lays out the layers of a request. Each gets its own lists, with only the meshes that come within half a layer of it.
class SliceInitiatorImage : public SliceInitiatorAbstract, public std::enable_shared_from_this<SliceInitiatorImage> {
public:
    static std::shared_ptr<SliceInitiatorImage> Create() { return std::make_shared<SliceInitiatorImage>(); }

    /// Up to the top of the highest model, or to the maximum height. Throws `std::runtime_error` unless layer height,
    /// maximum height, platform size and pixel counts are positive and finite.
    void generateSliceLayerList(SliceLayerList& layers) override;
    bool corrector(SliceLayerList&) override { return false; }
    SliceModelList getModelList() override { return slicedModels; }

    /// Throws `std::runtime_error` without `settings`.
    void platformInfoCreateBySetting();

    /// The extent of the models and their supports at the last layout, in mm; zero without any.
    FVector3D modelSize;
    std::shared_ptr<SliceSettings> settings;

private:
    /// Layers in ascending order.
    using Layers = std::span<SingleSliceInfo* const>;

    /// Sets `modelSize` and answers the top of the highest model, at least 0.
    float measureModels();
    void listModel(TriModelBase& model, Layers layers);
    /// Answers the layers that got an element.
    Layers listMesh(TriModelBase& mesh, const FVector3D& ownerOffset, Layers layers);
    SlicerElement elementFor(TriModelBase& mesh, const FVector3D& ownerOffset) const;

    SliceModelList slicedModels;
};

}  // namespace qel
