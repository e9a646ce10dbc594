#pragma once

#include <optional>
#include <type_traits>

#include "host/jobs/job_executor.h"

namespace zvkernel {

/// Queues a job made of two functions: `work(Progressor&)` on the worker thread, and then, unless the job failed or
/// was stopped, `done` on the main thread with what `work` returned. `work` must not touch the scene: capture
/// the models' `PlacedMesh` values instead.
template <class Work, class Done>
void runJob(QString name, QString description, Work work, Done done) {
    using viewkit_core::Progressor;

    struct FunctionJob : viewkit_core::Job {
        FunctionJob(QString name, QString description, Work work, Done done)
            : m_name(std::move(name)),
              m_description(std::move(description)),
              m_work(std::move(work)),
              m_done(std::move(done)) {}

        QString name() override { return m_name; }
        QString description() override { return m_description; }
        void work(Progressor* progressor) override { m_result.emplace(m_work(*progressor)); }
        void successed(Progressor*) override { m_done(std::move(*m_result)); }

        QString m_name;
        QString m_description;
        Work m_work;
        Done m_done;
        std::optional<std::invoke_result_t<Work&, Progressor&>> m_result;
    };
    executeJob(
        std::make_shared<FunctionJob>(std::move(name), std::move(description), std::move(work), std::move(done)));
}

}  // namespace zvkernel
