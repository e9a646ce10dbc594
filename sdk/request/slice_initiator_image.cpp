#include "sdk/request/slice_initiator_image.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "foundation/float_compare.h"
#include "model/model_base.h"
#include "sdk/request/sdk_error.h"
#include "slicing/layer/single_slice_info.h"

namespace qel {
namespace {

using ModelKind = TriModelBase::ModelBaseType;

constexpr std::uint8_t kHeightDigits = 3;  // heights are compared to 0.001 mm

bool hasUsableSizes(const SliceSettings& settings) {
    const auto lengths = {settings.layerHeight, settings.maxHeight, settings.platformWidth, settings.platformDepth};
    return settings.pixelWidth > 0 && settings.pixelHeight > 0 &&
           std::ranges::all_of(lengths, [](float length) { return length > 0 && std::isfinite(length); });
}

BoundBox placedBox(const TriModelBase& mesh, const FVector3D& ownerOffset) {
    BoundBox box(mesh.minPnt, mesh.maxPnt, /*ordered=*/true);
    box.translate(mesh.getOffset() + ownerOffset);
    return box;
}

SlicerElement::Kind kindOf(const TriModelBase& mesh) {
    if (mesh.modelType() == ModelKind::Model) return SlicerElement::Model;
    return mesh.modelType() == ModelKind::Support ? SlicerElement::Support : SlicerElement::Raft;
}

std::list<SlicerElement>& listFor(SlicerElement::Kind kind, SingleSliceData& data) {
    if (kind == SlicerElement::Model) return data.models;
    return kind == SlicerElement::Support ? data.supports : data.rafts;
}

void applyGreys(const SliceSettings& settings, SlicerElement& element) {
    element.antiAliasing = settings.antiAliasing != 0;
    element.fillGrey = element.antiAliasing ? settings.greyMax : settings.greyLevel;
    element.edgeGreyMin = settings.greyMin;
    element.edgeGreyMax = settings.greyMax;
    element.blurEnabled = settings.blurSize != 0;
    element.blurSize = settings.blurSize;
}

void applyCompensation(const SliceSettings& settings, SlicerElement& element) {
    element.firstLayers = static_cast<std::int32_t>(settings.bottomLayerCount);
    element.firstLayersExtra = static_cast<std::int32_t>(settings.slicerHeadWord);
    element.firstLayersCompensation = (settings.elementParamA & SliceSettings::kFirstLayersCompensation) != 0;
    element.compensation = (settings.elementParamA & SliceSettings::kCompensation) != 0;
    element.alternateLayerOffset = settings.elementParamB[0];
    element.firstLayersHoleAmount = settings.elementParamB[1];
    element.firstLayersOuterAmount = settings.elementParamB[2];
    element.holeAmount = settings.elementParamB[3];
    element.outerAmount = settings.elementParamC;
}

}  // namespace

void SliceInitiatorImage::platformInfoCreateBySetting() {
    if (!settings) throw sdkError("setting is null");
    platformGeometry = SettingsConversion::Conversion(*settings);
}

void SliceInitiatorImage::generateSliceLayerList(SliceLayerList& layers) {
    platformInfoCreateBySetting();
    const float step = settings->layerHeight;
    if (isSameFloat(step, 0, kHeightDigits) || isSameFloat(settings->maxHeight, 0, kHeightDigits)) {
        throw sdkError("layerHeight or maxHeight is zero");
    }
    if (!hasUsableSizes(*settings)) throw sdkError("heights, platform size and pixel counts must be positive");

    const float limit = std::min(settings->maxHeight, measureModels());
    if (limit + step * 0.5f == limit) throw sdkError("a model lies too high");  // the steps would never get there

    std::vector<SingleSliceInfo*> added;
    for (float z = step * 0.5f; lessOrEqual(z, limit, kHeightDigits); z += step) {
        added.emplace_back(&appendLayer(layers, z, step))->data = SingleSliceData::Create();
    }

    slicedModels.clear();
    for (TriModelBase* model : modelList) listModel(*model, added);
    std::unordered_set<const TriModelBase*> seen;
    slicedModels.remove_if([&](const TriModelBase* mesh) { return !seen.insert(mesh).second; });
}

float SliceInitiatorImage::measureModels() {
    BoundBox all;
    float top = 0;
    for (TriModelBase* model : modelList) {
        measureSupports(*model);
        if (model->mesh.triangleSize() > 0) {
            if (model->size == FVector3D()) model->calculateModelSize();  // loaded without being placed
            const BoundBox box = placedBox(*model, {});
            all.combine(box);
            top = std::max(top, box.max.z);
        }
        if (const ModelSupports* supports = supportsOf(*model)) {
            BoundBox box;
            supports->getBoundBox(box);
            box.translate(model->getOffset());
            all.combine(box);
        }
    }
    modelSize = all.isEmpty() ? FVector3D() : all.size();
    return top;
}

void SliceInitiatorImage::listModel(TriModelBase& model, Layers layers) {
    const Layers ownLayers = listMesh(model, {}, layers);
    const ModelSupports* supports = supportsOf(model);
    if (!supports) return;

    const SlicerElement modelElement = elementFor(model, {});
    supports->forEachElement([&](SupportElement& element) {
        if (!element.isSupTypeCanSave()) return;
        const Layers reached = listMesh(element, model.getOffset(), layers);
        if (element.modelType() != ModelKind::Raft) return;

        // The rasteriser takes its greys from the layer's models, so a raft brings its model along.
        for (SingleSliceInfo* const& layer : reached) {
            const bool hasModel = &layer >= ownLayers.data() && &layer < ownLayers.data() + ownLayers.size();
            if (!hasModel) layer->data->models.push_back(modelElement);
        }
        if (ownLayers.empty() && !reached.empty()) slicedModels.push_back(&model);
    });
}

SliceInitiatorImage::Layers SliceInitiatorImage::listMesh(TriModelBase& mesh, const FVector3D& ownerOffset,
                                                          Layers layers) {
    if (mesh.mesh.triangleSize() == 0) return layers.first(0);

    const BoundBox box = placedBox(mesh, ownerOffset);
    const float half = settings->layerHeight * 0.5f;
    const auto heightOf = [](const SingleSliceInfo* layer) { return layer->parameter->sliceHeight; };
    const auto first = std::ranges::lower_bound(layers, box.min.z - half, {}, heightOf);
    const Layers reached(first, std::ranges::upper_bound(first, layers.end(), box.max.z + half, {}, heightOf));

    const SlicerElement element = elementFor(mesh, ownerOffset);
    for (SingleSliceInfo* layer : reached) listFor(element.kind, *layer->data).push_back(element);
    if (!reached.empty()) slicedModels.push_back(&mesh);
    return reached;
}

SlicerElement SliceInitiatorImage::elementFor(TriModelBase& mesh, const FVector3D& ownerOffset) const {
    SlicerElement element = placedElement(mesh, kindOf(mesh), ownerOffset);
    applyGreys(*settings, element);
    applyCompensation(*settings, element);
    return element;
}

}  // namespace qel
