#pragma once

#include <QList>
#include <QTimer>
#include <deque>
#include <thread>

#include "host/jobs/job.h"
#include "host/kernel/service.h"

namespace zvkernel {

/// `zvkernel_job_executor`: runs jobs one at a time, in order. None is refused. For the main thread only.
class JobExecutor : public QObject, public Service<JobExecutor> {
    Q_OBJECT

public:
    JobExecutor();
    ~JobExecutor() override;
    JobExecutor(const JobExecutor&) = delete;
    JobExecutor& operator=(const JobExecutor&) = delete;

    /// The job starts from the event loop, never inside this call.
    void enqueue(viewkit_core::JobPtr job, bool front);

    /// True from `enqueue` until just before `jobsEnd`.
    bool isBusy() const { return m_busy; }

    /// Stops the running job and waits for it, then drops all jobs without calling them again.
    void shutDown();

    /// Of the running job; inside `jobEnd`, of the one that has just ended.
    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE bool showsProgress() const { return m_showsProgress; }

    /// Inside `jobEnd`: the job got `successed`.
    Q_INVOKABLE bool succeeded() const { return m_succeeded; }

    /// Fails the running job and all waiting ones. Does nothing when idle.
    Q_INVOKABLE void stop();

signals:
    void jobsStart();
    /// The queue is empty, including what `successed` has added.
    void jobsEnd();
    void jobStart(const QString& details);
    void jobEnd(const QString& details);
    void jobProgress(float r);
    /// A job has reported a failure. Not sent for a job that was stopped.
    void jobFailed(const QString& message);

private:
    struct Entry {
        viewkit_core::JobPtr job;
        std::shared_ptr<viewkit_core::Progressor> progressor;
    };

    void startNext();
    void finishCurrent();

    std::deque<Entry> m_queue;
    Entry m_current;
    std::thread m_worker;
    QTimer m_progressTimer;
    QString m_name;
    bool m_showsProgress = false;
    bool m_succeeded = false;
    bool m_busy = false;
    bool m_announced = false;
};

/// Queues a job that the caller keeps alive until it has ended; `front` puts it before those that wait.
void executeJob(viewkit_core::Job* job, bool front = false);

/// Queues jobs that the executor keeps alive.
void executeJob(viewkit_core::JobPtr job, bool front = false);
void executeJobs(const QList<viewkit_core::JobPtr>& jobs, bool front = false);

/// No job runs or waits.
bool jobExecutorAvaillable();

}  // namespace zvkernel
