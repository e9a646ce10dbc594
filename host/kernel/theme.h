#pragma once

#include <QRgb>

class QQmlEngine;

namespace zvkernel {

/// The colours that C++ draws with. They match those of the QML singleton `Constants`.
namespace colors {
constexpr QRgb kWindow = 0x16181d;
constexpr QRgb kPanel = 0x1e2128;
constexpr QRgb kControl = 0x2b2f39;
constexpr QRgb kBorder = 0x343945;
constexpr QRgb kText = 0xe6e8ee;
constexpr QRgb kFaintText = 0x646b7a;
constexpr QRgb kAccent = 0x3d8bfd;
}  // namespace colors

/// Font and palette of the application, which must exist; the palette is for the file dialogs, which are widgets.
void applyTheme();

/// The module `OrvaneDlpUI`, and the icons as "image://icon/NAME/RRGGBB".
void installTheme(QQmlEngine& engine);

}  // namespace zvkernel
