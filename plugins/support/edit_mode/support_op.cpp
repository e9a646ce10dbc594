#include "plugins/support/edit_mode/support_op.h"

#include <QDebug>

#include "host/scene/model_selector.h"

namespace orbit_kernel {

SupportOp::~SupportOp() {
    if (m_attached) removeSelectorTracer(this);  // a mode can die attached
}

void SupportOp::onAttach() {
    qDebug("SupportOp attach ");
    addSelectTracer(this);
    m_attached = true;
}

void SupportOp::onDettach() {
    removeSelectorTracer(this);
    m_attached = false;
}

void SupportOp::onSelectionsChanged() { qDebug("SupportOp::onSelectionsChanged"); }

}  // namespace orbit_kernel
