#include "plugins/support/edit_mode/dlp_edit.h"

#include <iostream>

#include "host/view/picking.h"

namespace supportbay {

using namespace orbit_kernel;

namespace {

void printType(SlaUserType type) {
    constexpr const char* kNames[] = {"Head",        "Pillar",     "Junction", "Bridge",
                                      "CrossBridge", "DiffBridge", "Pedestal", "Anchor"};
    const int number = static_cast<int>(type);
    if (number >= 1 && number <= std::ssize(kNames)) {
        std::cout << "SlaUserType::" << kNames[number - 1] << std::endl;
    } else {
        std::cout << "SlaUserType unkown type===" << number << std::endl;
    }
}

}  // namespace

void DLPEdit::startEdit(SupportData* supportData, QPoint point, int faceId) {
    if (!supportData) return cache(-1);
    m_supportGroup = supportData;
    m_savePoint = point;
    cache(faceId);
    if (!m_entity) return;

    using Link = slaWrapper::SupportData2MeshLink;
    std::vector<Link> changed;
    supportData->supportWrapper()->editSupportTreeElement(
        {m_entity->findIdByChunk(m_chunk), m_entity->type(), nullptr, Link::kDragStart}, {{}, {}}, changed);
}

void DLPEdit::cache(int faceId) {
    if (!m_supportGroup) return qWarning("DLPEdit no DLPSupportGroup");
    endEidt();
    m_chunk = -1;

    SupportComponent* component = m_supportGroup->faceID2Component(faceId);
    if (!component) return;
    m_entity = component->entity();
    m_chunk = m_entity->findChunkByFaceId(faceId);
    m_entity->updateStates(m_chunk, kChunkHighlighted);
    printType(m_entity->type());
}

void DLPEdit::endEidt() {
    if (m_entity) m_entity->updateStates(m_chunk, kChunkNormal);
    m_entity = nullptr;
}

void DLPEdit::clear() {
    m_entity = nullptr;
    m_supportGroup = nullptr;
    m_chunk = -1;
}

void DLPEdit::process(const QPoint& point) {
    const auto project = [this](const QPoint& pixel, QVector3D& hit) {
        hit = {};
        return viewkit_3d::lineCollidePlane(m_planePoint, {0, 0, 1}, visRay(pixel), hit);
    };
    const bool wasOnPlane = project(m_savePoint, m_prevPos);
    m_onPlane = project(point, m_curPos) && wasOnPlane;
    m_savePoint = point;
}

void DLPEdit::edit(QPoint point, QVector3D& delta, SlaSupportChunkEntity*& entity, int& chunk) {
    process(point);
    delta = m_curPos - m_prevPos;
    entity = m_entity;
    chunk = m_chunk;
}

void DLPEdit::getEdit3DscenePos(QVector3D& previous, QVector3D& current) const {
    previous = m_prevPos;
    current = m_curPos;
}

}  // namespace supportbay
