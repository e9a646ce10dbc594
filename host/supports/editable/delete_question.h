#pragma once

#include <QObject>

namespace viewkit_3d {
class SceneOperateMode;
}

namespace orbit_kernel {

/// Asks whether to delete the supports that are chosen in `mode`, if it is deleting and has any. The answer goes to
/// `accept` or `cancel` of `receiver`. `mode` may be null.
void askToDeleteChosenSupports(const viewkit_3d::SceneOperateMode* mode, QObject* receiver);

/// "Command.SupportFlow": what the Delete key does in support mode.
class DeleteQuestion : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void shortCutDeleteSupport();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();
};

}  // namespace orbit_kernel
