#include "host/jobs/job_executor.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace zvkernel {
namespace {

using viewkit_core::Job;
using viewkit_core::JobPtr;
using viewkit_core::Progressor;

constexpr int kProgressInterval = 50;  // ms

void workGuarded(Job& job, Progressor& progressor) {
    try {
        if (!progressor.interrupt()) job.work(&progressor);
    } catch (const std::bad_alloc&) {
        progressor.failed(JobExecutor::tr("There is not enough memory for this operation."));
    } catch (const std::exception& error) {
        progressor.failed(QString::fromUtf8(error.what()));
    } catch (...) {
        progressor.failed(JobExecutor::tr("The operation failed."));
    }
}

}  // namespace

JobExecutor::JobExecutor() {
    m_progressTimer.setInterval(kProgressInterval);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] { emit jobProgress(m_current.progressor->fraction()); });
}

JobExecutor::~JobExecutor() { shutDown(); }

void JobExecutor::enqueue(JobPtr job, bool front) {
    m_queue.insert(front ? m_queue.begin() : m_queue.end(), {std::move(job), std::make_shared<Progressor>()});
    if (!std::exchange(m_busy, true)) QMetaObject::invokeMethod(this, &JobExecutor::startNext, Qt::QueuedConnection);
}

void JobExecutor::stop() {
    if (m_current.job) m_current.progressor->requestStop();
    for (const Entry& waiting : m_queue) waiting.progressor->requestStop();
}

void JobExecutor::shutDown() {
    stop();
    if (m_worker.joinable()) m_worker.join();
    QCoreApplication::removePostedEvents(this);
    m_progressTimer.stop();
    m_queue.clear();
    m_current = {};
    m_busy = m_announced = false;
}

void JobExecutor::startNext() {
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    Job& job = *m_current.job;
    m_name = job.name();
    m_showsProgress = job.showProgress();

    if (!std::exchange(m_announced, true)) emit jobsStart();
    emit jobStart(job.description());
    job.prepare();
    m_progressTimer.start();
    m_worker = std::thread([this, &job, &progressor = *m_current.progressor] {
        workGuarded(job, progressor);
        QMetaObject::invokeMethod(this, &JobExecutor::finishCurrent, Qt::QueuedConnection);
    });
}

void JobExecutor::finishCurrent() {
    m_worker.join();
    m_progressTimer.stop();
    const auto [job, progressor] = std::exchange(m_current, {});
    const QString details = job->description();  // a job that the caller owns may be gone after its last call

    m_succeeded = !progressor->interrupt() && !progressor->hasFailed();
    if (m_succeeded) {
        emit jobProgress(1);
        job->successed(progressor.get());
    } else {
        job->failed();
    }
    if (progressor->hasFailed() && !progressor->interrupt()) emit jobFailed(progressor->failure());
    emit jobEnd(details);

    if (!m_queue.empty()) return startNext();
    m_busy = m_announced = false;
    emit jobsEnd();
}

void executeJob(Job* job, bool front) {
    executeJob(JobPtr(job, [](Job*) {}), front);
}

void executeJob(JobPtr job, bool front) { JobExecutor::instance().enqueue(std::move(job), front); }

void executeJobs(const QList<JobPtr>& jobs, bool front) {
    // Jobs that jump the queue are put in last first, so that they keep their order.
    for (int i = 0; i < jobs.size(); ++i) executeJob(jobs[front ? jobs.size() - 1 - i : i], front);
}

bool jobExecutorAvaillable() { return !JobExecutor::instance().isBusy(); }

}  // namespace zvkernel
