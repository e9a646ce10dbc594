#include "host/tools/placement_tools.h"

#include <cmath>

#include "host/scene/arrange.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

QVector3D along(int axis, float length) {
    QVector3D vector;
    vector[axis] = length;
    return vector;
}

QVector3D absolute(const QVector3D& v) { return {std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}; }

}  // namespace

QVector3D MoveTool::position() const {
    const hostmesh::Box box = boundsOf(selectionms());
    return box.valid() ? QVector3D(box.center().x(), box.center().y(), box.min.z()) : QVector3D();
}

void MoveTool::setPosition(int axis, float value) { moveModels(selectionms(), along(axis, value - position()[axis])); }

void MoveTool::center() { centerModels(selectionms()); }

void MoveTool::bottom() { bottomModels(selectionms()); }

QString FlattenTool::hint() const { return tr("Click the face that is to lie on the platform"); }

void FlattenTool::surfaceClicked(const SurfaceHit& hit) {
    SpaceManager::instance().edit([&] {
        // In two turns, because rotationTo() is inexact for directions that are nearly opposite.
        const QQuaternion over = QQuaternion::fromAxisAndAngle(1, 0, 0, hit.normal.z() > 0 ? 180 : 0);
        turnModels({hit.model}, QQuaternion::rotationTo(over.rotatedVector(hit.normal), {0, 0, -1}) * over);
        bottomModels({hit.model});
    });
    ModelSelector::instance().select({hit.model});
    getKernelUI()->switchPickMode();
}

void RotateTool::setAngle(int axis, float degrees) {
    reshapeSelection([&](Placement& placement, const ModelN&) { placement.angles[axis] = degrees; });
}

void RotateTool::turn(int axis, float degrees) {
    turnModels(selectionms(), QQuaternion::fromAxisAndAngle(along(axis, 1), degrees));
}

void RotateTool::reset() {
    reshapeSelection([](Placement& placement, const ModelN&) { placement.angles = {}; });
}

QVector3D ScaleTool::size() const {
    const QList<ModelN*> selected = selectionms();
    return selected.isEmpty() ? QVector3D() : selected.first()->modelNData()->box.size() * percent() / 100;
}

QVector3D ScaleTool::percent() const { return absolute(shownPlacement().scale) * 100; }

void ScaleTool::rescale(Placement& placement, int axis, float factor) const {
    if (!std::isfinite(factor) || factor <= 0) return;  // a flat model cannot be given a thickness
    if (m_uniform) placement.scale *= factor / std::abs(placement.scale[axis]);
    placement.scale[axis] = std::copysign(factor, placement.scale[axis]);
}

void ScaleTool::setSize(int axis, float mm) {
    reshapeSelection([&](Placement& placement, const ModelN& model) {
        rescale(placement, axis, mm / model.modelNData()->box.size()[axis]);
    });
}

void ScaleTool::setPercent(int axis, float percent) {
    reshapeSelection([&](Placement& placement, const ModelN&) { rescale(placement, axis, percent / 100); });
}

void ScaleTool::fit() {
    SpaceManager::instance().edit([] {
        reshapeSelection([](Placement& placement, const ModelN& model) {
            placement.scale *= fittingFactor(model.globalSpaceBox().size());
        });
        centerModels(selectionms());
        bottomModels(selectionms());
    });
}

void ScaleTool::reset() {
    reshapeSelection([](Placement& placement, const ModelN&) { placement.scale /= absolute(placement.scale); });
}

void MirrorTool::mirror(int axis) {
    reshapeSelection([axis](Placement& placement, const ModelN&) { placement = placement.mirrored(axis); });
}

void CloneTool::clone(int count) {
    std::vector<ModelNPtr> copies;
    const QList<ModelN*> originals = selectionms();
    for (const ModelN* model : originals) {
        for (int i = 0; i < count; ++i) copies.push_back(copyOf(*model));
    }
    addToFreeSpots(copies);
    ModelSelector::instance().select(originals);  // so that a second press adds as many again
}

}  // namespace orbit_kernel
