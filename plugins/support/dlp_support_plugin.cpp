#include "plugins/support/dlp_support_plugin.h"

#include "host/kernel/object_registry.h"
#include "plugins/support/workflow/support_work_flow.h"

namespace supportbay {

DLPSupportPlugin::DLPSupportPlugin(QObject* parent) : QObject(parent), m_workFlow(new SupportWorkFlow(this)) {
    orbit_kernel::registerObject("Command.SupportWorkFlow", m_workFlow);
}

}  // namespace supportbay
