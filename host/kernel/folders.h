#pragma once

#include <QString>

namespace zvkernel {

/// The user's writable folder of this application. It may not exist yet.
QString dataFolder();
QString logFolder();

/// The files shipped with the program. It may be read-only.
QString resourcesFolder();
QString pluginFolder();

}  // namespace zvkernel

/// Creates `folder` with all missing parents. True when it exists afterwards.
bool mkMutiDir(const QString& folder);
