#pragma once

#include "host/jobs/job.h"
#include "host/scene/model_n.h"
#include "host/supports/sla_support_params.h"

namespace supportbay {

// Jobs for the host's own generator. Each keeps its model alive, and fails without one.

/// Prepares a model for automatic generation; it adds no support.
class DLPSupportPosJob : public viewkit_core::Job {
public:
    using Job::Job;

    void setModel(orbit_kernel::ModelN* model) { m_model = model ? model->shared_from_this() : nullptr; }

    QString name() override { return "DLPSupportPosJob"; }
    QString description() override { return name(); }
    void failed() override;
    void work(viewkit_core::Progressor* progressor) override;

private:
    orbit_kernel::ModelNPtr m_model;
};

}  // namespace supportbay

namespace orbit_kernel {

/// Gives a model editable supports under its overhangs. They show only once the job has succeeded.
class SLASupportGenJob : public viewkit_core::Job {
public:
    using Job::Job;

    void setModel(ModelN* model) { m_model = model ? model->shared_from_this() : nullptr; }
    void setParams(const slaWrapper::SLA_Support_Params& params) { m_params = params; }
    /// Only stored: the generator finds its own points.
    void setresultjsonpath(const QString& path) { m_resultJsonPath = path; }

    QString name() override { return "SLASupportGenJob"; }
    QString description() override { return name(); }
    void failed() override;
    void successed(viewkit_core::Progressor* progressor) override;
    void work(viewkit_core::Progressor* progressor) override;

private:
    ModelNPtr m_model;
    slaWrapper::SLA_Support_Params m_params;
    QString m_resultJsonPath;
};

}  // namespace orbit_kernel
