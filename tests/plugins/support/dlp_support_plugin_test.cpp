#include <QFile>
#include <QPluginLoader>

#include "host/kernel/folders.h"
#include "host/kernel/orbit_interface.h"

#include "host/kernel/object_registry.h"
#include "plugins/support/dlp_support_plugin.h"
#include "plugins/support/parameters/support_para.h"
#include "plugins/support/workflow/support_work_flow.h"
#include "tests/host/host_fixture.h"

// A static library keeps the tree only when asked for it; the plug-in registers it on loading.
static void registerProfiles() { Q_INIT_RESOURCE(default); }

namespace {

using supportbay::DLPSupportPlugin;

class Plugin : public kit::HostTest {};

TEST_F(Plugin, TheLibraryCarriesTheProfiles) {
    registerProfiles();
    for (const char* name : {"ColumnSupportL", "ColumnSupportM", "ColumnSupportH"}) {
        QFile profile(QString(":/support/default/%1.default").arg(name));
        ASSERT_TRUE(profile.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(profile.readAll().contains("gSupportDiameter=")) << name;
    }
}

TEST_F(Plugin, BuildingItRegistersWorkflowAndParametersUntilItDies) {
    auto plugin = std::make_unique<DLPSupportPlugin>();
    QObject* flow = orbit_kernel::registeredObject("Command.SupportWorkFlow");
    EXPECT_EQ(flow, plugin->workFlow());
    EXPECT_EQ(orbit_kernel::registeredObject("Command.SupportPara"),
              static_cast<QObject*>(plugin->workFlow()->m_supportPara.get()));
    EXPECT_EQ(static_cast<void*>(plugin->qt_metacast("orbit.OrbitInterface")),
              static_cast<void*>(static_cast<OrbitInterface*>(plugin.get())));
    EXPECT_NE(plugin->qt_metacast("orbit.OrbitInterface"), static_cast<void*>(plugin.get()));
    EXPECT_EQ(flow->property("supportParam"), true);

    plugin.reset();
    EXPECT_FALSE(orbit_kernel::registeredObject("Command.SupportWorkFlow"));
    EXPECT_FALSE(orbit_kernel::registeredObject("Command.SupportPara"));
}

TEST_F(Plugin, TheHostFindsOneInstanceAndAFreshOneAfterItDied) {
    QPluginLoader library(zvkernel::pluginFolder() + "/libsupportbay.so");
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_TRUE(QFile::exists(":/support/default/KM27_PLUS_Gingiva_resin_Sup.default"));
    EXPECT_EQ(library.metaData().value("IID").toString(), "orbit.DLPSupportPlugin");

    QObject* first = library.instance();
    ASSERT_TRUE(qobject_cast<OrbitInterface*>(first));
    EXPECT_EQ(library.instance(), first);
    EXPECT_TRUE(orbit_kernel::registeredObject("Command.SupportWorkFlow"));
    EXPECT_TRUE(orbit_kernel::registeredObject("Command.SupportPara"));

    delete first;
    EXPECT_FALSE(orbit_kernel::registeredObject("Command.SupportWorkFlow"));
    QObject* second = library.instance();
    ASSERT_TRUE(second);
    EXPECT_TRUE(orbit_kernel::registeredObject("Command.SupportWorkFlow"));
    delete second;
}

}  // namespace
