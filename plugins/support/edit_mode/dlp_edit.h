#pragma once

#include <QPoint>
#include <QPointer>

#include "host/supports/editable/support_data.h"

namespace supportbay {

/// The state of one drag: the grabbed element, and where the pointer was and is on the platform's plane.
class DLPEdit : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Grabs and highlights the element with `faceId`. A null `supportData` only lets go.
    void startEdit(orbit_kernel::SupportData* supportData, QPoint point, int faceId);
    /// Lets go of the grabbed element, and grabs that of `faceId` unless it is negative.
    void cache(int faceId);
    void endEidt();
    void clear();

    /// Projects the last point and this one onto the plane.
    void process(const QPoint& point);
    /// One step: `process`, then the movement on the plane and the grabbed element, which may be null.
    void edit(QPoint point, QVector3D& delta, orbit_kernel::SlaSupportChunkEntity*& entity, int& chunk);
    void getEdit3DscenePos(QVector3D& previous, QVector3D& current) const;
    /// False when a ray of the last step missed the plane: its positions then mean nothing.
    bool stepIsOnPlane() const { return m_onPlane; }

    void setSupportGroup(orbit_kernel::SupportData* supportData) { m_supportGroup = supportData; }
    void setSavePoint(const QPoint& point) { m_savePoint = point; }

private:
    QPoint m_savePoint;
    QVector3D m_planePoint;
    QVector3D m_prevPos;
    QVector3D m_curPos;
    bool m_onPlane = false;
    QPointer<orbit_kernel::SlaSupportChunkEntity> m_entity;
    QPointer<orbit_kernel::SupportData> m_supportGroup;
    int m_chunk = -1;
};

}  // namespace supportbay
