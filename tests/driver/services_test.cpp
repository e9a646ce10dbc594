#include <gtest/gtest.h>

#include "driver/exception_base.h"
#include "driver/mem_manager_base.h"
#include "driver/progress_base.h"
#include "driver/std_thread.h"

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

TEST(MemManager, DeletesOnceAfterTheLastReader) {
    int deleted = 0;
    {
        const MemManagerBase::Reader reader;
        MemManagerBase::GetInstance()->addDeleteTaskCondCanDelete([&] { ++deleted; });
        std::thread([] { MemManagerBase::GetInstance()->collect(); }).join();
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);
    MemManagerBase::GetInstance()->collect();
    EXPECT_EQ(deleted, 1);
}

}  // namespace
