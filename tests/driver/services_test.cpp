#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "driver/exception_base.h"
#include "driver/mem_manager_base.h"
#include "driver/progress_base.h"
#include "driver/std_thread.h"
#include "driver/task_base.h"
#include "tests/kit/shared_pool.h"

namespace {

TEST(Progress, MapsValuesAndLetsTheListenerCancel) {
    qel::ProgressBase progress;
    std::vector<float> seen;
    progress.setCallProgressBackFunc([&](float percent, int type, qel::ProgressBase* source) {
        EXPECT_EQ(source->getProgressType(), type);  // would hang if a lock were held
        if (type == 4) throw qel::ExceptionBase("interrupt");
        seen.push_back(percent);
    });
    progress.setBaseValue(50, 0.5f);
    progress.setProgressBase(40, 1);
    progress.progressInit();
    progress.setProgressBase(40, 2);
    EXPECT_THROW(progress.setProgressBase(0, 4), qel::ExceptionBase);
    EXPECT_EQ(seen, (std::vector<float>{70, 40}));
}

TEST(Progress, ATaskReportsToTheListenerThatWasSetBeforeItsStart) {
    struct Reporter : qel::TaskBase {
        void run() override {
            setInfo("cutting", "layer 7");
            setTaskProgress(12);
            setProgressBase(30, 0);
            setResultCode(5);
        }
    };
    const kit::SharedPool pool(1);
    const auto task = std::make_shared<Reporter>();
    float heard = 0;
    EXPECT_TRUE(task->setTaskProgressCallBack([&](float value) { heard = value; }));
    ASSERT_TRUE(task->start(/*withFuture=*/false, qel::TaskPriority::Slicing));
    EXPECT_FALSE(task->setTaskProgressCallBack([](float) {}));
    task->waitForEnd();
    EXPECT_EQ(heard, 12);
    EXPECT_EQ(task->getProgress(), 30);
    EXPECT_EQ(task->getInfo() + ", " + task->getInfoDetail(), "cutting, layer 7");
    EXPECT_EQ(task->resultCode(), 5);
}

TEST(StdThread, RunsItsBodyElsewhereAndHandsBackItsError) {
    std::thread::id where;
    StdThread thread([&] { where = std::this_thread::get_id(); });
    thread.start(/*blocking=*/false);
    thread.wait();
    EXPECT_NE(where, std::thread::id());
    EXPECT_NE(where, std::this_thread::get_id());

    thread.setCallBackFunc([] { throw qel::ExceptionBase("stop"); });
    thread.start(/*blocking=*/false);
    EXPECT_THROW(thread.wait(), qel::ExceptionBase);
}

TEST(MemManager, DeletesOnceTheReadersThatCouldSeeTheObjectsHaveEnded) {
    MemManagerBase& manager = *MemManagerBase::GetInstance();
    std::string deleted;
    std::optional<MemManagerBase::Reader> older;
    std::optional<MemManagerBase::Reader> newer;
    older.emplace();
    manager.addDeleteTaskCondCanDelete([&] { deleted += 'a'; });
    newer.emplace();  // cannot reach what was handed over before it began
    std::thread([&] { manager.collect(); }).join();
    EXPECT_EQ(deleted, "");

    manager.addDeleteTaskCondCanDelete([&] { deleted += 'b'; });
    older.reset();
    EXPECT_EQ(deleted, "a");
    { const MemManagerBase::Reader nested; }
    EXPECT_EQ(deleted, "a");
    newer.reset();
    EXPECT_EQ(deleted, "ab");
    manager.collect();
    EXPECT_EQ(deleted, "ab");
}

}  // namespace
