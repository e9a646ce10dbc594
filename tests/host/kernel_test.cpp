#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QUndoStack>

#include "host/jobs/run_job.h"
#include "host/kernel/log_file.h"
#include "host/kernel/object_registry.h"
#include "host/kernel/plugin_loader.h"
#include "host/kernel/undo_proxy.h"
#include "host/mesh/standard_shapes.h"
#include "tests/host/host_fixture.h"
#include "tests/kit/qt/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using viewkit_core::Progressor;
using zvkernel::JobExecutor;

class Kernel : public kit::HostTest {
protected:
    struct ScriptedJob : viewkit_core::Job {
        QString name() override { return objectName(); }
        void work(Progressor* progressor) override {
            EXPECT_NE(QThread::currentThread(), qApp->thread());
            if (doing) doing(*progressor);
        }
        void successed(Progressor*) override { ended("done"); }
        void failed() override { ended("failed"); }

        std::function<void(Progressor&)> doing;
        std::function<void(const QString&)> ended;
    };

    Kernel() {
        QObject::connect(&executor, &JobExecutor::jobsStart, [this] { events << "["; });
        QObject::connect(&executor, &JobExecutor::jobsEnd, [this] { events << "]"; });
    }

    std::shared_ptr<ScriptedJob> job(const QString& name, std::function<void(Progressor&)> doing = {}) {
        auto made = std::make_shared<ScriptedJob>();
        made->setObjectName(name);
        made->doing = std::move(doing);
        made->ended = [this, name](const QString& how) { events << name + ' ' + how; };
        return made;
    }

    JobExecutor& executor = JobExecutor::instance();
    QStringList events;
};

TEST_F(Kernel, JobsRunInOrderAndTheBatchIncludesWhatTheyAdd) {
    executor.stop();
    zvkernel::executeJobs({});
    kit::runFor(std::chrono::milliseconds(10));
    EXPECT_TRUE(events.isEmpty());

    const auto borrowed = job("a");
    zvkernel::executeJob(borrowed.get());
    zvkernel::runJob(
        "b", {}, [](Progressor&) { return 7; },
        [this](int result) { zvkernel::executeJob(job(QString::number(result))); });
    zvkernel::executeJobs({job("first"), job("second")}, /*front=*/true);
    waitForJobs();
    EXPECT_EQ(events.join(','), "[,first done,second done,a done,7 done,]");
}

TEST_F(Kernel, AFailureIsShownAndSparesTheOtherJobs) {
    zvkernel::executeJobs({job("a", [](Progressor& p) { viewkit_core::ProgressorTracer(&p).failed("reported"); }),
                           job("b", [](Progressor&) { throw std::runtime_error("thrown"); }), job("c")});
    waitForJobs();
    EXPECT_EQ(events.join(','), "[,a failed,b failed,c done,]");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].text, "reported");
    EXPECT_EQ(dialogs[1].text, "thrown");
}

TEST_F(Kernel, StopFailsTheRunningAndTheWaitingJobsInSilence) {
    const auto untilStopped = [](Progressor& progressor) {
        viewkit_core::ProgressorTracer tracer(&progressor);
        tracer.resetProgressScope(0.5f, 1);
        tracer.progress(0.5f);
        while (!tracer.interrupt()) QThread::msleep(1);
        throw std::runtime_error("interrupt");
    };
    zvkernel::executeJobs({job("a", untilStopped), job("b", [](Progressor&) { ADD_FAILURE(); })});
    QObject::connect(&executor, &JobExecutor::jobProgress, [this](float r) {
        if (r == 0.75f) executor.stop();
    });
    waitForJobs();
    zvkernel::executeJob(job("c"));
    waitForJobs();
    EXPECT_EQ(events.join(','), "[,a failed,b failed,],[,c done,]");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(Kernel, UndoFollowsTheChosenStackAndTheRegistryForgetsTheDead) {
    addModel(hostmesh::makeSphere(5));
    auto& undo = zvkernel::UndoProxy::instance();
    {
        QUndoStack other;
        orbit_kernel::registerObject("other", &other);
        zvkernel::setUndoStack(&other);
        EXPECT_EQ(context.obj("other"), &other);
        EXPECT_FALSE(undo.canUndo());
    }
    EXPECT_EQ(context.obj("other"), nullptr);
    undo.undo();
    EXPECT_EQ(space().modelNumber(), 1);

    zvkernel::setUndoStack(space().undoStack());
    undo.undo();
    EXPECT_EQ(space().modelNumber(), 0);
}

TEST_F(Kernel, PluginsLiveAsLongAsTheLoaderAndABrokenOneIsSkipped) {
    kit::writeFile((home / "plugins/broken.so").toStdString(), "not a library");
    ASSERT_TRUE(QFile::link(COUNTING_PLUGIN, home / "plugins/counting.so"));
    const kit::LogCapture log;
    {
        const zvkernel::PluginLoader loader(home / "plugins");
        EXPECT_THAT(qApp->property("plugin").toStringList(), ElementsAre("initialized"));
    }
    EXPECT_THAT(qApp->property("plugin").toStringList(), ElementsAre("initialized", "uninitialized", "deleted"));
    EXPECT_THAT(log.text().toStdString(), HasSubstr("broken.so"));
}

TEST_F(Kernel, TheLogOfTheRunBeforeIsKept) {
    for (const char* line : {"one", "two"}) {
        const zvkernel::LogFile log(home / "log");
        qDebug("%s", line);
    }
    EXPECT_THAT(kit::readFile((home / "log/VestaBox.previous.log").toStdString()), testing::EndsWith(" one\n"));
    EXPECT_THAT(kit::readFile((home / "log/VestaBox.log").toStdString()), testing::EndsWith(" two\n"));
}

}  // namespace
