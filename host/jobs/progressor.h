#pragma once

#include <QString>
#include <atomic>
#include <mutex>

#include "host/mesh/tracer.h"

namespace viewkit_core {

/// The line between a running job and the executor. Safe from any thread.
class Progressor {
public:
    /// `fraction` runs from 0 to 1.
    void progress(float fraction) { m_fraction = fraction; }
    float fraction() const { return m_fraction; }

    /// The user has asked the job to stop.
    bool interrupt() const { return m_stop; }
    void requestStop() { m_stop = true; }

    /// Makes the job end with `failed`. The user is shown the first message.
    void failed(const QString& message);
    bool hasFailed() const;
    QString failure() const;

private:
    std::atomic<float> m_fraction = 0;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    bool m_failed = false;
    QString m_failure;
};

/// A `Progressor` as a tracer, whose 0 to 1 covers a part of the job.
class ProgressorTracer : public hostcore::Tracer {
public:
    explicit ProgressorTracer(Progressor* progressor) : m_progressor(progressor) {}

    void resetProgressScope(float start = 0, float end = 1);

    void progress(float fraction) override;
    bool interrupt() override;
    void failed(const char* message) override;

private:
    Progressor* m_progressor;
    float m_start = 0;
    float m_end = 1;
};

}  // namespace viewkit_core
