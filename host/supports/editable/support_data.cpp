#include "host/supports/editable/support_data.h"

#include <QPointer>
#include <QUndoStack>

#include "host/scene/model_n.h"
#include "host/supports/editable/support_stage.h"
#include "host/supports/tree/support_pad.h"

namespace orbit_kernel {
namespace {

using slaWrapper::SupportTree;

long firstIdOfRun(long id) { return id - id % SlaSupportChunkEntity::kChunks; }

}  // namespace

class SupportData::Command : public QUndoCommand {
public:
    Command(SupportData* data, Step before, Step after)
        : m_data(data), m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override {
        if (m_data) m_data->restore(m_before);
    }

    void redo() override {
        // The stack calls this on push too, when the change has been made already.
        if (std::exchange(m_pushed, true) && m_data) m_data->restore(m_after);
    }

private:
    QPointer<SupportData> m_data;
    Step m_before;
    Step m_after;
    bool m_pushed = false;
};

SupportData::SupportData(ModelN& model) : QObject(&model), m_history{std::make_shared<SupportTree>()} {
    connect(&model, &ModelN::geometryChanged, this, &SupportData::followModel);
}

ModelN* SupportData::model() const { return qobject_cast<ModelN*>(parent()); }

void SupportData::followModel() {
    m_wrapper.setSubject({model()->modelNData(), model()->globalMatrix()});
    if (!m_components.empty()) showTree();
}

void SupportData::addSupport(const slaWrapper::Contact& contact, const slaWrapper::SLA_Support_Params& params) {
    addNewComponents(m_wrapper.addSupport(contact, params)->elements);
}

template <class Visit>
void SupportData::forEachChunkOf(long id, const Visit& visit) {
    for (int type = 0; type < kSlaTypeCount; ++type) {
        if (SupportComponent* component = componentOf(static_cast<SlaUserType>(type), id)) {
            visit(*component->entity(), component->entity()->findChunkById(id));
        }
    }
}

void SupportData::removeSupportsFromFaceIDs(const std::vector<int>& faceIds, bool withPad) {
    std::vector<long> ids;
    for (const int faceId : faceIds) {
        ids.push_back(supportIdOf(faceId));
        forEachChunkOf(ids.back(), [](SlaSupportChunkEntity& entity, int chunk) { entity.deleteChunk(chunk); });
    }
    m_wrapper.removeSupports(std::move(ids));
    if (withPad) regeneratePad();
    requestPick();
}

void SupportData::clear() {
    m_wrapper.releaseSupportTreeData();
    m_components.clear();
    m_history = {std::make_shared<SupportTree>()};
    m_step = 0;
    m_stepIsOpen = false;
    regeneratePad();
    emit supportsReplaced();
}

void SupportData::record(QUndoStack* stack) {
    m_history.resize(++m_step);
    m_history.push_back(std::make_shared<SupportTree>(m_wrapper.tree()));
    m_stepIsOpen = true;
    if (stack) stack->push(new Command(this, m_history[m_step - 1], m_history[m_step]));
    regeneratePad();
}

void SupportData::undo() {
    if (m_step > 0) restore(m_history[m_step - 1]);
}

void SupportData::redo() {
    if (m_step + 1 < m_history.size()) restore(m_history[m_step + 1]);
}

void SupportData::restore(const Step& step) {
    if (!std::ranges::count(m_history, step)) m_history = {step};  // a stack can reach back past `clear`
    m_step = static_cast<std::size_t>(std::ranges::find(m_history, step) - m_history.begin());
    m_stepIsOpen = false;
    m_wrapper.setTree(*step);
    showTree();
    emit supportsReplaced();
}

void SupportData::setUsePad(bool use) {
    if (std::exchange(m_usePad, use) != use) regeneratePad();
}

void SupportData::regeneratePad(bool endsDrag) {
    const SupportTree tree = m_wrapper.tree();
    if (endsDrag && m_stepIsOpen) *m_history[m_step] = tree;
    // A model that has just come back from a result has had no parameters yet, but its supports have.
    const bool hasPad = m_usePad && !tree.supports.empty() && tree.supports.back()->params.usePad;
    m_pad = hasPad ? slaWrapper::buildPad(tree, tree.supports.back()->params.padCfg) : nullptr;
    requestPick();
}

void SupportData::setFaceBase(int base) {
    m_faceBase = base;
    requestPick();
}

int SupportData::faceIdOf(long id, SlaUserType type) const {
    return static_cast<int>(m_faceBase + id * kSlaTypeCount + static_cast<int>(type));
}

long SupportData::supportIdOf(int faceId) const {
    return faceId > m_faceBase ? (faceId - m_faceBase) / kSlaTypeCount : -1;
}

SupportComponent* SupportData::componentOf(SlaUserType type, long id) {
    const auto found = m_components.find({firstIdOfRun(id), type});
    return found != m_components.end() && found->second.entity()->findChunkById(id) >= 0 ? &found->second : nullptr;
}

SupportComponent* SupportData::faceID2Component(int faceId) {
    if (faceId <= m_faceBase) return nullptr;
    return componentOf(static_cast<SlaUserType>((faceId - m_faceBase) % kSlaTypeCount), supportIdOf(faceId));
}

std::vector<SlaSupportChunkEntity*> SupportData::entities() {
    std::vector<SlaSupportChunkEntity*> all;
    all.reserve(m_components.size());
    for (auto& [key, component] : m_components) all.push_back(component.entity());
    return all;
}

void SupportData::updateHoverStateOnRelativeEntities(const std::vector<int>& faceIds, int state) {
    for (const int faceId : faceIds) {
        forEachChunkOf(supportIdOf(faceId),
                       [state](SlaSupportChunkEntity& entity, int chunk) { entity.updateStates(chunk, state); });
    }
    updateRenderModel(model());
}

void SupportData::getSupportLinks(slaWrapper::LinkGroups& groups, bool withMeshes) const {
    groups.assign(kSlaTypeCount, {});
    for (const auto& support : m_wrapper.tree().supports) {
        for (const auto& [id, type, mesh, phase] : support->elements) {
            groups[static_cast<std::size_t>(type)].push_back({id, type, withMeshes ? mesh : nullptr});
        }
    }
}

void SupportData::matchSupportEntity(const std::vector<SlaUserType>& types, const std::vector<long>& ids,
                                     std::vector<SlaSupportChunkEntity*>& entities, std::vector<int>& chunks) {
    entities.clear();
    chunks.clear();
    for (std::size_t i = 0; i < std::min(types.size(), ids.size()); ++i) {
        SupportComponent* component = componentOf(types[i], ids[i]);
        entities.push_back(component ? component->entity() : nullptr);
        chunks.push_back(component ? component->entity()->findChunkById(ids[i]) : -1);
    }
}

SlaSupportChunkEntity* SupportData::updateDLPSupportBaseMeshes(const slaWrapper::ElementShapePtr& mesh,
                                                               SlaUserType type, long id) {
    const auto [entry, isNew] = m_components.try_emplace({firstIdOfRun(id), type}, *this, type, firstIdOfRun(id));
    entry->second.entity()->setShape(id, mesh);
    forgetPicks();
    return isNew ? entry->second.entity() : nullptr;
}

void SupportData::addNewComponents(const std::vector<slaWrapper::SupportData2MeshLink>& links) {
    for (const auto& link : links) updateDLPSupportBaseMeshes(link.mesh, link.type, link.id);
}

void SupportData::rebuildSupportsVisual(bool usePad, bool record) {
    m_usePad = usePad;
    showTree();
    if (record) this->record(nullptr);
    emit supportsReplaced();
}

void SupportData::showTree() {
    std::unordered_set<const slaWrapper::ElementShape*> current;
    for (const auto& support : m_wrapper.tree().supports) {
        addNewComponents(support->elements);
        for (const auto& element : support->elements) current.insert(element.mesh.get());
    }
    for (SlaSupportChunkEntity* entity : entities()) {
        for (int chunk = 0; chunk < SlaSupportChunkEntity::kChunks; ++chunk) {
            if (!current.contains(entity->chunks()[chunk].shape.get())) entity->deleteChunk(chunk);
        }
    }
    regeneratePad();
}

void batchModelSupport(ModelN* model, QUndoStack* stack) { model->supportData()->record(stack); }

}  // namespace orbit_kernel
