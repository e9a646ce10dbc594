// The printer scan, fed the datagrams that anyone on the network may send, from senders that the input chooses. Each
// printer that lands in the table is then connected to, and a connect request is answered at most once.

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "fuzz/kit/qt_target.h"
#include "printer_link/discovery/udp_scan.h"

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_discovery";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QHostAddress senderOf(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return QHostAddress(input.ConsumeIntegral<quint32>());
    Q_IPV6ADDR address;
    for (quint8& byte : address.c) byte = input.ConsumeIntegral<quint8>();
    return QHostAddress(address);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceQt();
    application();
    FuzzedDataProvider input(data, size);
    BasicUdpScan scan(0);
    int requests = 0, answers = 0;
    QObject::connect(&scan, &BasicUdpScan::signalConnectPrinter, [&](const QHostAddress&) { ++answers; });
    QObject::connect(&scan, &BasicUdpScan::signalPrinterMsg, [&](PrinterData& printer) {
        if (printer.m_mac.isNull()) std::abort();
    });

    while (input.remaining_bytes() > 0) {
        const QHostAddress sender = senderOf(input);
        const std::string datagram = input.ConsumeRandomLengthString(1 << 16);
        scan.receiveMessage(QByteArray(datagram.data(), static_cast<int>(datagram.size())), sender);
        if (input.ConsumeBool()) {
            for (const QString& key : scan.getPrinterDataMap()->keys()) {
                const PrinterData printer = scan.getPrinterDataMap()->value(key);
                requests += printer.m_protocol != "01";
                scan.connectPrinterByMac(key);
            }
        }
    }
    if (answers > requests) std::abort();
    return 0;
}
