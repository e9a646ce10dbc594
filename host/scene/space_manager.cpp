#include "host/scene/space_manager.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <algorithm>
#include <numeric>
#include <utility>

#include "host/scene/model_selector.h"

namespace orbit_kernel {
namespace {

constexpr float kPlatformTolerance = 0.005f;  // mm; a model may stick out this far by rounding
constexpr int kUndoSteps = 100;

class SceneEdit : public QUndoCommand {
public:
    SceneEdit(SceneState before, SceneState after) : m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override { SpaceManager::instance().restore(m_before); }

    void redo() override {
        // The stack calls this on push too, when the change has been made already.
        if (std::exchange(m_pushed, true)) SpaceManager::instance().restore(m_after);
    }

private:
    SceneState m_before;
    SceneState m_after;
    bool m_pushed = false;
};

}  // namespace

SpaceManager::SpaceManager() : m_undoStack(new QUndoStack(this)) { m_undoStack->setUndoLimit(kUndoSteps); }

SpaceManager::~SpaceManager() = default;

void SpaceManager::setPrintSetup(const PrintSetup& setup) {
    if (std::exchange(m_setup, setup) == setup) return;
    emit printSetupChanged();
    emit sceneChanged();
}

hostmesh::Box SpaceManager::platformBox() const {
    return {m_setup.platformSize * QVector3D(-0.5f, -0.5f, 0), m_setup.platformSize * QVector3D(0.5f, 0.5f, 1)};
}

bool SpaceManager::isInside(const hostmesh::Box& box) const {
    const hostmesh::Box platform = platformBox();
    for (int axis = 0; axis < 3; ++axis) {
        if (box.min[axis] < platform.min[axis] - kPlatformTolerance) return false;
        if (box.max[axis] > platform.max[axis] + kPlatformTolerance) return false;
    }
    return box.valid();
}

QList<ModelN*> SpaceManager::models() const {
    QList<ModelN*> list;
    for (const ModelNPtr& model : m_models) list << model.get();
    return list;
}

int SpaceManager::inModelNumber() const {
    return static_cast<int>(
        std::ranges::count_if(m_models, [this](const ModelNPtr& model) { return isInside(*model); }));
}

QString SpaceManager::uniqueName(const QString& wanted) const {
    static const QRegularExpression parts(R"(^(.*?)(?: \(\d+\))?(\.\w+)?$)",
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = parts.match(wanted);

    QString name = wanted;
    const auto hasName = [&name](const ModelNPtr& model) { return model->objectName() == name; };
    for (int number = 2; std::ranges::any_of(m_models, hasName); ++number) {
        name = match.captured(1) + " (" + QString::number(number) + ')' + match.captured(2);
    }
    return name;
}

void SpaceManager::edit(const std::function<void()>& change) {
    if (m_editing) return change();
    const SceneState before = state();
    editUnrecorded(change);
    record(before);
}

void SpaceManager::editUnrecorded(const std::function<void()>& change) {
    if (m_editing) return change();
    const std::vector<ModelNPtr> before = m_models;
    {
        const QScopedValueRollback editing(m_editing, true);
        change();
    }
    if (m_models != before) emit modelsChanged();
    if (m_models.size() != before.size()) emit modelNumberChanged();
    emit sceneChanged();
}

SceneState SpaceManager::state() const {
    SceneState now;
    for (const ModelNPtr& model : m_models) now.entries.push_back({model, model->modelNData(), model->placement()});
    return now;
}

void SpaceManager::record(const SceneState& before) {
    SceneState after = state();
    if (after != before) m_undoStack->push(new SceneEdit(before, std::move(after)));
}

void SpaceManager::restore(const SceneState& state) {
    editUnrecorded([&] {
        for (ModelN* model : models()) removeModel(model);
        for (const auto& [model, data, placement] : state.entries) {
            model->setModelNData(data);
            model->setPlacement(placement);
            addModel(model);
        }
    });
}

void SpaceManager::addModel(ModelNPtr model, std::ptrdiff_t place) {
    Q_ASSERT(m_editing);
    connect(model.get(), &ModelN::geometryChanged, this, &SpaceManager::noteGeometryChange);
    connect(model.get(), &ModelN::lookChanged, this, &SpaceManager::lookChanged);
    const bool within = place >= 0 && place <= std::ssize(m_models);
    m_models.insert(within ? m_models.begin() + place : m_models.end(), std::move(model));
}

void SpaceManager::removeModel(ModelN* model) {
    Q_ASSERT(m_editing);
    model->disconnect(this);
    std::erase_if(m_models, [model](const ModelNPtr& held) { return held.get() == model; });
}

void SpaceManager::noteGeometryChange() {
    if (!m_editing) emit sceneChanged();
}

void SpaceManager::reset() {
    restore({});
    m_undoStack->clear();
}

void SpaceManager::deleteSelections() { batchModels(selectionms(), {}, /*reversible=*/true); }

void SpaceManager::deleteAll() { batchModels(models(), {}, /*reversible=*/true); }

void SpaceManager::hideSelects() {
    setModelsVisible(selectionms(), false);
    ModelSelector::instance().selectNone();
}

void SpaceManager::hideUnselects() { hideVisibleUnselect(); }

void SpaceManager::showAll() { setModelsVisible(models(), true); }

QList<ModelN*> modelns() { return SpaceManager::instance().models(); }

void batchModels(const QList<ModelN*>& removed, const QList<ModelN*>& added, bool reversible) {
    SpaceManager& space = SpaceManager::instance();
    const auto change = [&] {
        // Where models are swapped one for one, as by a tool that remakes them, each new one keeps its place.
        std::vector<std::ptrdiff_t> places(added.size(), -1);
        if (removed.size() == added.size()) {
            const QList<ModelN*> before = space.models();
            std::ranges::transform(removed, places.begin(), [&](ModelN* model) { return before.indexOf(model); });
        }
        for (ModelN* model : removed) space.removeModel(model);
        // Lowest place first, so that each lands where its model was.
        std::vector<std::size_t> order(places.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return places[i]; });
        for (const std::size_t i : order) {
            ModelN* const model = added[static_cast<int>(i)];
            const ModelNPtr owned = model->weak_from_this().lock();
            space.addModel(owned ? owned : ModelNPtr(model), places[i]);
        }
    };
    reversible ? space.edit(change) : space.editUnrecorded(change);
    if (!added.isEmpty()) ModelSelector::instance().select(added);
}

void setModelVisible(ModelN* model, bool visible) { model->setVisible(visible); }

void setModelsVisible(const QList<ModelN*>& models, bool visible) {
    for (ModelN* model : models) model->setVisible(visible);
}

QList<ModelN*> hideVisibleUnselect() {
    QList<ModelN*> hidden;
    for (ModelN* model : modelns()) {
        if (model->isVisible() && !model->selected()) hidden << model;
    }
    setModelsVisible(hidden, false);
    return hidden;
}

}  // namespace orbit_kernel
