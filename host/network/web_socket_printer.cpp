#include "host/network/web_socket_printer.h"

#include <QMap>
#include <iterator>
#include <utility>

#include "printer_link/websocket/echo_client.h"

namespace orbit_kernel {

using namespace device_state;

namespace {

/// A printer's "checkstate" is 0 for no verdict, 1 for a good file and 2 when it is too busy to look.
constexpr int kFirstBadVerdict = 3;
constexpr int kMostBusyAnswers = 60;  // to an attempt to resume; there is one at each poll

/// The outcome of an upload or a command stays on show while the printer is idle.
TransAndPrintState stateAfter(const QString& printStatus, TransAndPrintState shown) {
    if (printStatus == "TOKEN_ERROR" || shown == TOKEN_ERROR) return TOKEN_ERROR;
    if (printStatus == "PRINT_PROCESSING" || printStatus == "PRINT_COMPLETING") return PRINTING_STATE;
    if (printStatus == "PRINT_STOP") return PRINT_PAUSE_STATE;
    if (printStatus == "PRINT_STOPING") return shown == PRINT_PAUSEING_STATE ? shown : PRINT_STOPING_STATE;

    const bool followsPrinter = isPrinting(shown) || shown == INITIALICE_STATE || shown == PRINT_STOP_STATE ||
                                shown == PRINT_FINISHED_STATE || shown == PRINT_ERROR_4;
    if (!followsPrinter) return shown;
    if (printStatus == "PRINT_COMPLETE") return PRINT_FINISHED_STATE;
    if (printStatus == "PRINT_FAIL") return PRINT_ERROR_4;
    const bool seenToStop = printStatus == "PRINT_END" && (isPrinting(shown) || shown == PRINT_STOP_STATE);
    return seenToStop ? PRINT_STOP_STATE : INITIALICE_STATE;
}

}  // namespace

WebSocketPrinter::WebSocketPrinter(const PrinterData& data, const Patience& patience, const int& port)
    : PrinterDevice(data, patience), m_port(port) {
    setState(UNCONNECT_STATE);
}

WebSocketPrinter::~WebSocketPrinter() = default;

void WebSocketPrinter::setToken(const QString& token) {
    m_statusOutdated = m_statusAsked;
    PrinterDevice::setToken(token);
    poll();
}

void WebSocketPrinter::poll() {
    if (state() == TRANS_PAUSE_STATE) return;
    if (!m_connected) {
        // A refused attempt ends without a signal.
        if (m_client && m_client->socketConnectStatus() == QAbstractSocket::UnconnectedState) giveUp();
        if (!m_client) open();
    } else if (!isWorking() && !std::exchange(m_statusAsked, true)) {
        m_client->getPrintStatusCmd(token());
        m_deadline.start(m_patience.forReply);
    }
}

void WebSocketPrinter::open() {
    close();
    QUrl url("ws://");
    url.setHost(announcement().m_hostAddr.toString());
    url.setPort(m_port);
    m_client = std::make_unique<ZvSslEchoClient>(url);
    m_deadline.start(m_patience.forReply);

    using Client = ZvSslEchoClient;
    const Client* client = m_client.get();
    connect(client, &Client::connected, this, &WebSocketPrinter::onConnected);
    connect(client, &Client::disconnected, this, &WebSocketPrinter::giveUp);
    connect(client, &Client::jsonMessageReceived, this, &WebSocketPrinter::onReply);
    connect(client, &Client::getPrinterStatusInfo, this, &WebSocketPrinter::onStatus);
    connect(client, &Client::printErrorCode, this, &WebSocketPrinter::onPrintStart);
    connect(client, &Client::transError, this, &WebSocketPrinter::onUploadError);
    connect(client, &Client::finish, this, [this](const QString&, int verdict) { onUploadChecked(verdict); });
    connect(client, &Client::fileTransProgress, this, [this](const QString&, qint64 total, qint64 received) {
        if (state() != TRANSING_STATE || total <= 0) return;
        stopResuming();
        setProgress(static_cast<int>(std::clamp(100.0 * received / total, 1.0, 99.0)));
    });
    connect(client, &Client::slotGetPrinterWorkingLife, this, [this](const QJsonObject& reply) {
        m_workingLife = reply["workingLife"].toVariant().toString();
        emit changed();
    });
}

void WebSocketPrinter::close() {
    m_client.reset();
    m_deadline.stop();
    m_connected = m_statusAsked = m_statusOutdated = false;
}

void WebSocketPrinter::giveUp() {
    const bool uploadCut = state() == TRANSING_STATE && !std::exchange(m_resuming, true);
    close();
    m_status = {};
    setState(UNCONNECT_STATE);
    if (uploadCut) {
        emit failed(tr("The connection to \"%1\" was lost. Sending goes on when the printer is back.").arg(name()));
    }
}

void WebSocketPrinter::onConnected() {
    m_connected = true;
    m_deadline.stop();
    m_client->getPrintworkingLife(token());
    if (m_upload) return beginUpload();
    if (state() == UNCONNECT_STATE) setState(INITIALICE_STATE);
    poll();
}

bool WebSocketPrinter::isWorking() const {
    return state() == TRANSING_STATE || state() == STARTING_STATE || state() == PRINT_ERROR_2;
}

/// Comes after the reply's own signal.
void WebSocketPrinter::onReply(const QJsonObject& reply) {
    if (isWorking()) {
        m_deadline.start(m_patience.forWork);
    } else if (!m_statusAsked) {
        m_deadline.stop();
    }
    // Pausing and stopping are not given while a file is on its way, so a result then answers nothing of ours, and
    // must not take the upload's state.
    const bool commandResult = reply["cmd"] == "PRINT_PAUSE" || reply["cmd"] == "PRINT_STOP";
    if (commandResult && !m_upload) onCommandResult(reply["status"].toString());
}

void WebSocketPrinter::onStatus(const QJsonObject& status) {
    m_statusAsked = false;
    if (std::exchange(m_statusOutdated, false)) return poll();
    m_status = status;
    if (!isWorking()) setState(stateAfter(status["printStatus"].toString(), state()));
    // A printer names no file that it holds, only the one that it prints, or printed last. The one it prints is the
    // newest that it was sent, since a printer admits none while it prints and deletes the others as it admits one.
    // The one it printed last it holds still, unless an upload came since, which this program would know of had it
    // been its own.
    const QString printed = status["filename"].toString();
    if (!printed.isEmpty() && (isPrinting(state()) || !knowsDeliveredFile())) setDeliveredFile(printed);
}

void WebSocketPrinter::awaitOutcome(TransAndPrintState state) {
    m_statusOutdated = m_statusAsked;
    setState(state);
    m_deadline.start(isWorking() ? m_patience.forWork : m_patience.forReply);
}

void WebSocketPrinter::beginUpload() {
    awaitOutcome(TRANSING_STATE);
    if (!m_connected) return open();
    m_client->sendFile(m_upload->path, m_upload->name);
}

void WebSocketPrinter::onUploadError(int code) {
    if (state() != TRANSING_STATE) return;
    static const QMap<int, TransAndPrintState> states{{1, TRANS_ERROR_1}, {2, TRANS_ERROR_2}, {4, TOKEN_ERROR}};
    const TransAndPrintState outcome = states.value(code, TRANS_ERROR_3);
    // A printer that has not yet noticed the end of the earlier connection calls itself busy.
    if (m_resuming && outcome == TRANS_ERROR_1 && ++m_busyAnswers < kMostBusyAnswers) return giveUp();

    const QString file = m_upload->name;
    stopResuming();
    endUpload(outcome);
    emit failed(tr("\"%1\" could not be sent to \"%2\".").arg(file, name()));
}

void WebSocketPrinter::stopResuming() {
    m_resuming = false;
    m_busyAnswers = 0;
}

void WebSocketPrinter::onUploadChecked(int verdict) {
    if (state() != TRANSING_STATE) return;
    const QString file = m_upload->name;
    const bool rejected = verdict >= kFirstBadVerdict;
    endUpload(rejected ? PRINT_ERROR_3 : TRANS_FINISHED_STATE);
    if (rejected) emit failed(tr("\"%1\" did not pass the check of \"%2\".").arg(file, name()));
}

void WebSocketPrinter::cancelUpload() {
    if (!m_upload) return;
    stopResuming();
    if (m_connected) m_client->cancel();
    endUpload(state() == UNCONNECT_STATE ? UNCONNECT_STATE : TRANS_STOP_STATE);
}

void WebSocketPrinter::pauseUpload() {
    if (state() != TRANSING_STATE) return;
    close();
    setState(TRANS_PAUSE_STATE);
}

void WebSocketPrinter::resumeUpload() {
    if (state() != TRANS_PAUSE_STATE) return;
    m_resuming = true;
    beginUpload();
}

void WebSocketPrinter::startPrint() {
    if (!m_connected || !canStartPrint()) return;
    awaitOutcome(STARTING_STATE);
    m_client->printStartCmd(deliveredFile(), token());
}

void WebSocketPrinter::onPrintStart(int code) {
    constexpr TransAndPrintState kStates[] = {PRINTING_STATE, PRINT_ERROR_1, PRINT_ERROR_2, PRINT_ERROR_3, TOKEN_ERROR};
    if (m_upload) return;
    const bool known = code >= 0 && code < static_cast<int>(std::size(kStates));
    setState(known ? kStates[code] : TRANS_ERROR_3);  // shown as "Unknown Error"
    poll();
}

void WebSocketPrinter::pausePrint() {
    if (state() != PRINTING_STATE && state() != PRINT_PAUSE_STATE) return;
    awaitOutcome(state() == PRINTING_STATE ? PRINT_PAUSEING_STATE : PRINTING_STATE);
    m_client->printPauseCmd(token());
}

void WebSocketPrinter::stopPrint() {
    if (!isPrinting(state())) return;
    awaitOutcome(PRINT_STOPING_STATE);
    m_client->printStopCmd(token());
}

void WebSocketPrinter::onCommandResult(const QString& result) {
    if (result == "TOKEN_ERROR") return setState(TOKEN_ERROR);
    poll();
    if (result != "CMD_SUCCES") emit failed(tr("\"%1\" has refused the command.").arg(name()));
}

}  // namespace orbit_kernel
