#include "host/supports/support_models.h"

#include "host/mesh/library_mesh.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"

namespace orbit_kernel {
namespace {

/// Applies `outer` to `origin` on top of its own placement.
void placeLike(ModelN& origin, const Placement& outer) {
    const Placement unchanged;
    if (outer.scale != unchanged.scale) {
        if (origin.placement().angles != unchanged.angles) {
            // Scaling a turned model shears it, which no placement can express.
            const auto turned = std::make_shared<hostmesh::TriMesh>(origin.placedMesh().baked());
            origin.setBakedData(
                zvkernel::createModelNData({turned, origin.modelNData()->fileName, origin.objectName()}));
        }
        origin.setPlacement({origin.localPosition(), {}, origin.placement().scale * outer.scale});
    }
    if (outer.angles != unchanged.angles) {
        const QMatrix4x4 rotation = Placement{{}, outer.angles}.linearPart();
        origin.setPlacement(
            origin.placement().turned(QQuaternion::fromRotationMatrix(rotation.toGenericMatrix<3, 3>())));
    }
    origin.setLocalPosition(outer.matrix() * origin.localPosition());
}

}  // namespace

bool isSupportModel(const ModelN& model) { return model.modelNData() && model.modelNData()->origin; }

QList<ModelN*> supportModelsOf(const QList<ModelN*>& models) {
    QList<ModelN*> found;
    for (ModelN* model : models) {
        if (isSupportModel(*model)) found << model;
    }
    return found;
}

ModelNPtr fetchOriginModel(ModelN* model) {
    if (!isSupportModel(*model)) return model->shared_from_this();

    const auto& stored = *model->modelNData()->origin;
    ModelNPtr origin = ModelN::create(stored.data);
    origin->setObjectName(stored.name);
    origin->setPlacement(stored.placement);

    // A support model's mesh has the x/y centre of its origin's box at 0.
    origin->translate(-origin->globalSpaceBox().center() * QVector3D(1, 1, 0));
    placeLike(*origin, model->placement());
    origin->translate({0, 0, -origin->globalSpaceBox().min.z()});
    return origin;
}

void replaceModel(ModelN* model, const ModelNPtr& successor) {
    const ModelNPtr leaving = model->shared_from_this();
    QList<ModelN*> selection = selectionms();
    std::ranges::replace(selection, model, successor.get());
    successor->setVisible(model->isVisible());
    successor->setTransparent(model->isTransparent());

    SpaceManager& space = SpaceManager::instance();
    SceneState state = space.state();
    for (SceneState::Entry& entry : state.entries) {
        if (entry.model == leaving) entry = {successor, successor->modelNData(), successor->placement()};
    }
    space.edit([&] { space.restore(state); });
    ModelSelector::instance().select(selection);
    leaving->setLowerZPosition(0);  // undo may bring it back outside support mode
}

QList<ModelN*> deleteSupportModels(const QList<ModelN*>& models) {
    const QList<ModelN*> results = supportModelsOf(models);
    if (results.isEmpty()) return {};

    QList<ModelN*> origins;
    SpaceManager::instance().edit([&] {
        for (ModelN* result : results) {
            const ModelNPtr origin = fetchOriginModel(result);
            replaceModel(result, origin);
            origins << origin.get();
        }
    });
    return origins;
}

void setLowerZ(const QList<ModelN*>& models, float z) {
    constexpr float kOnPlatform = 1e-4f;  // mm; closer than this is rounding

    SpaceManager::instance().edit([&] {
        for (ModelN* model : models) {
            if (isSupportModel(*model)) continue;
            const float bottom = model->globalSpaceBox().min.z() - model->getZLift();
            if (std::abs(bottom) > kOnPlatform) model->translate({0, 0, -bottom});
            model->setLowerZPosition(z);
        }
    });
}

bool saveStl(const QString& path, const PlacedMesh& model) { return hostmesh::writeStl(path, model.baked()); }

void dirtySliceState() { emit SpaceManager::instance().sceneChanged(); }

}  // namespace orbit_kernel
