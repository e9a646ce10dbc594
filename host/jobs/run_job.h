#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "host/jobs/job_executor.h"

namespace zvkernel {

/// Queues a job made of two functions: `work(Progressor&)` on the worker thread, and then, unless the job failed or
/// was stopped, `done` on the main thread with what `work` returned. `work` must not touch the scene: capture
/// the models' `PlacedMesh` values instead. A job that was stopped, before or during its work, calls `stopped` on the
/// main thread instead, if there is one.
template <class Work, class Done>
void runJob(QString name, QString description, Work work, Done done, std::function<void()> stopped = {}) {
    using viewkit_core::Progressor;

    struct FunctionJob : viewkit_core::Job {
        FunctionJob(QString name, QString description, Work work, Done done, std::function<void()> stopped)
            : m_name(std::move(name)),
              m_description(std::move(description)),
              m_work(std::move(work)),
              m_done(std::move(done)),
              m_stopped(std::move(stopped)) {}

        QString name() override { return m_name; }
        QString description() override { return m_description; }
        void work(Progressor* progressor) override {
            m_progressor = progressor;
            m_result.emplace(m_work(*progressor));
        }
        void successed(Progressor*) override { m_done(std::move(*m_result)); }
        void failed() override {
            // A job that never worked was stopped while it waited.
            if (m_stopped && (!m_progressor || m_progressor->interrupt())) m_stopped();
        }

        QString m_name;
        QString m_description;
        Work m_work;
        Done m_done;
        std::function<void()> m_stopped;
        Progressor* m_progressor = nullptr;  // the executor's, alive until `failed` returns
        std::optional<std::invoke_result_t<Work&, Progressor&>> m_result;
    };
    executeJob(std::make_shared<FunctionJob>(std::move(name), std::move(description), std::move(work), std::move(done),
                                             std::move(stopped)));
}

}  // namespace zvkernel
