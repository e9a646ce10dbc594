#include "examples/stand_in/stand_in_printer.h"

#include <QDataStream>
#include <QFile>
#include <QNetworkDatagram>
#include <optional>

#include "printer_link/discovery/discovery_protocol.h"
#include "sdk/formats/checksum/check_sum.h"

using Server = ZvSslEchoServer;

namespace {

/// For a sound file whose head we cannot read.
constexpr int kAssumedLayerCount = 100;

bool isSound(const QString& path) {
    return zvdlp::CheckSum::instance().checkFileSum(QFile::encodeName(path).toStdString()) == zvdlp::CheckSum::kOk;
}

/// From the head of a version 3 or version 4 slice file, which follows the version and the machine type.
std::optional<int> layerCountOf(const QString& path) {
    constexpr int kVersionOffset = 13;
    constexpr int kVersion4CountOffset = 36;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kVersionOffset)) return std::nullopt;
    QDataStream head(&file);
    quint16 version = 0;
    quint32 machineTypeBytes = 0;
    head >> version >> machineTypeBytes;
    file.seek(file.pos() + machineTypeBytes);

    qint32 count = 0;
    if (version == 3) {
        quint16 shortCount = 0;
        head >> shortCount;
        count = shortCount;
    } else if (version == 4) {
        head.skipRawData(kVersion4CountOffset);
        head.setByteOrder(QDataStream::LittleEndian);
        head >> count;
    }
    return count > 0 ? std::optional(count) : std::nullopt;
}

}  // namespace

StandInPrinter::StandInPrinter(const Options& options, QObject* parent)
    : QObject(parent), m_options(options), m_server(options.port, {}, {}, options.saveDir, nullptr) {
    const auto admission = [this](int& answer, const QString& token, bool check) { answer = admit(token, check); };
    connect(&m_server, &Server::getPrintState, this, admission);
    connect(&m_server, &Server::getFilePrintState, this, admission);
    connect(&m_server, &Server::finish, this,
            [](const QString& name, int& verdict) { verdict = isSound(name) ? GoodFile : BadFile; });
    connect(&m_server, &Server::checkFile, this, [this](const QString& name, int& answer) {
        if (startPrint(name)) answer = Server::FileStarted;
    });
    connect(&m_server, &Server::sifGetVersionCheck, this, [](QString& version) { version = "1"; });
    connect(&m_server, &Server::sigDoPrintPause, this,
            [this](int& answer, const QString& token) { answer = togglePause(token); });
    connect(&m_server, &Server::sigDoPrintStop, this,
            [this](int& answer, const QString& token) { answer = stop(token); });
    connect(&m_server, &Server::sigGetPrinterStatus, this,
            [this](PrintStatusPara& para, const QString& token) { para = statusFor(token); });
    connect(&m_server, &Server::sigSetPrintPara, this,
            [this](PrintStatusPara& para, const QString& token) { para.cmdExeStatus = apply(para, token); });

    m_layerTimer.setInterval(options.layerTime);
    connect(&m_layerTimer, &QTimer::timeout, this, [this] { showLayer(m_layer + 1); });
    connect(&m_discovery, &QUdpSocket::readyRead, this, &StandInPrinter::answerQueries);
}

bool StandInPrinter::accepts(const QString& token) const {
    return m_options.password.isEmpty() || token == m_options.password;
}

bool StandInPrinter::isPrinting() const {
    return m_status.printStatus == PrintStatusPara::Processing || m_status.printStatus == PrintStatusPara::Stop;
}

Server::Answer StandInPrinter::admit(const QString& token, bool needCheckToken) const {
    if (needCheckToken && !accepts(token)) return Server::WrongToken;
    return isPrinting() ? Server::No : Server::Yes;
}

bool StandInPrinter::startPrint(const QString& name) {
    if (!isSound(name)) return false;
    m_layerCount = layerCountOf(name).value_or(kAssumedLayerCount);
    m_status.filename = name;
    m_status.sliceLayerCount = QString::number(m_layerCount);
    m_status.printStatus = PrintStatusPara::Processing;
    m_layerTimer.start();
    showLayer(1);
    return true;
}

void StandInPrinter::showLayer(int layer) {
    const auto remaining = m_options.layerTime * (m_layerCount - layer + 1);
    m_status.printRemainTime = QString::number(std::chrono::ceil<std::chrono::seconds>(remaining).count());
    if (layer > m_layerCount) {
        m_layerTimer.stop();
        m_status.printStatus = PrintStatusPara::Complete;
        return;
    }
    m_layer = layer;
    m_status.curSliceLayer = QString::number(layer);
}

Server::Answer StandInPrinter::togglePause(const QString& token) {
    if (!accepts(token)) return Server::WrongToken;
    if (!isPrinting()) return Server::No;
    if (m_layerTimer.isActive()) {
        m_layerTimer.stop();
        m_status.printStatus = PrintStatusPara::Stop;
    } else {
        m_layerTimer.start();
        m_status.printStatus = PrintStatusPara::Processing;
    }
    return Server::Yes;
}

Server::Answer StandInPrinter::stop(const QString& token) {
    if (!accepts(token)) return Server::WrongToken;
    if (!isPrinting()) return Server::No;
    m_layerTimer.stop();
    m_status.printStatus = PrintStatusPara::End;
    m_status.printRemainTime = "0";
    return Server::Yes;
}

PrintStatusPara StandInPrinter::statusFor(const QString& token) const {
    if (accepts(token)) return m_status;
    PrintStatusPara refusal;
    refusal.printStatus = PrintStatusPara::StatusTokenError;
    return refusal;
}

PrintStatusPara::CommandResult StandInPrinter::apply(const PrintStatusPara& para, const QString& token) {
    if (!accepts(token)) return PrintStatusPara::CommandTokenError;
    for (const auto text :
         {&PrintStatusPara::initExposure, &PrintStatusPara::delayLight, &PrintStatusPara::printExposure,
          &PrintStatusPara::printHeight, &PrintStatusPara::eleSpeed, &PrintStatusPara::bottomExposureNum}) {
        if (!(para.*text).isEmpty()) m_status.*text = para.*text;
    }
    return PrintStatusPara::CommandSuccess;
}

bool StandInPrinter::answerDiscovery() {
    return m_discovery.bind(QHostAddress::AnyIPv4, discovery::kPrinterUdpPort, QUdpSocket::ShareAddress);
}

void StandInPrinter::answerQueries() {
    // The port tells several stand-ins on one machine apart.
    const QStringList online{QString::number(discovery::Online), QString("stand-in-%1").arg(port()), m_options.name,
                             "00", discovery::kWebSocketProtocol};
    while (m_discovery.hasPendingDatagrams()) {
        const QNetworkDatagram query = m_discovery.receiveDatagram();
        const QByteArrayList fields = query.data().split(discovery::kSeparator);
        const quint16 replyPort = fields.value(1).toUShort();
        if (fields.first().toInt() != discovery::Query || replyPort == 0) continue;
        m_discovery.writeDatagram(online.join(discovery::kSeparator).toUtf8(), query.senderAddress(), replyPort);
    }
}
