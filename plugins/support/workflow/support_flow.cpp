#include "plugins/support/workflow/support_flow.h"

#include "host/kernel/undo_proxy.h"
#include "host/printers/printer_controller.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/supports/common_setting.h"
#include "host/supports/configuration_manager.h"
#include "host/supports/editable/delete_question.h"
#include "host/supports/support_models.h"
#include "host/view/scene_input.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/parameters/support_para.h"

namespace supportbay {

using orbit_kernel::ConfigurationManager;
using orbit_kernel::DLPSupportOp;

SupportFlow::SupportFlow(QObject* parent)
    : QObject(parent), m_op(new DLPSupportOp(this)), m_setting(new orbit_kernel::CommonSetting(this)) {
    m_supportPara = std::make_unique<SupportPara>(m_setting, m_op);
    connect(&ConfigurationManager::instance(), &ConfigurationManager::curSupportDataChanged, this,
            &SupportFlow::slotCurSupportDataChanged);
}

SupportFlow::~SupportFlow() {
    // The scene must not keep a mode, nor the user hidden models, that nobody can take back.
    if (inSupportMode()) endProcessSupport();
}

bool SupportFlow::inSupportMode() const { return m_setting && orbit_kernel::SceneInput::instance().mode() == m_op; }

bool SupportFlow::haveSupport() const { return m_op->haveSupport(); }

void SupportFlow::slotCurSupportDataChanged(orbit_kernel::CommonSetting* support) {
    if (!support) return;
    m_setting = support;
    m_supportPara->bindSetting(m_setting);
    emit supportParamChanged();
}

void SupportFlow::pushRaftType() { m_op->setParam("gRaftType", QString::number(int(m_supportPara->gRaftType()))); }

void SupportFlow::startProcessSupport() {
    ConfigurationManager& configuration = ConfigurationManager::instance();
    configuration.createSupportData(orbit_kernel::PrinterController::instance().currentPrinterName());
    configuration.initCurSupportType();
    zvkernel::setUndoStack(m_op->undoStack());
    orbit_kernel::dirtySliceState();

    m_hiddenModels.hideUnselected();
    orbit_kernel::setOperationMode(m_op);
    pushRaftType();
}

void SupportFlow::endProcessSupport() {
    zvkernel::setUndoStack(orbit_kernel::SpaceManager::instance().undoStack());
    redoModelVisible();
    orbit_kernel::setOperationMode(nullptr);
    m_setting = nullptr;
}

void SupportFlow::redoModelVisible() { m_hiddenModels.showAgain(); }

void SupportFlow::addSupport() { m_op->setDLPOperationMode(DLPOperationMode::Add); }

void SupportFlow::editSupport() { m_op->setDLPOperationMode(DLPOperationMode::Edit); }

void SupportFlow::deleteSupport() { m_op->setDLPOperationMode(DLPOperationMode::Delete); }

void SupportFlow::autoSupport(int optype) { m_op->autoGenerateSupport(optype); }

void SupportFlow::deleteAllSupport() { m_op->clearAllSupports(); }

QString SupportFlow::getValue(const QString& key) {
    return m_setting ? m_setting->value(key, /*original=*/false) : QString();
}

void SupportFlow::valueChanged(const QString& key, const QString& value) {
    if (!m_setting) return;
    m_setting->setValue(key, value);
    m_setting->saveCrypt();
}

void SupportFlow::resetCurrentParams() {
    if (m_setting) m_setting->reset();
    m_supportPara->refreshDatas();
    emit supportParamChanged();
}

void SupportFlow::shortCutDeleteSupport() { orbit_kernel::askToDeleteChosenSupports(m_op, this); }

void SupportFlow::accept() {
    if (m_op) m_op->accept();
}

void SupportFlow::cancel() {
    if (m_op) m_op->cancel();
}

void SupportFlow::setSupportPara(const QString& key, const QString& value) { m_op->setParam(key, value); }

void SupportFlow::setSupportParas(const QMap<QString, QString>& map) { m_op->setParams(map); }

QString SupportFlow::getSupportPara(const QString& key) { return m_op->getParam(key); }

QMap<QString, QString> SupportFlow::getSupportParas() { return m_op->getParams(); }

void SupportFlow::onParamChangedFuntion(const QString& key) { m_op->onParamChangedFuntion(key); }

void SupportFlow::getslot() {
    if (!inSupportMode()) return;  // there is nothing to copy, and no mode is to be installed
    m_settingCopy = m_setting->copy();
    m_settingCopy->setParent(this);
    m_nextOp = new DLPSupportOp(this);
    m_nextOp->setParams(m_op->getParams());
    m_nextOp->setDLPOperationMode(m_op->dlpOperationMode());
    m_op = m_nextOp;  // the last one stays, detached, until the facade goes
    m_setting = m_settingCopy;

    m_supportPara->bindSetting(m_setting);
    emit supportParamChanged();
    m_supportPara->setDLPSupportOp(m_op);
    zvkernel::setUndoStack(m_op->undoStack());
    orbit_kernel::dirtySliceState();
    orbit_kernel::setOperationMode(m_op);
    pushRaftType();
}

}  // namespace supportbay
