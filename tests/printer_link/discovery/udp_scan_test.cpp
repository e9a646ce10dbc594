#include "printer_link/discovery/udp_scan.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <bit>

#include "printer_link/discovery/interface_list.h"
#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/private_network.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kReplyPort = 18456;

class UdpScanTest : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&scan, &BasicUdpScan::signalPrinterMsg, [this](PrinterData& printer) {
            events << QString("%1|%2|%3").arg(printer.toString(), printer.m_protocol).arg(printer.m_extFlag);
        });
        QObject::connect(&scan, &BasicUdpScan::signalConnectPrinter,
                         [this](const QHostAddress& address) { events << "tcp " + address.toString(); });
        QObject::connect(&scan, &BasicUdpScan::signalWebSocketConnect,
                         [this](const QHostAddress& address) { events << "ws " + address.toString(); });
    }

    QStringList eventsOf(const QByteArray& datagram) {
        scan.receiveMessage(datagram, QHostAddress("::ffff:127.0.0.1"));
        return std::exchange(events, {});
    }

    QStringList events;
    BasicUdpScan scan{kReplyPort};
};

TEST_F(UdpScanTest, RepliesAreStoredOnceAndAnnouncedByTheirState) {
    EXPECT_THAT(eventsOf("20001\ta\tPrêt"), ElementsAre("a\t127.0.0.1\tPrêt\t00|00|0"));
    EXPECT_THAT(eventsOf("20001\tb\t\t10"), ElementsAre("b\t127.0.0.1\t\t10|00|0"));
    EXPECT_THAT(eventsOf(QByteArray("20001\tc\tC\t00\t01\t01\0x", 20)), ElementsAre("c\t127.0.0.1\tC\t00|01|1"));
    for (const char* silent :
         {"20001\ta\tRenamed", "20001\td\tD\t01", "20001\te\tE\t11", "20001\tf", "20001", "20002\tg\tG", "20010", ""}) {
        EXPECT_THAT(eventsOf(silent), IsEmpty()) << silent;
    }
    EXPECT_THAT(scan.getPrinterDataMap()->keys(), ElementsAre("a", "b", "c", "e"));
    EXPECT_EQ(scan.getPrinterDataMap()->value("a").m_name, "Prêt");

    scan.connectPrinterByMac("c");
    EXPECT_THAT(events, ElementsAre("ws 127.0.0.1"));
}

TEST_F(UdpScanTest, FillsAnAttachedTableAndDoesWithoutOne) {
    auto* table = new QMap<QString, PrinterData>;
    scan.attachPrinterDatas(table);
    scan.attachPrinterDatas(table);
    eventsOf("20001\ta\tA");
    EXPECT_EQ(table->size(), 1);

    scan.attachPrinterDatas(nullptr);
    scan.connectPrinterByMac("a");
    EXPECT_THAT(eventsOf("20001\tb\tB"), IsEmpty());
}

/// With a raw socket in the printer's place.
class UdpWireTest : public UdpScanTest {
protected:
    void SetUp() override {
        SKIP_UNLESS_NETWORK_IS_PRIVATE();
        UdpScanTest::SetUp();
        ASSERT_TRUE(printer.bind(QHostAddress::AnyIPv4, 45454));
        ASSERT_TRUE(scan.socketBind());
    }

    QNetworkDatagram nextRequest() {
        EXPECT_TRUE(kit::runUntil([this] { return printer.hasPendingDatagrams(); }));
        return printer.receiveDatagram();
    }

    void reply(const QByteArray& text) { printer.writeDatagram(text, QHostAddress::LocalHost, kReplyPort); }

    bool waitForEvents(int count) {
        return kit::runUntil([&] { return events.size() >= count; });
    }

    kit::FixedPortsLock turn;
    QUdpSocket printer;

    void TearDown() override { scan.socketClose(); }
};

TEST_F(UdpWireTest, ScansAndConnects) {
    scan.scanPrinter();
    const QNetworkDatagram query = nextRequest();
    EXPECT_EQ(query.data(), "10001\t18456");
    EXPECT_EQ(query.destinationAddress().toString(), "127.255.255.255");
    reply("20010");
    reply("20001\ta\tA");
    ASSERT_TRUE(waitForEvents(1));

    scan.connectPrinterByMac("unknown");
    scan.connectPrinterByMac("a");
    EXPECT_EQ(nextRequest().data(), "10010");
    scan.receiveMessage("20010", QHostAddress("127.0.0.2"));
    reply("20010\tignored");
    reply("20010");
    reply("20001\tb\tB");
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_THAT(events, ElementsAre("a\t127.0.0.1\tA\t00|00|0", "tcp 127.0.0.1", "b\t127.0.0.1\tB\t00|00|0"));
}

TEST_F(UdpWireTest, ReplyToAQueryBeforeTheFirstScanDoesNotDeafenIt) {
    PrinterData known;
    known.m_hostAddr = QHostAddress::LocalHost;
    known.m_mac = "known";
    scan.addPrinter("only ask", known);
    EXPECT_EQ(nextRequest().data(), "10001\t18456");
    EXPECT_TRUE(scan.getPrinterDataMap()->isEmpty());
    scan.addPrinter("", known);
    EXPECT_THAT(scan.getPrinterDataMap()->keys(), ElementsAre("known"));

    reply("20001\ta\tA");
    kit::runFor(std::chrono::milliseconds(20));
    scan.scanPrinter();
    reply("20001\tb\tB");
    EXPECT_TRUE(waitForEvents(2));
}

TEST(UdpScanOwnPort, WithPortZeroTakesAPortThatNoOtherSocketShares) {
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    const kit::FixedPortsLock turn;
    QUdpSocket printer;
    ASSERT_TRUE(printer.bind(QHostAddress::AnyIPv4, 45454));
    BasicUdpScan scan(0);
    ASSERT_TRUE(scan.socketBind());
    scan.scanPrinter();
    ASSERT_TRUE(kit::runUntil([&] { return printer.hasPendingDatagrams(); }));
    const QList<QByteArray> query = printer.receiveDatagram().data().split('\t');
    ASSERT_EQ(query.size(), 2);
    const quint16 port = query[1].toUShort();
    EXPECT_NE(port, 0);

    // An application that asked for the same port, as another running one might, must not get it.
    QUdpSocket intruder;
    EXPECT_FALSE(intruder.bind(QHostAddress::Any, port, QUdpSocket::ReuseAddressHint));
}

TEST(InterfaceList, BroadcastAddressesSkipIncompleteEntries) {
    const auto ipv4 = [](const char* text) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, text, &address.sin_addr);
        return std::bit_cast<sockaddr>(address);
    };
    sockaddr host = ipv4("192.168.5.20");
    sockaddr mask = ipv4("255.255.252.0");
    sockaddr otherFamily{};
    otherFamily.sa_family = AF_INET6;

    const std::pair<sockaddr*, sockaddr*> given[] = {
        {nullptr, &mask}, {&host, nullptr}, {&otherFamily, &mask}, {&host, &mask}};
    ifaddrs entries[4]{};
    for (int i = 0; i < 4; ++i) {
        std::tie(entries[i].ifa_addr, entries[i].ifa_netmask) = given[i];
        if (i > 0) entries[i - 1].ifa_next = &entries[i];
    }
    EXPECT_THAT(broadcastAddressesOf(entries), ElementsAre("192.168.7.255"));
}

}  // namespace
