#include "plugins/support/workflow/support_work_flow.h"

#include <QDebug>
#include <QFileInfo>

#include "host/jobs/job_executor.h"
#include "host/kernel/object_registry.h"
#include "host/kernel/undo_proxy.h"
#include "host/printers/printer_controller.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/supports/configuration_manager.h"
#include "host/supports/support_models.h"
#include "host/view/scene_input.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/generation/support_job.h"
#include "plugins/support/parameters/support_para.h"

namespace supportbay {

using orbit_kernel::ConfigurationManager;

using orbit_kernel::DLPSupportOp;
using orbit_kernel::ModelN;

SupportWorkFlow::SupportWorkFlow(QObject* parent)
    : QObject(parent), m_op(new DLPSupportOp(this)), m_setting(new orbit_kernel::CommonSetting(this)) {
    m_supportPara = std::make_unique<SupportPara>(m_setting, m_op);
    orbit_kernel::registerObject("Command.SupportPara", m_supportPara.get());
    // The height that a session starts with, or that a project brings back, is no change of it: the panel must not
    // offer to delete the supports in the scene for it.
    m_supportPara->seedGHeightFromPlatform(ConfigurationManager::instance().fHeightFromPlatform());
    connect(&ConfigurationManager::instance(), &ConfigurationManager::heightChanged, this, [this] {
        if (!m_stepOpen) m_supportPara->seedGHeightFromPlatform(ConfigurationManager::instance().fHeightFromPlatform());
    });
    connect(&ConfigurationManager::instance(), &ConfigurationManager::curSupportDataChanged, this,
            &SupportWorkFlow::slotCurSupportDataChanged);
    // A generation that fails or is stopped loads nothing, and so ends the run at once.
    connect(&zvkernel::JobExecutor::instance(), &zvkernel::JobExecutor::jobEnd, this, [this](const QString&) {
        const zvkernel::JobExecutor& executor = zvkernel::JobExecutor::instance();
        if (!m_job || executor.succeeded() || executor.getName() != m_job->name()) return;
        m_runActive = false;
        m_isOnePiecePrintType = false;
    });
}

SupportWorkFlow::~SupportWorkFlow() { delete m_settingCopy; }

bool SupportWorkFlow::haveSupport() const { return m_op->haveSupport(); }

void SupportWorkFlow::slotCurSupportDataChanged(orbit_kernel::CommonSetting* support) {
    if (!support) return;
    m_setting = support;
    m_supportPara->bindSetting(m_setting);
    emit supportParamChanged();
}

void SupportWorkFlow::setSubMode(int mode) { m_op->setDLPOperationMode(DLPOperationMode(mode)); }

void SupportWorkFlow::pushRaftType() { m_op->setParam("gRaftType", QString::number(int(m_supportPara->gRaftType()))); }

void SupportWorkFlow::startProcessSupport() {
    m_stepOpen = true;
    ConfigurationManager& configuration = ConfigurationManager::instance();
    configuration.createSupportData(orbit_kernel::PrinterController::instance().currentPrinterName());
    configuration.initCurSupportType();
    zvkernel::setUndoStack(m_op->undoStack());
    orbit_kernel::dirtySliceState();

    if (m_isOnePiecePrintType) orbit_kernel::selectAll();
    m_hiddenModels.hideUnselected();
    orbit_kernel::setOperationMode(m_op);
    // The mode starts without editable supports, so results in the selection it has taken, also those that a
    // project brought back, are what the first "Add" or "Delete" has to turn into editable supports.
    m_supportsEditable = orbit_kernel::supportModelsOf(orbit_kernel::selectionms()).isEmpty();
    m_supportPara->setGHeightFromPlatform(configuration.fHeightFromPlatform());
    pushRaftType();
    restoreUnsavedEdits();
    if (m_isOnePiecePrintType) supportGanerate();
}

void SupportWorkFlow::endProcessSupport() {
    // Leaving would clear the editable supports: make them what is printed first, or else keep them.
    if (inSupportMode() && m_supportsEditable && m_op->haveSupport() &&
        completeEdits(/*leaving=*/true) == Completion::NotSaved) {
        keepUnsavedEdits();
    }

    zvkernel::setUndoStack(orbit_kernel::SpaceManager::instance().undoStack());
    setSubMode(0);
    redoModelVisible();
    orbit_kernel::setOperationMode(nullptr);
    m_setting = nullptr;
    m_stepOpen = false;
}

void SupportWorkFlow::redoModelVisible() { m_hiddenModels.showAgain(); }

void SupportWorkFlow::removeSelectedResults() {
    m_op->clearAllSupports();
    const QList<ModelN*> selection = orbit_kernel::selectionms();
    for (ModelN* result : orbit_kernel::supportModelsOf(selection)) {
        m_resultJsonPaths.removeAll(CacheFiles(cacheBaseName(result)).points);
    }
    orbit_kernel::deleteSupportModels(selection);
    m_op->retakeModels();
}

void SupportWorkFlow::resetSupportModelState() {
    setSubMode(0);
    removeSelectedResults();
}

void SupportWorkFlow::editSupport() { setSubMode(1); }

void SupportWorkFlow::addSupport() {
    setSubMode(2);
    if (m_supportsEditable) {
        m_op->updateLowerZ();
        return;
    }
    m_supportsEditable = true;
    changeEditModel();
}

void SupportWorkFlow::deleteSupport() {
    if (m_supportsEditable) {
        setSubMode(3);
        m_op->updateLowerZ();
        return;
    }
    m_op->clearAllSupports();
    setSubMode(3);
    changeEditModel();
    m_supportsEditable = true;
}

void SupportWorkFlow::deleteAllSupport() {
    if (m_runActive) return;
    removeSelectedResults();
    setSubMode(0);
    getslot();
}

void SupportWorkFlow::supportGanerate() {
    if (m_runActive) return;
    setSubMode(0);
    m_op->updateLowerZ();
    m_resultJsonPaths.clear();
    startRun(orbit_kernel::selectionms(), /*automatic=*/true);
}

void SupportWorkFlow::manualSupportGanerate(const QList<ModelN*>& models) {
    setSubMode(0);
    startRun(models, /*automatic=*/false);
}

void SupportWorkFlow::startRun(const QList<ModelN*>& models, bool automatic) {
    ConfigurationManager& configuration = ConfigurationManager::instance();
    if (!QFileInfo::exists(configuration.settingsPath())) configuration.writeSettingsFile();

    m_runActive = true;
    m_runFailed = false;
    m_expectedResults = 0;
    m_job = std::make_shared<SupportJob>(models, nullptr);
    m_job->setJsonPath(configuration.settingsPath());
    m_job->setIsAutoSupportFlag(automatic);
    connect(m_job.get(), &SupportJob::Success, this, &SupportWorkFlow::getSuccess2);
    connect(m_job.get(), &SupportJob::resultLoaded, this, &SupportWorkFlow::getSuccess);
    connect(m_job.get(), &SupportJob::resultFailed, this, &SupportWorkFlow::getFailure);
    zvkernel::executeJob(std::static_pointer_cast<viewkit_core::Job>(m_job), /*front=*/false);
}

void SupportWorkFlow::getSuccess2(int size) {
    m_expectedResults = size;
    if (size == 0) {
        // Nothing to wait for: the run has ended without a result.
        m_runActive = false;
        m_runFailed = true;
    }
}

void SupportWorkFlow::getSuccess(const QString& ResultJsonPath) {
    if (!ResultJsonPath.isEmpty()) m_resultJsonPaths.append(ResultJsonPath);
    resultArrived();
}

void SupportWorkFlow::getFailure(const QString&) {
    m_runFailed = true;
    resultArrived();
}

void SupportWorkFlow::resultArrived() {
    if (--m_expectedResults != 0) return;
    m_runActive = false;
    getslot();
}

void SupportWorkFlow::installFreshMode(bool keepSubMode) {
    m_nextOp = new DLPSupportOp(this);
    m_nextOp->setParams(m_op->getParams());
    m_nextOp->setDLPOperationMode(keepSubMode ? m_op->dlpOperationMode() : DLPOperationMode::None);
    DLPSupportOp* replaced = std::exchange(m_op, m_nextOp);
    if (m_settingCopy) m_setting = m_settingCopy;

    m_supportPara->bindSetting(m_setting);
    emit supportParamChanged();
    m_supportPara->setDLPSupportOp(m_op);
    zvkernel::setUndoStack(m_op->undoStack());
    orbit_kernel::dirtySliceState();
    orbit_kernel::setOperationMode(m_op);
    pushRaftType();
    replaced->deleteLater();  // detached now, and nothing refers to it
}

void SupportWorkFlow::getslot() {
    m_supportsEditable = false;
    if (!inSupportMode()) {
        // The user has left support mode meanwhile: the results stand in the scene, and no mode is to be installed.
        m_isOnePiecePrintType = false;
        return;
    }
    delete std::exchange(m_settingCopy, m_setting->copy());
    installFreshMode(/*keepSubMode=*/true);
    if (m_isOnePiecePrintType) {
        m_expectedResults = 0;
        m_isOnePiecePrintType = false;
        if (!m_runFailed) emit setSuccess();
    }
}

void SupportWorkFlow::AutoSuccess(const QString& ResultJsonPath) {
    m_supportsEditable = false;
    if (!inSupportMode()) return;
    delete std::exchange(m_settingCopy, m_setting->copy());
    installFreshMode(/*keepSubMode=*/false);
    m_resultJsonPaths.append(ResultJsonPath);
}

}  // namespace supportbay
