#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "hollow/wall/pool_work.h"
#include "tests/kit/shared_pool.h"

namespace {

TEST(PoolWork, RunsOnceWhoeverTakesItWaitsInOrderAndHandsOnWhatItThrew) {
    for (const int threads : {0, 1, 4}) {
        SCOPED_TRACE(threads);
        std::optional<kit::SharedPool> pool;
        if (threads > 0) pool.emplace(threads);

        std::atomic<int> runs = 0;
        {
            PoolWork work;
            work.start([&] { ++runs; });
            work.finish();
            work.finish();
            PoolWork leftToTheDestructor;
            leftToTheDestructor.start([&] { ++runs; });
        }
        EXPECT_EQ(runs, 2);

        // A later piece may wait for an earlier one, from whichever thread runs it.
        std::vector<int> order;
        PoolWork first;
        PoolWork second;
        first.start([&] { order.push_back(1); });
        second.start([&] {
            first.finish();
            order.push_back(2);
        });
        second.finish();
        EXPECT_THAT(order, testing::ElementsAre(1, 2));

        PoolWork failing;
        failing.start([] { throw std::runtime_error("broken"); });
        EXPECT_THROW(failing.finish(), std::runtime_error);
    }
}

TEST(PoolWork, DroppedWorkRunsOnlyIfAThreadHadTakenItAndIsOverWhenTheDropReturns) {
    std::atomic<int> runs = 0;
    {
        PoolWork alone;  // no pool: nobody takes it
        alone.start([&] { ++runs; });
        alone.drop();
        alone.finish();
    }
    EXPECT_EQ(runs, 0);

    const kit::SharedPool pool(1);
    std::atomic<bool> started = false;
    std::atomic<bool> release = false;
    std::atomic<bool> ended = false;
    PoolWork busy;  // holds the only thread until it is released
    busy.start([&] {
        started = true;
        while (!release) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    PoolWork queued;
    queued.start([&] { ++runs; });
    while (!started) std::this_thread::yield();
    queued.drop();
    release = true;
    busy.drop();
    EXPECT_TRUE(ended) << "the drop returned while the work went on";
    queued.finish();
    EXPECT_EQ(runs, 0);
}

}  // namespace
