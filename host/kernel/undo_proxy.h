#pragma once

#include <QObject>

#include "host/kernel/service.h"

class QUndoGroup;
class QUndoStack;

namespace zvkernel {

/// `zvkernel_undo`: undo and redo on whichever stack is the application's at the moment.
class UndoProxy : public QObject, public Service<UndoProxy> {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)

public:
    UndoProxy();

    void setStack(QUndoStack* stack);
    bool canUndo() const;
    bool canRedo() const;
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

signals:
    void changed();

private:
    QUndoGroup* m_stacks;
};

/// Chooses the stack that undo and redo act on. The caller keeps it, and may delete it at any time.
void setUndoStack(QUndoStack* stack);

}  // namespace zvkernel
