#pragma once

#include <gmock/gmock.h>

#include "host/context/vesta_context.h"
#include "host/jobs/job_executor.h"
#include "host/scene/arrange.h"
#include "host/scene/space_manager.h"
#include "host/supports/configuration_manager.h"
#include "host/ui/kernel_ui.h"
#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/fresh_user.h"
#include "tests/kit/qt/near_vectors.h"

namespace kit {

/// All host objects of a new user, without a window.
class HostTest : public testing::Test {
protected:
    HostTest() {
        orbit_kernel::ConfigurationManager::instance().setSettingsPath(home / "Temp.json");  // tests run side by side
        QObject::connect(orbit_kernel::getKernelUI(), &orbit_kernel::KernelUI::dialogRequested,
                         [this](QObject* receiver, const QString& name, const QString& text) {
                             dialogs.push_back({receiver, name, text});
                         });
    }

    template <class Object>
    Object& object(const QString& name) {
        return dynamic_cast<Object&>(*context.obj(name));
    }

    static orbit_kernel::SpaceManager& space() { return orbit_kernel::SpaceManager::instance(); }

    /// Adds a model where there is room, and selects it.
    static orbit_kernel::ModelN* addModel(hostmesh::TriMesh mesh, const QString& name = "model.stl") {
        const auto data = zvkernel::createModelNData({std::make_shared<hostmesh::TriMesh>(std::move(mesh)), {}, name});
        orbit_kernel::addToFreeSpots({orbit_kernel::ModelN::create(data)});
        return orbit_kernel::modelns().last();
    }

    static void waitForJobs() { ASSERT_TRUE(runUntil(zvkernel::jobExecutorAvaillable, std::chrono::seconds(120))); }

    struct Dialog {
        QObject* receiver;
        QString name;
        QString text;
    };

    const FreshUser home;
    std::vector<Dialog> dialogs;  ///< what the user would have been shown
    orbit_kernel::VestaContext context;
};

}  // namespace kit
