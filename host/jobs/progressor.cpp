#include "host/jobs/progressor.h"

namespace viewkit_core {

void Progressor::failed(const QString& message) {
    const std::lock_guard lock(m_mutex);
    if (!m_failed) m_failure = message;
    m_failed = true;
}

bool Progressor::hasFailed() const {
    const std::lock_guard lock(m_mutex);
    return m_failed;
}

QString Progressor::failure() const {
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

void ProgressorTracer::resetProgressScope(float start, float end) {
    m_start = start;
    m_end = end;
}

void ProgressorTracer::progress(float fraction) { m_progressor->progress(m_start + (m_end - m_start) * fraction); }

bool ProgressorTracer::interrupt() { return m_progressor->interrupt(); }

void ProgressorTracer::failed(const char* message) { m_progressor->failed(QString::fromUtf8(message)); }

}  // namespace viewkit_core
