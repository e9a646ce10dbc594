#include "host/scene/arrange.h"

#include "host/scene/model_selector.h"
#include "host/scene/packing.h"
#include "host/scene/space_manager.h"

namespace orbit_kernel {
namespace {

constexpr qreal kNewcomerGap = 3;   // mm
constexpr float kFitShare = 0.95f;  // of the build volume

}  // namespace

QRectF footprintOf(const ModelN& model) {
    const hostmesh::Box box = model.globalSpaceBox();
    return {box.min.toPointF(), box.max.toPointF()};
}

void addToFreeSpots(const std::vector<ModelNPtr>& models) {
    if (models.empty()) return;
    SpaceManager& space = SpaceManager::instance();
    const QVector3D platform = space.printSetup().platformSize;
    std::vector<QRectF> taken;
    for (const ModelN* model : space.models()) taken.push_back(footprintOf(*model));

    QList<ModelN*> added;
    space.edit([&] {
        for (const ModelNPtr& model : models) {
            const QRectF footprint = footprintOf(*model);
            const QPointF spot = findFreeSpot(footprint.size(), taken, {platform.x(), platform.y()}, kNewcomerGap);
            model->translate(QVector3D(spot - footprint.center()));
            model->setObjectName(space.uniqueName(model->objectName()));
            space.addModel(model);
            taken.push_back(footprintOf(*model));
            added << model.get();
        }
    });
    ModelSelector::instance().select(added);
}

ModelNPtr copyOf(const ModelN& model) {
    ModelNPtr copy = ModelN::create(model.modelNData());
    copy->setObjectName(model.objectName());
    copy->setPlacement(model.placement());
    return copy;
}

void moveModels(const QList<ModelN*>& models, const QVector3D& offset) {
    SpaceManager::instance().edit([&] {
        for (ModelN* model : models) model->translate(offset);
    });
}

void centerModels(const QList<ModelN*>& models) {
    moveModels(models, boundsOf(models).center() * QVector3D(-1, -1, 0));
}

void bottomModels(const QList<ModelN*>& models) {
    SpaceManager::instance().edit([&] {
        for (ModelN* model : models) model->translate({0, 0, model->getZLift() - model->globalSpaceBox().min.z()});
    });
}

void turnModels(const QList<ModelN*>& models, const QQuaternion& rotation) {
    SpaceManager::instance().edit([&] {
        for (ModelN* model : models) model->reshapeInPlace(model->placement().turned(rotation));
    });
}

float fittingFactor(const QVector3D& size) {
    const QVector3D share = size / SpaceManager::instance().printSetup().platformSize;
    const float largest = std::max({share.x(), share.y(), share.z()});
    return largest > 0 ? kFitShare / largest : 1;
}

}  // namespace orbit_kernel
