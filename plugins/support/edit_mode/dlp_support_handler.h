#pragma once

#include "plugins/support/edit_mode/dlp_edit.h"

namespace supportbay {

/// Drags one element of an editable support. Heads and anchors follow the model's surface; pillars, cross bridges
/// and pedestals follow the pointer on the platform. A step that is not possible leaves the element where it is.
class DLPSupportHandler : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Grabs the element under `point`, if there is one.
    void startEdit(const QPoint& point, bool = false);
    void edit(const QPoint& point);
    void endEidt(const QPoint& point);

    /// Shows the tree after a step. `types` and `ids` name the elements that it changed, in the order in which they
    /// were last matched; `newEntities` gets the entities that had to be made.
    void updateSupportTreeEntity(const std::vector<orbit_kernel::SlaUserType>& types, const std::vector<long>& ids,
                                 orbit_kernel::SupportData* supportData,
                                 std::vector<orbit_kernel::SlaSupportChunkEntity*>& newEntities);
    void buildNewSupportTreeEntity(orbit_kernel::SupportData* supportData);

private:
    /// Where an element of `type` goes with the pointer at `point`; `onPlane` is the pointer's place on the platform.
    std::optional<QVector3D> targetOf(orbit_kernel::SlaUserType type, const QPoint& point,
                                      const QVector3D& onPlane) const;

    std::vector<QPointer<orbit_kernel::SlaSupportChunkEntity>> m_entities;
    std::vector<int> m_chunks;
    QPointer<orbit_kernel::SupportData> m_supportData;
    const orbit_kernel::SupportComponent* m_component = nullptr;  ///< only tells that something was grabbed
    int m_faceId = 0;
    DLPEdit m_edit;
};

}  // namespace supportbay
