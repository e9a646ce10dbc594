#include "host/kernel/undo_proxy.h"

#include <QUndoGroup>

namespace zvkernel {

UndoProxy::UndoProxy() : m_stacks(new QUndoGroup(this)) {
    connect(m_stacks, &QUndoGroup::canUndoChanged, this, &UndoProxy::changed);
    connect(m_stacks, &QUndoGroup::canRedoChanged, this, &UndoProxy::changed);
}

void UndoProxy::setStack(QUndoStack* stack) {
    if (stack) m_stacks->addStack(stack);
    m_stacks->setActiveStack(stack);
}

bool UndoProxy::canUndo() const { return m_stacks->canUndo(); }

bool UndoProxy::canRedo() const { return m_stacks->canRedo(); }

void UndoProxy::undo() { m_stacks->undo(); }

void UndoProxy::redo() { m_stacks->redo(); }

void setUndoStack(QUndoStack* stack) { UndoProxy::instance().setStack(stack); }

}  // namespace zvkernel
