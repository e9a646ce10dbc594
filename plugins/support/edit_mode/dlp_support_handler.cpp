#include "plugins/support/edit_mode/dlp_support_handler.h"

#include <iostream>

#include "host/supports/editable/support_stage.h"
#include "host/view/picking.h"

namespace supportbay {

using namespace orbit_kernel;
using Link = slaWrapper::SupportData2MeshLink;

namespace {

constexpr float kHeadAngle = 89;    // degrees from straight down; a head needs a face within it
constexpr float kAnchorAngle = 90;  // an anchor needs one beyond it
constexpr int kTypeWithoutMesh = 10;

}  // namespace

void DLPSupportHandler::startEdit(const QPoint& point, bool) {
    const ComponentInfo picked = pickComponentInfo(point);
    m_supportData = picked.supportData;
    m_component = picked.component;
    m_faceId = picked.faceId;
    if (m_supportData && m_component) m_edit.startEdit(m_supportData, point, m_faceId);
}

std::optional<QVector3D> DLPSupportHandler::targetOf(SlaUserType type, const QPoint& point,
                                                     const QVector3D& onPlane) const {
    if (type == SlaUserType::Pillar || type == SlaUserType::CrossBridge || type == SlaUserType::Pedestal) {
        return m_edit.stepIsOnPlane() ? std::optional(onPlane) : std::nullopt;
    }
    if (type != SlaUserType::Head && type != SlaUserType::Anchor) return {};

    QVector3D position;
    QVector3D normal;
    if (!checkPickModel(point, &position, &normal) && !checkCollidePosition(point, position, normal)) return {};
    const bool suits =
        type == SlaUserType::Head ? checkSupportNormal(normal, kHeadAngle) : !checkSupportNormal(normal, kAnchorAngle);
    return suits ? std::optional(position) : std::nullopt;
}

void DLPSupportHandler::edit(const QPoint& point) {
    QVector3D delta;
    SlaSupportChunkEntity* entity = nullptr;
    int chunk = -1;
    m_edit.edit(point, delta, entity, chunk);
    if (!entity || !m_supportData || !m_component) return;

    QVector3D from;
    QVector3D onPlane;
    m_edit.getEdit3DscenePos(from, onPlane);
    const std::optional<QVector3D> to = targetOf(entity->type(), point, onPlane);
    if (!to) return;

    std::vector<Link> changed;
    m_supportData->supportWrapper()->editSupportTreeElement(
        {entity->findIdByChunk(chunk), entity->type(), nullptr, Link::kDragStep}, {from, *to}, changed);
    std::vector<SlaUserType> types;
    std::vector<long> ids;
    for (const Link& link : changed) {
        types.push_back(link.type);
        ids.push_back(link.id);
    }

    std::vector<SlaSupportChunkEntity*> matched;
    m_supportData->matchSupportEntity(types, ids, matched, m_chunks);
    m_entities.assign(matched.begin(), matched.end());
    std::vector<SlaSupportChunkEntity*> newEntities;
    updateSupportTreeEntity(types, ids, m_supportData, newEntities);
    entity->updateStates(chunk, kChunkHighlighted);
    m_entities.assign(newEntities.begin(), newEntities.end());
    requestPick();
}

void DLPSupportHandler::endEidt(const QPoint&) {
    if (m_supportData && m_component) m_supportData->regeneratePad(/*endsDrag=*/true);
    m_edit.endEidt();
}

void DLPSupportHandler::updateSupportTreeEntity(const std::vector<SlaUserType>& types, const std::vector<long>& ids,
                                                SupportData* supportData,
                                                std::vector<SlaSupportChunkEntity*>& newEntities) {
    // For each type, the changed elements that have not been found in the tree: from id to place in the lists.
    std::array<std::map<long, std::size_t>, kSlaTypeCount> gone;
    for (std::size_t i = 0; i < std::min(types.size(), ids.size()); ++i) {
        const auto type = static_cast<std::size_t>(types[i]);
        if (ids[i] >= 0 && type < gone.size()) gone[type][ids[i]] = i;
    }

    slaWrapper::LinkGroups groups;
    supportData->getSupportLinks(groups, /*withMeshes=*/true);
    for (std::size_t group = 0; group < gone.size(); ++group) {
        for (const Link& link : groups[group]) {
            if (static_cast<int>(link.type) == kTypeWithoutMesh) continue;
            if (auto* made = supportData->updateDLPSupportBaseMeshes(link.mesh, link.type, link.id)) {
                newEntities.push_back(made);
            }
            gone[group].erase(link.id);
        }
    }

    for (const auto& ofType : gone) {
        for (const auto& [id, place] : ofType) {
            const bool isShown = place < std::min(m_entities.size(), m_chunks.size()) && m_entities[place];
            if (isShown) m_entities[place]->deleteChunk(m_chunks[place]);
        }
    }
    std::cout << "newEntity size===" << newEntities.size() << std::endl;
}

void DLPSupportHandler::buildNewSupportTreeEntity(SupportData* supportData) {
    slaWrapper::LinkGroups groups;
    supportData->getSupportLinks(groups, /*withMeshes=*/true);
    for (const std::vector<Link>& group : groups) {
        if (!group.empty()) supportData->addNewComponents(group);
    }
}

}  // namespace supportbay
