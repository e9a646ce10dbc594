#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <stdexcept>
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

}  // namespace
