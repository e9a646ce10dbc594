#include "driver/thread_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>

#include "driver/exception_base.h"
#include "driver/parallel_for.h"
#include "tests/kit/processor_time.h"
#include "tests/kit/shared_pool.h"

namespace qel {
namespace {

using State = TaskBase::TaskState;

/// Keeps one pool thread busy until it is opened.
class Gate {
public:
    explicit Gate(ThreadPoolBase& pool) {
        task = pool.start(
            [this] {
                entered.count_down();
                opened.wait();
            },
            TaskPriority::Assist);
        entered.wait();
    }
    void open() {
        opened.count_down();
        task->waitForEnd();
    }

private:
    std::latch entered{1};
    std::latch opened{1};
    std::shared_ptr<TaskBase> task;
};

struct LimitBy : TaskTrafficLimitAbstract {
    explicit LimitBy(std::function<bool()> rule) : rule(std::move(rule)) {}
    bool taskCanRun() override { return rule(); }
    std::function<bool()> rule;
};

struct ScriptedTask : TaskBase {
    explicit ScriptedTask(std::function<void()> body) : body(std::move(body)) {}
    void run() override { body(); }
    std::function<void()> body;
};

TEST(ThreadPool, StartsByPriorityThenInOrderOfSubmission) {
    const auto pool = ThreadPoolByStd::Create(nullptr, 1);
    Gate gate(*pool);
    std::string order;
    const auto add = [&](char name, TaskPriority priority) {
        return pool->start([&order, name] { order += name; }, priority);
    };
    add('e', TaskPriority::Hollowing);
    add('b', TaskPriority::Slicing);
    const auto withdrawn = add('x', TaskPriority::Slicing);
    add('c', TaskPriority::Slicing);
    const auto first = add('a', TaskPriority::SupportGeneration);
    add('d', TaskPriority::Slicing);
    EXPECT_TRUE(pool->tryTake(withdrawn));
    gate.open();
    pool->waitForDone();

    EXPECT_EQ(order, "abcde");
    EXPECT_EQ(withdrawn->getFuture().get(), State::Withdrawn);
    EXPECT_FALSE(pool->tryTake(first));
}

TEST(ThreadPool, DeferredTaskHoldsUpItsOwnPriorityOnly) {
    const auto pool = ThreadPoolByStd::Create(nullptr, 1);
    std::atomic<bool> admit = false;
    std::string order;
    pool->start([&] { order += 'b'; }, std::make_shared<LimitBy>([&] { return admit.load(); }), TaskPriority::Slicing);
    pool->start([&] { order += 'c'; }, TaskPriority::Slicing);
    pool->start([&] { order += 'a'; }, TaskPriority::Hollowing)->waitForEnd();
    admit = true;  // without a notification
    pool->waitForDone();
    EXPECT_EQ(order, "abc");
}

TEST(ThreadPool, TasksThatWaitForTheirTurnFinishUnderALimit) {
    constexpr int kTasks = 400;
    const auto pool = ThreadPoolByStd::Create(nullptr, 8);
    std::atomic<int> admitted = 0;
    std::atomic<int> turn = 0;
    const auto threeAtOnce = std::make_shared<LimitBy>([&] { return admitted - turn < 3 && ++admitted; });
    for (int i = 0; i < kTasks; ++i) {
        pool->submit(threeAtOnce, TaskPriority::Slicing, [&, i] {
            EXPECT_LT(i - turn, 3);
            for (int now = turn; now != i; now = turn) turn.wait(now);
            ++turn;
            turn.notify_all();
        });
    }
    pool->waitForDone();
    EXPECT_EQ(turn, kTasks);
}

TEST(ThreadPool, ThreadsThatWaitSleep) {
    // Idle pool threads, a task that its limit defers, and three kinds of waiter for it: none may spin.
    const auto pool = ThreadPoolByStd::Create(nullptr, 4);
    std::atomic<bool> admit = false;
    const auto deferred =
        pool->start([] {}, std::make_shared<LimitBy>([&] { return admit.load(); }), TaskPriority::Slicing);
    auto ended = deferred->getFuture();
    std::thread forTheTask([&] { deferred->waitForEnd(); });
    std::thread forTheFuture([&] { ended.wait(); });
    std::thread forThePool([&] { pool->waitForDone(); });

    const double before = kit::processorSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const double used = kit::processorSeconds() - before;
    admit = true;
    for (std::thread* waiter : {&forTheTask, &forTheFuture, &forThePool}) waiter->join();

    EXPECT_EQ(deferred->taskState(), State::Finished);
    EXPECT_LT(used, 0.1) << "processor seconds spent in 0.4 s of waiting by seven threads";
}

TEST(ThreadPool, FuturesCarryResultsAndErrorsAndFreeTheArguments) {
    const auto pool = ThreadPoolByStd::Create(nullptr, 1);
    const auto argument = std::make_shared<int>(20);
    const auto add = [](const std::shared_ptr<int>& a, int b) { return *a + b; };
    EXPECT_EQ(pool->submit(add, argument, 22).future.get(), 42);
    EXPECT_EQ(argument.use_count(), 1);

    auto throwing = pool->submit(TaskPriority::Slicing, [] { throw ExceptionBase("stop"); });
    EXPECT_THROW(throwing.future.get(), ExceptionBase);

    const auto broken = std::make_shared<LimitBy>([]() -> bool { throw std::runtime_error("no limit"); });
    auto refused = pool->submit(broken, TaskPriority::Slicing, add, argument, 0);
    EXPECT_THROW(refused.future.get(), std::runtime_error);

    Gate gate(*pool);
    auto [future, task] = pool->submit(add, argument, 0);
    EXPECT_TRUE(pool->tryTake(task));
    EXPECT_THROW(future.get(), std::future_error);
    EXPECT_EQ(argument.use_count(), 1);
    gate.open();
}

TEST(ThreadPool, ReplacedPoolFinishesItsTasksEvenWhenOneOfThemReplacesIt) {
    const auto holder = ThreadPoolHolder::GetInstance();
    const kit::SharedPool first(2);
    std::atomic<int> done = 0;
    for (int i = 0; i < 200; ++i) holder->pool()->submit([&] { ++done; });
    holder->init(ThreadPoolByStd::Create(nullptr, 3));
    EXPECT_EQ(done, 200);
    EXPECT_EQ(holder->maxThreadCount(), 3);

    auto replacing = holder->pool()->submit([holder] { holder->init(nullptr); });
    replacing.future.get();
    EXPECT_THROW(holder->requirePool(), std::logic_error);
}

TEST(TaskBase, EndsInExactlyOneWayAndCanRunAgain) {
    bool fail = false;
    std::string calls;
    const auto task = std::make_shared<ScriptedTask>([&] {
        if (fail) throw ExceptionBase("interrupt");
    });
    EXPECT_TRUE(task->setFinishedCallBack([&](TaskBase*) { calls += 'F'; }));
    EXPECT_TRUE(task->setInterruptedCallBack([&](TaskBase*) { calls += 'I'; }));
    EXPECT_FALSE(task->start(/*withFuture=*/true, TaskPriority::Slicing)) << "there is no pool";

    const kit::SharedPool pool(2);
    ASSERT_TRUE(task->start(/*withFuture=*/true, TaskPriority::Slicing));
    EXPECT_EQ(task->getFuture().get(), State::Finished);
    EXPECT_THROW(task->getFuture(), std::future_error);
    EXPECT_FALSE(task->setFinishedCallBack({}));

    fail = true;
    ASSERT_TRUE(task->start(/*withFuture=*/false, TaskPriority::Slicing));
    EXPECT_THROW(task->getFuture(), std::future_error);
    EXPECT_EQ(task->waitForEnd(), State::Interrupted);
    EXPECT_THROW(std::rethrow_exception(task->taskError()), ExceptionBase);
    EXPECT_EQ(calls, "FI");
}

TEST(TaskBase, QueuedTaskIsRefusedTwiceAndCanRunOnTheWaitingThread) {
    const kit::SharedPool pool(1);
    Gate gate(*ThreadPoolHolder::GetInstance()->pool());
    int runs = 0;
    const auto task = std::make_shared<ScriptedTask>([&] { ++runs; });
    EXPECT_TRUE(task->start(/*withFuture=*/true, TaskPriority::Slicing));
    EXPECT_FALSE(task->start(/*withFuture=*/true, TaskPriority::Slicing));
    EXPECT_TRUE(task->runHereIfQueued());
    gate.open();
    ThreadPoolHolder::GetInstance()->pool()->waitForDone();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(task->taskState(), State::Finished);
}

TEST(ParallelFor, VisitsEachIndexOnceAlsoWhenNestedAndPassesOnErrors) {
    for (const int threads : {1, 2, 8}) {
        const kit::SharedPool pool(threads);
        std::vector<int> visits(37 * 101);
        parallelFor(37, [&](size_t row) {
            parallelFor(
                101, [&](size_t column) { ++visits[row * 101 + column]; }, /*grain=*/7);
        });
        EXPECT_EQ(visits, std::vector<int>(visits.size(), 1));

        const auto failAt50 = [](size_t index) {
            if (index == 50) throw ExceptionBase("stop");
        };
        EXPECT_THROW(parallelFor(100, failAt50), ExceptionBase);
    }
}

}  // namespace
}  // namespace qel
