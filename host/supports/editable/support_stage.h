#pragma once

#include "host/kernel/service.h"
#include "host/scene/model_n.h"
#include "host/supports/editable/support_id_buffer.h"

namespace orbit_kernel {

class SupportComponent;

/// Editable supports are shown and can be picked only while the stage is on.
class SupportStage : public QObject, public zvkernel::Service<SupportStage> {
public:
    SupportStage();

    bool isOn() const { return m_on; }
    void setOn(bool on);

    SupportPick pick(const QPoint& point);
    /// The next pick looks at the scene anew.
    void forgetPicks() { m_stale = true; }

private:
    bool m_on = false;
    bool m_stale = true;
    SupportIdBuffer m_ids;
};

void updateSupportStage(bool on);

/// Marks the view and what can be picked in it as out of date. Cheap: the work waits until it is needed.
void requestPick();
/// Only the second of those.
void forgetPicks();

/// The support set that shows at `point`. A miss answers null and leaves `faceId`, which may be null, as it is.
SupportData* pickSupportData(const QPoint& point, int* faceId);

struct ComponentInfo {
    SupportData* supportData = nullptr;
    SupportComponent* component = nullptr;
    int faceId = 0;
};
ComponentInfo pickComponentInfo(const QPoint& point);

/// Like `checkPickModel`, but also on what the layer slider cuts away.
bool checkCollidePosition(const QPoint& point, QVector3D& position, QVector3D& normal);

/// Whether `normal` is within `degrees` of straight down.
bool checkSupportNormal(const QVector3D& normal, float degrees);

// The view works out each model's look, and whether it is inside the build volume, whenever it draws. So these three
// all come to asking for a new picture.
void checkModelRange();
void updateRenderModel(ModelN* model);
void updateRenderModels(const QList<ModelN*>& models);

void onModelSceneChanged();

}  // namespace orbit_kernel
