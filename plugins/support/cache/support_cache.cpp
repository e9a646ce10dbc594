#include "plugins/support/cache/support_cache.h"

#include <QRegularExpression>
#include <QVariant>

#include "host/kernel/folders.h"
#include "host/scene/space_manager.h"

namespace supportbay {

using orbit_kernel::ModelN;

namespace {

constexpr char kBaseNameProperty[] = "supportCacheName";
constexpr int kLongestBaseName = 60;  // characters; at three bytes each, the file name still fits

QString heldName(const ModelN* model) { return model->property(kBaseNameProperty).toString(); }

QString safeName(QString name) {
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\p{Cc}])");
    name = name.remove(".stl").remove(".STL").replace(unsafe, "_").left(kLongestBaseName);
    if (!name.isEmpty() && name.at(name.size() - 1).isHighSurrogate()) name.chop(1);
    return name.isEmpty() ? "_" : name;
}

/// Regardless of case, since some file systems disregard it.
bool isTaken(const QString& name, const ModelN* asking) {
    return std::ranges::any_of(orbit_kernel::modelns(), [&](const ModelN* other) {
        return other != asking && heldName(other).compare(name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

QString supportCacheFolder() { return zvkernel::dataFolder() + "/SupportCache"; }

CacheFiles::CacheFiles(const QString& baseName) {
    const QString stem = supportCacheFolder() + '/' + baseName;
    source = stem + "_sourececache.stl";
    points = stem + "_Result.json";
    result = stem + "_ResultModel.stl";
    supports = stem + "_ResultSupport.stl";
}

QString cacheBaseName(ModelN* model) {
    // Undo can bring back a model whose name has been given away meanwhile.
    if (QString held = heldName(model); !held.isEmpty() && !isTaken(held, model)) return held;

    const auto& origin = model->modelNData()->origin;
    const QString wanted = safeName(origin ? origin->name : model->objectName());
    QString name = wanted;
    for (int number = 2; isTaken(name, model); ++number) name = wanted + '_' + QString::number(number);
    setCacheBaseName(model, name);
    return name;
}

void setCacheBaseName(ModelN* model, const QString& baseName) { model->setProperty(kBaseNameProperty, baseName); }

}  // namespace supportbay
