#include "sdk/formats/zvdlp/layers_in_order.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "driver/exception_base.h"
#include "driver/thread_pool.h"
#include "sdk/formats/serializer_base.h"
#include "sdk/formats/zvdlp/slice_file_output.h"

namespace zvdlp {
namespace {

/// Lets the other threads go on while one is slow or descheduled. Encoded layers are small beside their images.
constexpr std::size_t kWaitingLayersPerThread = 8;

/// The encoded layers that wait for their turn at the file, until one fails.
class WriteQueue {
public:
    explicit WriteQueue(std::size_t capacity) : slots(capacity) {}

    /// Sleeps while `layer` is too far ahead. If it is next, this thread writes it and all that are ready behind it.
    void handIn(std::size_t layer, LayerWrite write) {
        std::unique_lock lock(mutex);
        advanced.wait(lock, [&] { return layer < nextLayer + slots.size() || firstFailure; });
        if (firstFailure) return;
        slotOf(layer) = std::move(write);
        if (layer != nextLayer) return;

        while (slotOf(nextLayer) && !firstFailure) {
            const LayerWrite due = std::exchange(slotOf(nextLayer), nullptr);
            lock.unlock();
            due();
            lock.lock();
            ++nextLayer;
            advanced.notify_all();
        }
    }

    void fail(const std::exception_ptr& error) {
        const std::lock_guard lock(mutex);
        if (!firstFailure) firstFailure = error;
        advanced.notify_all();
    }

    std::exception_ptr failure() {
        const std::lock_guard lock(mutex);
        return firstFailure;
    }

private:
    LayerWrite& slotOf(std::size_t layer) { return slots[layer % slots.size()]; }

    std::mutex mutex;
    std::condition_variable advanced;
    std::vector<LayerWrite> slots;
    std::size_t nextLayer = 0;
    std::exception_ptr firstFailure;
};

}  // namespace

void writeLayersInOrder(std::size_t layerCount, const TaskLimit& limit, int stoppedCode,
                        const std::function<LayerWrite(std::size_t layer)>& encode) {
    const auto pool = SerializerBase::Pool();
    if (!pool) throw std::runtime_error("the codecs have no thread pool");

    WriteQueue queue(kWaitingLayersPerThread * pool->maxThreadCount());
    const auto layerTask = [&](std::size_t layer) {
        if (queue.failure()) return;
        try {
            queue.handIn(layer, encode(layer));
        } catch (const qel::ExceptionBase& stop) {
            queue.fail(std::make_exception_ptr(WriteFailure(stoppedCode, stop.message())));
        } catch (...) {
            queue.fail(std::current_exception());
        }
    };

    std::vector<std::shared_ptr<qel::TaskBase>> tasks;
    try {
        tasks.reserve(layerCount);
        for (std::size_t layer = 0; layer < layerCount; ++layer) {
            tasks.push_back(pool->start(std::bind_front(layerTask, layer), limit, qel::TaskPriority::Slicing));
        }
        for (const auto& task : tasks) {
            if (queue.failure()) break;
            task->waitForEnd();
            // A limit that throws ends a task before it runs.
            if (const std::exception_ptr refusal = task->taskError()) queue.fail(refusal);
        }
    } catch (...) {
        queue.fail(std::current_exception());
    }

    if (const std::exception_ptr failure = queue.failure()) {
        for (const auto& task : tasks) pool->tryTake(task);
        for (const auto& task : tasks) task->waitForEnd();
        std::rethrow_exception(failure);
    }
}

}  // namespace zvdlp
