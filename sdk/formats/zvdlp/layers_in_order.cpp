#include "sdk/formats/zvdlp/layers_in_order.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "driver/exception_base.h"
#include "driver/thread_pool.h"
#include "sdk/formats/serializer_base.h"
#include "sdk/formats/zvdlp/slice_file_output.h"

namespace zvdlp {
namespace {

/// Gives the layers their turn at the file, until one fails.
class Turns {
public:
    explicit Turns(int threads) : bells(std::max(threads, 1)) {}

    /// False when the turn will never come.
    bool await(std::size_t layer) {
        std::unique_lock lock(mutex);
        bellOf(layer).wait(lock, [&] { return nextLayer == layer || firstFailure; });
        return !firstFailure;
    }

    void passOn() {
        std::unique_lock lock(mutex);
        std::condition_variable& next = bellOf(++nextLayer);
        lock.unlock();
        next.notify_all();
    }

    void fail(const std::exception_ptr& error) {
        const std::lock_guard lock(mutex);
        if (!firstFailure) firstFailure = error;
        for (std::condition_variable& bell : bells) bell.notify_all();
    }

    std::exception_ptr failure() {
        const std::lock_guard lock(mutex);
        return firstFailure;
    }

private:
    /// The layers under way are consecutive, so each has a bell to itself.
    std::condition_variable& bellOf(std::size_t layer) { return bells[layer % bells.size()]; }

    std::mutex mutex;
    std::vector<std::condition_variable> bells;
    std::size_t nextLayer = 0;
    std::exception_ptr firstFailure;
};

}  // namespace

void writeLayersInOrder(std::size_t layerCount, const TaskLimit& limit, int stoppedCode,
                        const std::function<LayerWrite(std::size_t layer)>& encode) {
    const auto pool = SerializerBase::Pool();
    if (!pool) throw std::runtime_error("the codecs have no thread pool");

    Turns turns(pool->maxThreadCount());
    const auto layerTask = [&](std::size_t layer) {
        if (turns.failure()) return;
        try {
            const LayerWrite write = encode(layer);
            if (!turns.await(layer)) return;
            write();
            turns.passOn();
        } catch (const qel::ExceptionBase& stop) {
            turns.fail(std::make_exception_ptr(WriteFailure(stoppedCode, stop.message())));
        } catch (...) {
            turns.fail(std::current_exception());
        }
    };

    std::vector<std::shared_ptr<qel::TaskBase>> tasks;
    try {
        tasks.reserve(layerCount);
        for (std::size_t layer = 0; layer < layerCount; ++layer) {
            tasks.push_back(pool->start(std::bind_front(layerTask, layer), limit, qel::TaskPriority::Slicing));
        }
        for (const auto& task : tasks) {
            if (turns.failure()) break;
            task->waitForEnd();
            // A limit that throws ends a task before it runs.
            if (const std::exception_ptr refusal = task->taskError()) turns.fail(refusal);
        }
    } catch (...) {
        turns.fail(std::current_exception());
    }

    if (const std::exception_ptr failure = turns.failure()) {
        for (const auto& task : tasks) pool->tryTake(task);
        for (const auto& task : tasks) task->waitForEnd();
        std::rethrow_exception(failure);
    }
}

}  // namespace zvdlp
