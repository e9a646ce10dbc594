#include "host/network/printer_device.h"

#include <QSettings>
#include <QUrl>
#include <utility>

#include "host/settings/durable_settings.h"

namespace orbit_kernel {

using namespace device_state;

namespace {

QString nameKey(const PrinterData& data) { return "DeviceNames/" + QUrl::toPercentEncoding(data.m_mac); }
QString fileKey(const PrinterData& data) { return "DeliveredFiles/" + QUrl::toPercentEncoding(data.m_mac); }

}  // namespace

bool isPrinting(TransAndPrintState state) {
    return state == PRINTING_STATE || state == PRINT_PAUSE_STATE || state == PRINT_PAUSEING_STATE ||
           state == PRINT_STOPING_STATE;
}

bool isSelectable(TransAndPrintState state) {
    const auto barred = {TRANS_PAUSE_STATE, TRANSING_STATE, PRINT_STOP_STATE, TOKEN_ERROR, UNCONNECT_STATE};
    return !isPrinting(state) && std::ranges::count(barred, state) == 0;
}

PrinterDevice::PrinterDevice(const PrinterData& data, const Patience& patience) : m_patience(patience), m_data(data) {
    const QVariant remembered = QSettings().value(fileKey(data));
    m_knowsDeliveredFile = remembered.isValid();
    m_deliveredFile = remembered.toString();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &PrinterDevice::giveUp);
}

QString PrinterDevice::name() const { return QSettings().value(nameKey(m_data), m_data.m_name).toString(); }

void PrinterDevice::rename(const QString& name) {
    if (name.trimmed().isEmpty()) return;
    DurableSettings().setValue(nameKey(m_data), name.trimmed());
    emit changed();
}

void PrinterDevice::setToken(const QString& token) {
    m_token = token;
    setState(m_state == TOKEN_ERROR ? INITIALICE_STATE : m_state);
}

bool PrinterDevice::canStartPrint() const {
    const auto barred = {STARTING_STATE, PRINT_ERROR_2, TOKEN_ERROR, UNCONNECT_STATE};
    return !m_deliveredFile.isEmpty() && !hasUpload() && !isPrinting(m_state) &&
           std::ranges::count(barred, m_state) == 0;
}

void PrinterDevice::refresh() {
    if (m_state == PRINT_STOP_STATE) setState(INITIALICE_STATE);
    poll();
}

void PrinterDevice::send(Upload upload) {
    if (!isSelectable(m_state)) return;
    m_upload = std::move(upload);
    setDeliveredFile({});  // a printer deletes its old files when it admits a new one
    m_progress = 0;
    setState(TRANSING_STATE);
    beginUpload();
}

void PrinterDevice::setState(TransAndPrintState state) {
    m_state = state;
    emit changed();
}

void PrinterDevice::setDeliveredFile(const QString& name) {
    if (m_knowsDeliveredFile && name == m_deliveredFile) return;
    m_knowsDeliveredFile = true;
    m_deliveredFile = name;
    DurableSettings().setValue(fileKey(m_data), name);
    emit changed();
}

void PrinterDevice::setProgress(int percent) {
    if (std::exchange(m_progress, percent) != percent) emit changed();
}

void PrinterDevice::endUpload(TransAndPrintState outcome) {
    const bool delivered = outcome == TRANS_FINISHED_STATE;
    if (delivered && m_upload) setDeliveredFile(m_upload->name);
    m_progress = delivered ? 100 : 0;
    m_upload.reset();
    m_deadline.stop();
    setState(outcome);
}

}  // namespace orbit_kernel
