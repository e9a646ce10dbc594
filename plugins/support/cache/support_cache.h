#pragma once

#include <QString>

namespace orbit_kernel {
class ModelN;
}

namespace supportbay {

/// Where models and support points are exchanged with the generator. It may not exist yet.
QString supportCacheFolder();

/// The cache files of one model.
struct CacheFiles {
    explicit CacheFiles(const QString& baseName);

    QString source;
    QString points;
    QString result;
    QString supports;
};

/// What the cache files of a model of the scene are named after: its name (a support model's origin's) without
/// ".stl" and ".STL", made safe for a path, and with a number where another model has taken it. It stays with the
/// model.
QString cacheBaseName(orbit_kernel::ModelN* model);

/// Hands a base name on to the model that takes another's place.
void setCacheBaseName(orbit_kernel::ModelN* model, const QString& baseName);

}  // namespace supportbay
