#pragma once

#include <QObject>
#include <memory>

#include "host/jobs/progressor.h"

namespace viewkit_core {

/// Background work. The executor calls `prepare`, then `work` on its worker thread, then exactly one of `successed`
/// and `failed`; all but `work` run on the main thread. A job fails when it is stopped (also before its turn),
/// reports a failure to its progressor, or throws.
class Job : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool showProgress() { return true; }
    /// What programs know the job by.
    virtual QString name() = 0;
    /// What the user reads beside the progress bar.
    virtual QString description() { return {}; }
    virtual void failed() {}
    virtual void prepare() {}
    virtual void successed(Progressor*) {}
    virtual void work(Progressor* progressor) = 0;
};

using JobPtr = std::shared_ptr<Job>;

}  // namespace viewkit_core
