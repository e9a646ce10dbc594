#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <memory>

#include "plugins/support/workflow/hidden_models.h"

namespace orbit_kernel {
class CommonSetting;
class DLPSupportOp;
class ModelN;
}  // namespace orbit_kernel

namespace supportbay {

class SupportPara;

/// An older way into the support mode: the host's tree generator makes the supports, which stay editable supports
/// of the models and are never written back; parameters are reached by key. Nothing creates or registers it.
/// It owns its edit modes, its settings records and its parameter object. For the main thread only.
class SupportFlow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool supportParam READ supportParam NOTIFY supportParamChanged)
    Q_PROPERTY(bool haveSupport READ haveSupport CONSTANT)

public:
    explicit SupportFlow(QObject* parent = nullptr);
    ~SupportFlow() override;
    SupportFlow(const SupportFlow&) = delete;
    SupportFlow& operator=(const SupportFlow&) = delete;

    bool supportParam() const { return true; }
    bool haveSupport() const;

    Q_INVOKABLE void startProcessSupport();
    Q_INVOKABLE void endProcessSupport();
    Q_INVOKABLE void redoModelVisible();
    Q_INVOKABLE void addSupport();
    Q_INVOKABLE void editSupport();
    Q_INVOKABLE void deleteSupport();
    /// `optype` is an `slaWrapper::PointGenType`.
    Q_INVOKABLE void autoSupport(int optype);
    Q_INVOKABLE void deleteAllSupport();
    Q_INVOKABLE void changeSupportTypeIndex(int) {}
    Q_INVOKABLE void setCurrentParamProfile(const QString&) {}
    /// Empty without a settings record.
    Q_INVOKABLE QString getValue(const QString& key);
    Q_INVOKABLE void resetCurrentParams();
    /// Asks whether to delete the supports chosen in delete mode; the answer comes back to `accept` or `cancel`.
    Q_INVOKABLE void shortCutDeleteSupport();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

    // The edit mode's parameters, under the keys of its `setParam`
    void setSupportPara(const QString& key, const QString& value);
    void setSupportParas(const QMap<QString, QString>& map);
    QString getSupportPara(const QString& key);
    QMap<QString, QString> getSupportParas();
    /// Stores and persists a value of the settings record, if one is held.
    void valueChanged(const QString& key, const QString& value);

    orbit_kernel::DLPSupportOp* m_op = nullptr;
    orbit_kernel::DLPSupportOp* m_nextOp = nullptr;
    std::unique_ptr<SupportPara> m_supportPara;
    orbit_kernel::CommonSetting* m_setting = nullptr;
    orbit_kernel::CommonSetting* m_settingCopy = nullptr;
    HiddenModels m_hiddenModels;

signals:
    void supportParamChanged();
    void haveSupportChanged();
    void visSupportsChanged();
    void Scuss();

public slots:
    void slotCurSupportDataChanged(orbit_kernel::CommonSetting* support);
    /// Installs a fresh edit mode that keeps the parameters and sub-mode of the last one, over a copy of the
    /// settings record. Does nothing out of support mode.
    void getslot();
    void onParamChangedFuntion(const QString& key);

private:
    /// Between `startProcessSupport` and `endProcessSupport`, with a settings record.
    bool inSupportMode() const;
    void pushRaftType();
};

}  // namespace supportbay
