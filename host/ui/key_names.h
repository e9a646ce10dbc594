#pragma once

#include <QObject>

namespace orbit_kernel {

/// `KeyNames`: shortcuts as the user reads them, with the key names of the language installed.
class KeyNames : public QObject {
    Q_OBJECT

public:
    /// `keys` is in Qt's portable form, such as "Ctrl+Shift+S"; alternatives are separated by "/", as in "Home/5".
    /// `spaced` puts room around the joining signs, as in "Strg + S". A text that names no key comes back as it is.
    Q_INVOKABLE QString shown(const QString& keys, bool spaced = false) const;
};

}  // namespace orbit_kernel
