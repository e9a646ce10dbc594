#pragma once

#include <QSettings>

#include "tests/kit/temp_folder.h"

namespace kit {

/// Gives the process an empty home folder, as of a user who has never run the application.
class FreshUser {
public:
    FreshUser() {
        qputenv("HOME", home.path().c_str());
        qputenv("XDG_RUNTIME_DIR", home.path().c_str());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, (home / name).c_str());
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("LANGUAGE");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qgetenv("XDG_CONFIG_HOME"));
    }

    /// The path of a file in the home folder.
    QString operator/(const QString& name) const { return QString::fromStdString(home.path()) + '/' + name; }

private:
    TempFolder home;
};

}  // namespace kit
