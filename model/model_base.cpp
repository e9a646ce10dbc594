#include "model/model_base.h"

#include <ranges>
#include <utility>

#include "model/display/detect_suspend_model.h"
#include "model/display/preview_cut_model.h"
#include "model/model_help_info.h"

namespace {

/// Appends vertices and faces as they are, without welding.
void appendBlock(const VertexElement& source, VertexElement& target) {
    const auto base = static_cast<VertexElement::vIndex_t>(target.vertices.size());
    for (const VertexElement::vIndex_t word : source.indices) {
        const auto status = word & ~VertexElement::kPositionMask;
        target.indices.push_back(status | VertexElement::positionOf(word + base));
    }
    target.vertices.insert(target.vertices.end(), source.vertices.begin(), source.vertices.end());
}

}  // namespace

ModelBase::ModelBase(std::string initialName, ModelBaseType modelKind)
    : TriModelBase(std::move(initialName), modelKind),
      previewCutModel(std::make_shared<PreviewCutModel>(this)),
      helpInfo(std::make_shared<ModelHelpInfo>(this)) {}

ModelBase::~ModelBase() {
    leaveRegistry();
    RWMutex::WriteMutex lock(modelMutex);
    supportGroup.reset();
    cleardetectSupspendModel();
}

void ModelBase::setReBindVboAppending(bool rebind) {
    TriModelBase::setReBindVboAppending(rebind);
    modelChanged = true;
}

void ModelBase::allSupport2Model(ModelBase* target, bool erase) {
    if (!target) return;
    target->mesh.getCurrentElement();
    if (!supportGroup) return;

    const std::vector<SupportElement*> elements = supportGroup->liveElements();
    std::vector<SupportElement*> copied;
    for (SupportElement* element : std::views::reverse(elements)) {
        if (!element->isSupTypeCanSave() || element->mesh.size() == 0) continue;
        for (const auto& block : element->mesh.elements()) appendBlock(*block, *target->mesh.getCurrentElement());
        copied.push_back(element);
    }
    if (erase && !copied.empty()) supportGroup->eraseElements(copied);
}
