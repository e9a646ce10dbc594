#include "printer_link/websocket/file_trans_handle.h"

#include <QDebug>
#include <array>

#include "printer_link/websocket/command_names.h"
#include "printer_link/websocket/echo_server.h"
#include "printer_link/websocket/save_folder.h"

namespace {

struct StatusField {
    const char* name = nullptr;
    QString PrintStatusPara::*text = nullptr;
    bool settable = false;
};

constexpr std::array<StatusField, 12> kStatusFields{{
    {"filename", &PrintStatusPara::filename},
    {"sliceLayerCount", &PrintStatusPara::sliceLayerCount},
    {"curSliceLayer", &PrintStatusPara::curSliceLayer},
    {"printRemainTime", &PrintStatusPara::printRemainTime},
    {"initExposure", &PrintStatusPara::initExposure, /*settable=*/true},
    {"delayLight", &PrintStatusPara::delayLight, /*settable=*/true},
    {"printExposure", &PrintStatusPara::printExposure, /*settable=*/true},
    {"printHeight", &PrintStatusPara::printHeight, /*settable=*/true},
    {"eleSpeed", &PrintStatusPara::eleSpeed, /*settable=*/true},
    {"bottomExposureNum", &PrintStatusPara::bottomExposureNum, /*settable=*/true},
    {"layerThickness", &PrintStatusPara::layerThickness},
    {"resin", &PrintStatusPara::resin},
}};

QString tokenOf(const QJsonObject& request) { return request["token"].toString(); }

}  // namespace

ZvFileTransHandle::ZvFileTransHandle(QObject* parent, QWebSocket* socket) : ZvWebHandle(parent, socket) {}

int ZvFileTransHandle::status() {
    if (m_receiving || m_tellingHost) return ReceivingFile;
    return m_printState == CHECKING ? CheckingPrint : Idle;
}

void ZvFileTransHandle::processJson(QJsonObject obj) {
    qDebug() << "strCmd:" << obj.value("cmd").toString();
    switch (wire::commandOf(obj)) {
        case GET_PRINT_STATUS:
            return getPrintStatus(obj);
        case START_FILE:
            return startFile(obj);
        case CANCEL_FILE:
            return cancelFile(obj);
        case START_PRINT:
            return startPrint(obj);
        case PRINT_PAUSE:
            return printPause(obj);
        case PRINT_STOP:
            return printStop(obj);
        case VERSION_CHECK:
            return verSionCheck(obj);
        case PRINT_PARA_SET:
            return setPrintPara(obj);
        default:
            return;
    }
}

void ZvFileTransHandle::startPrint(const QJsonObject& request) {
    const QString name = SaveFolder::reducedName(request["filename"].toString());
    const auto reply = [&](STAET_PRINT_STATUS state) {
        sendMessage(wire::message(START_PRINT, {{"status", wire::nameOf(state)}, {"filename", name}}));
    };

    const int admission = m_server->getFilePrintStatus(tokenOf(request), /*needCheckToken=*/true);
    if (admission == ZvSslEchoServer::RefusedToken) return reply(PRINT_TOKEN_ERROR);
    if (admission != ZvSslEchoServer::Admitted) return reply(BUSY);

    m_printState = CHECKING;
    reply(CHECKING);
    reply(checkFileToPrint(name));
    m_printState = STARTED;
}

ZvFileTransHandle::STAET_PRINT_STATUS ZvFileTransHandle::checkFileToPrint(const QString& name) {
    if (!SaveFolder::isUsableName(name) || !SaveFolder(m_saveDir).enter()) return CHECK_FALSE;
    protectFromCancel(name);
    int checkState = 0;
    emit checkFile(name, checkState);
    if (checkState == ZvSslEchoServer::FileStarted) return STARTED;
    return checkState == ZvSslEchoServer::FileBusy ? BUSY : CHECK_FALSE;
}

// A pause or a stop can arrive while the printer's program checks a file in an event loop of its own. The printer
// stays busy until that check has ended.

void ZvFileTransHandle::printPause(const QJsonObject& request) {
    const int result = m_server->getPrintPauseStatus(tokenOf(request));
    sendMessage(wire::message(PRINT_PAUSE, {{"status", getCmdExeStatusKey(result)}}));
    if (m_printState != CHECKING) m_printState = STARTED;
}

void ZvFileTransHandle::printStop(const QJsonObject& request) {
    const int result = m_server->getPrintStopStatus(tokenOf(request));
    sendMessage(wire::message(PRINT_STOP, {{"status", getCmdExeStatusKey(result)}}));
    if (m_printState != CHECKING) m_printState = UN_START;
}

void ZvFileTransHandle::getPrintStatus(const QJsonObject& request) {
    PrintStatusPara para;
    m_server->getPrinterStatus(para, tokenOf(request));
    QJsonObject reply = wire::message(GET_PRINT_STATUS, {{"printStatus", getPrintStatusKey(para.printStatus)}});
    for (const StatusField& field : kStatusFields) reply[field.name] = para.*field.text;
    sendMessage(reply);
}

void ZvFileTransHandle::setPrintPara(const QJsonObject& request) {
    PrintStatusPara para;
    for (const StatusField& field : kStatusFields) {
        if (field.settable) para.*field.text = request[field.name].toString();
    }
    m_server->setPrintPara(para, tokenOf(request));
    sendMessage(wire::message(PRINT_PARA_SET, {{"status", getCmdExeStatusKey(para.cmdExeStatus)}}));
}

void ZvFileTransHandle::verSionCheck(const QJsonObject&) { sendMessage({{"version", m_server->getVersionCheck()}}); }

QString ZvFileTransHandle::getCmdExeStatusKey(int code) {
    switch (code) {
        case PrintStatusPara::CommandTokenError:
            return "TOKEN_ERROR";
        case PrintStatusPara::CommandSuccess:
            return "CMD_SUCCES";
        case PrintStatusPara::CommandFail:
            return "CMD_FAIL";
        default:
            return {};
    }
}

QString ZvFileTransHandle::getPrintStatusKey(int code) {
    static const QStringList texts{"PRINT_GENERAL", "PRINT_PROCESSING", "PRINT_COMPLETE",   "PRINT_FAIL", "PRINT_END",
                                   "PRINT_STOP",    "PRINT_STOPING",    "PRINT_COMPLETING", "TOKEN_ERROR"};
    return texts.value(code);
}
