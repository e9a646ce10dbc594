#pragma once

#include <QAbstractListModel>
#include <QSet>

#include "host/network/printer_device.h"

namespace orbit_kernel {

/// A row for each device of the network that passes the filters. Devices are addressed by their role `deviceDN`.
/// A locked model does not change, and catches up when it is unlocked.
class DeviceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    DeviceListModel();
    ~DeviceListModel() override;
    DeviceListModel(const DeviceListModel&) = delete;
    DeviceListModel& operator=(const DeviceListModel&) = delete;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setWifiToken(const QString& deviceNumber, const QString& token);
    /// Stops scanning and polling for this model until its next refresh. Uploads go on.
    Q_INVOKABLE void pauseGetDeviceTask();

signals:
    void checkedChanged();

protected:
    /// Scans now, and keeps watching.
    void watch();
    void setLocked(bool locked);
    void sync();
    /// Nothing happens for an unknown number.
    static void call(const QString& deviceNumber, void (PrinterDevice::*command)());

    /// Leaves out the devices that announce another model of the catalogue; empty for no filter.
    QString m_printerModel;
    QString m_addressPart;
    QList<PrinterDevice*> m_rows;
    /// Only rows that can be sent to.
    QSet<PrinterDevice*> m_checked;

private:
    bool passes(const PrinterDevice& device) const;

    bool m_locked = false;
};

/// `cNetModel`: the devices of one printer model, for the side panel.
class NetModel : public DeviceListModel {
    Q_OBJECT

public:
    Q_INVOKABLE void refreshWifiList(const QString& printerName);
    Q_INVOKABLE void refreshStatusInfo(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::refresh); }
    /// An empty name keeps the old one.
    Q_INVOKABLE void editName(const QString& deviceNumber, const QString& name);
    Q_INVOKABLE void lockSignal(bool locked) { setLocked(locked); }
};

/// `cwModel`: the devices that a slice file can be sent to.
class TransferModel : public DeviceListModel {
    Q_OBJECT
    Q_PROPERTY(int checknum READ checknum NOTIFY checkedChanged)

public:
    int checknum() const { return m_checked.size(); }
    Q_INVOKABLE void setItemChecked(const QString& deviceNumber, bool checked);
    /// To every checked device, under the last path component of `name`.
    Q_INVOKABLE void transSlicerFile(const QString& fileName, const QString& name);

    Q_INVOKABLE void refreshWifiList(bool samePrinter);
    Q_INVOKABLE void switchSamePrinter(bool samePrinter);
    /// Keeps the devices whose address holds `text`. A whole address is also asked directly.
    Q_INVOKABLE void fiterPrinterFromIp(const QString& text);
    /// Ends the filter by address.
    Q_INVOKABLE void showAllTableData() { fiterPrinterFromIp({}); }
    Q_INVOKABLE void lockSiganls(bool locked) { setLocked(locked); }
};

/// `qPrintParam`: all devices, and the commands of the print-control dialog.
class PrintControlModel : public DeviceListModel {
    Q_OBJECT

public:
    Q_INVOKABLE void refreshTableList() { watch(); }
    Q_INVOKABLE void pauseUpload(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::pauseUpload); }
    Q_INVOKABLE void resumeUpload(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::resumeUpload); }
    Q_INVOKABLE void cancelUpload(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::cancelUpload); }
    Q_INVOKABLE void startPrint(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::startPrint); }
    Q_INVOKABLE void pausePrint(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::pausePrint); }
    Q_INVOKABLE void stopPrint(const QString& deviceNumber) { call(deviceNumber, &PrinterDevice::stopPrint); }
};

}  // namespace orbit_kernel
