#pragma once

#include <QObject>

namespace orbit_kernel {

/// `TipTextObject`: the sentence under a tool's name in its tool tip.
class ToolTips : public QObject {
    Q_OBJECT

public:
    /// `tool` is the name of the tool's icon. Empty for a tool whose name says it all.
    Q_INVOKABLE QString tipText(const QString& tool) const;
};

}  // namespace orbit_kernel
