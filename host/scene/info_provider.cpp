#include "host/scene/info_provider.h"

#include "host/scene/layer_range.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/settings/translator.h"

namespace orbit_kernel {

InfoProvider::InfoProvider() {
    connect(&SpaceManager::instance(), &SpaceManager::sceneChanged, this, &InfoProvider::infoChanged);
    connect(&ModelSelector::instance(), &ModelSelector::selectionChanged, this, &InfoProvider::infoChanged);
    connect(&Translator::instance(), &Translator::languageChanged, this, &InfoProvider::infoChanged);  // "%1 models"
}

QVector3D InfoProvider::size() const {
    const hostmesh::Box box = boundsOf(selectionms());
    return box.valid() ? box.size() : QVector3D(-1, -1, -1);
}

QString InfoProvider::currentPrinter() const { return SpaceManager::instance().printSetup().printerName; }

int InfoProvider::layerHeight() const { return modelns().isEmpty() ? -1 : sceneLayerCount(); }

QString InfoProvider::modelName() const {
    const QList<ModelN*> selected = selectionms();
    if (selected.size() > 1) return tr("%1 models").arg(selected.size());
    return selected.isEmpty() ? QString() : selected.first()->objectName();
}

}  // namespace orbit_kernel
