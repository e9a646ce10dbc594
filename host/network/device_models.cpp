#include "host/network/device_models.h"

#include "host/network/printer_network.h"
#include "host/printers/printer_controller.h"
#include "host/slicing/slice_flow.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {

using namespace device_state;

namespace {

/// The colour of a device's dot.
enum Health { Offline, Ready, Busy, Faulty };

Health healthOf(const PrinterDevice& device) {
    const TransAndPrintState state = device.state();
    if (state == UNCONNECT_STATE) return Offline;
    if (device.waitsForPassword()) return Busy;
    if (state == TOKEN_ERROR) return Faulty;
    if (state == TRANS_ERROR_3 || state == PRINT_ERROR_3 || state == PRINT_ERROR_4) return Faulty;
    return state == PRINT_STOP_STATE || (isSelectable(state) && state < TOKEN_ERROR) ? Ready : Busy;
}

struct Role {
    const char* name;
    QVariant (*read)(const PrinterDevice&);
};

using Device = const PrinterDevice&;

constexpr int kCheckedRole = Qt::UserRole;
constexpr int kFirstRole = kCheckedRole + 1;
constexpr Role kRoles[] = {
    {"deviceDN", [](Device d) -> QVariant { return d.announcement().m_mac; }},
    {"deviceIP", [](Device d) -> QVariant { return d.announcement().m_hostAddr.toString(); }},
    {"deviceName", [](Device d) -> QVariant { return d.name(); }},
    {"defaultDeviceName", [](Device d) -> QVariant { return d.announcement().m_name; }},
    {"deviceState", [](Device d) -> QVariant { return int(healthOf(d)); }},
    {"workingLifes", [](Device d) -> QVariant { return d.workingLife(); }},
    {"curState", [](Device d) -> QVariant { return int(d.state()); }},
    {"curToken", [](Device d) -> QVariant { return d.token(); }},
    {"waitsForPassword", [](Device d) -> QVariant { return d.waitsForPassword(); }},
    {"curProgress", [](Device d) -> QVariant { return d.progress(); }},
    {"selectable", [](Device d) -> QVariant { return isSelectable(d.state()); }},
    {"printing", [](Device d) -> QVariant { return isPrinting(d.state()); }},
    {"hasUpload", [](Device d) -> QVariant { return d.hasUpload(); }},
    {"takesCommands", [](Device d) -> QVariant { return d.takesCommands(); }},
    {"deliveredFile", [](Device d) -> QVariant { return d.deliveredFile(); }},
    {"canStartPrint", [](Device d) -> QVariant { return d.canStartPrint(); }},
    {"printFile", [](Device d) -> QVariant { return d.status()["filename"].toString(); }},
    {"printLayer", [](Device d) -> QVariant { return d.status()["curSliceLayer"].toString().toInt(); }},
    {"printLayers", [](Device d) -> QVariant { return d.status()["sliceLayerCount"].toString().toInt(); }},
    {"secondsLeft", [](Device d) -> QVariant { return d.status()["printRemainTime"].toString().toInt(); }},
};

PrinterNetwork& network() { return PrinterNetwork::instance(); }

}  // namespace

DeviceListModel::DeviceListModel() { connect(&network(), &PrinterNetwork::changed, this, &DeviceListModel::sync); }

DeviceListModel::~DeviceListModel() { pauseGetDeviceTask(); }

int DeviceListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant DeviceListModel::data(const QModelIndex& index, int role) const {
    PrinterDevice* device = m_rows.value(index.row());
    if (!device || role < kCheckedRole || role >= kFirstRole + std::ssize(kRoles)) return {};
    return role == kCheckedRole ? m_checked.contains(device) : kRoles[role - kFirstRole].read(*device);
}

QHash<int, QByteArray> DeviceListModel::roleNames() const {
    QHash<int, QByteArray> names{{kCheckedRole, "curItemChecked"}};
    for (int i = 0; i < std::ssize(kRoles); ++i) names.insert(kFirstRole + i, kRoles[i].name);
    return names;
}

void DeviceListModel::setWifiToken(const QString& deviceNumber, const QString& token) {
    if (PrinterDevice* device = network().device(deviceNumber)) device->setToken(token);
}

void DeviceListModel::pauseGetDeviceTask() { network().setWatching(this, false); }

void DeviceListModel::watch() {
    network().setWatching(this, true);
    network().refresh();
    sync();
}

void DeviceListModel::setLocked(bool locked) {
    m_locked = locked;
    sync();
}

void DeviceListModel::call(const QString& deviceNumber, void (PrinterDevice::*command)()) {
    if (PrinterDevice* device = network().device(deviceNumber)) (device->*command)();
}

bool DeviceListModel::passes(const PrinterDevice& device) const {
    const PrinterData& data = device.announcement();
    const bool otherModel = !m_printerModel.isEmpty() && data.m_name != m_printerModel && findPrinterModel(data.m_name);
    return !otherModel && data.m_hostAddr.toString().contains(m_addressPart);
}

/// Row by row, so that a field in which the user is typing survives.
void DeviceListModel::sync() {
    if (m_locked) return;
    int row = 0;
    for (PrinterDevice* device : network().devices()) {
        const bool listed = m_rows.value(row) == device;
        const bool wanted = passes(*device);
        if (!wanted || !isSelectable(device->state())) m_checked.remove(device);
        if (wanted && !listed) {
            beginInsertRows({}, row, row);
            m_rows.insert(row, device);
            endInsertRows();
        } else if (!wanted && listed) {
            beginRemoveRows({}, row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
        row += wanted;
    }
    if (row > 0) emit dataChanged(index(0), index(row - 1));
    emit checkedChanged();
}

void NetModel::refreshWifiList(const QString& printerName) {
    m_printerModel = printerName;
    watch();
}

void NetModel::editName(const QString& deviceNumber, const QString& name) {
    if (PrinterDevice* device = network().device(deviceNumber)) device->rename(name);
}

void TransferModel::setItemChecked(const QString& deviceNumber, bool checked) {
    PrinterDevice* device = network().device(deviceNumber);
    m_checked.remove(device);
    if (checked && m_rows.contains(device)) m_checked.insert(device);
    sync();
}

void TransferModel::transSlicerFile(const QString& fileName, const QString& name) {
    const QString remoteName = sliceFileName(name);
    if (remoteName.isEmpty()) return;
    if (m_checked.isEmpty()) return showMessage(tr("The chosen printer is no longer ready. Nothing was sent."));
    for (PrinterDevice* device : m_checked.values()) {
        device->send({fileName, remoteName, SliceFlow::instance().holdWifiFile()});
    }
}

void TransferModel::refreshWifiList(bool samePrinter) {
    switchSamePrinter(samePrinter);
    watch();
}

void TransferModel::switchSamePrinter(bool samePrinter) {
    m_printerModel = samePrinter ? PrinterController::instance().currentPrinterName() : QString();
    sync();
}

void TransferModel::fiterPrinterFromIp(const QString& text) {
    m_addressPart = text.trimmed();
    const QHostAddress address(m_addressPart);
    if (!address.isNull() && address.toString() == m_addressPart) network().query(address);
    sync();
}

}  // namespace orbit_kernel
