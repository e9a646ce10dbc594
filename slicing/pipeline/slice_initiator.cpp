#include "slicing/pipeline/slice_initiator.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "foundation/float_compare.h"
#include "model/model_base.h"
#include "slicing/layer/single_slice_info.h"

namespace {

using ModelKind = TriModelBase::ModelBaseType;

constexpr double kHeightMargin = 0.01;      // mm above and below an element in which it is still looked at
constexpr unsigned char kHeightDigits = 3;  // heights are compared to 0.001 mm

}  // namespace

const ModelSupports* SliceInitiatorAbstract::supportsOf(const TriModelBase& model) {
    const auto* owner = model.modelType() == ModelKind::Model ? dynamic_cast<const ModelBase*>(&model) : nullptr;
    return owner ? owner->supportGroup.get() : nullptr;
}

void SliceInitiatorAbstract::updatePlatformToSliceLayer(const SliceLayerPtr& layer) const {
    if (layer && platformGeometry) *layer->platform = *platformGeometry;
}

SingleSliceInfo& SliceInitiatorAbstract::appendLayer(SliceLayerList& layers, float z, float thickness) const {
    const SliceLayerPtr& layer = layers.emplace_back(SingleSliceInfo::Create(std::ssize(layers)));
    updatePlatformToSliceLayer(layer);
    layer->parameter->thickness = thickness;
    layer->parameter->factor = 1.0f;
    layer->parameter->sliceHeight = z;
    layer->parameter->topHeight = z + thickness * 0.5f;
    return *layer;
}

SlicerElement SliceInitiatorAbstract::placedElement(TriModelBase& mesh, SlicerElement::Kind kind,
                                                    const FVector3D& ownerOffset) {
    SlicerElement element;
    element.mesh = &mesh.mesh;
    element.model = &mesh;
    element.position = mesh.getOffset() + ownerOffset;
    element.box.set(mesh.minPnt, mesh.maxPnt, /*ordered=*/true);
    element.minZ = static_cast<float>(element.position.z + mesh.minPnt.z - kHeightMargin);
    element.maxZ = static_cast<float>(element.position.z + mesh.maxPnt.z + kHeightMargin);
    element.kind = kind;
    return element;
}

void SliceInitiatorAbstract::measureSupports(TriModelBase& model) {
    if (model.modelType() != ModelKind::Model) {
        model.calculateModelSize();
    } else if (const ModelSupports* supports = supportsOf(model)) {
        supports->forEachElement([](SupportElement& element) { element.calculateModelSize(); });
    }
}

void SliceInitiatorOrdinary::generateSliceLayerList(SliceLayerList& layers) {
    if (!(layerHeight > 0) || qel::isSameFloat(layerHeight, 0.0f, kHeightDigits)) return;

    const auto data = SingleSliceData::Create();
    for (TriModelBase* model : modelList) {
        measureSupports(*model);
        listModel(*model, *data);
    }

    maxHeight = 0;
    slicedModelList.clear();
    std::unordered_set<const TriModelBase*> listed;
    for (const auto* elements : {&data->models, &data->supports, &data->rafts}) {
        for (const SlicerElement& element : *elements) {
            maxHeight = std::max(maxHeight, element.position.z + element.model->maxPnt.z);
            if (listed.insert(element.model).second) slicedModelList.push_back(element.model);
        }
    }
    if (maxHeight + layerHeight * 0.5f == maxHeight)
        throw std::runtime_error("[generateSliceLayerList] a model lies too high");

    for (float z = layerHeight * 0.5f; qel::lessOrEqual(z, maxHeight, kHeightDigits); z += layerHeight) {
        appendLayer(layers, z, layerHeight).data = data;
    }
}

void SliceInitiatorOrdinary::listModel(TriModelBase& model, SingleSliceData& data) {
    const auto listSupport = [&](TriModelBase& mesh, bool isRaftBar, const FVector3D& ownerOffset) -> SlicerElement& {
        if (isRaftBar || mesh.modelType() == ModelKind::Support) {
            return data.supports.emplace_back(placedElement(mesh, SlicerElement::Support, ownerOffset));
        }
        return data.rafts.emplace_back(placedElement(mesh, SlicerElement::Raft, ownerOffset));
    };

    if (model.modelType() != ModelKind::Model) {
        listSupport(model, /*isRaftBar=*/false, {});
        return;
    }
    data.models.push_back(placedElement(model, SlicerElement::Model));

    const ModelSupports* supports = supportsOf(model);
    if (!supports) return;
    BoundBox2D supportBox;
    supports->getBoundBox2D(supportBox);
    supports->forEachElement([&](SupportElement& element) {
        if (!element.isSupTypeCanSave()) return;
        const bool isRaftBar = element.type == SupportType::Raft && element.hasEndPoints();
        listSupport(element, isRaftBar, model.getOffset()).box = supportBox;
    });
}
