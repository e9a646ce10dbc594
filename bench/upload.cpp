// Uploads 200 MB over loopback, with both ends on one thread so that nothing overlaps, and compares that with
// compressing and inflating the chunks alone.

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <cmath>
#include <random>

#include "bench/report.h"
#include "printer_link/websocket/echo_client.h"
#include "printer_link/websocket/echo_server.h"
#include "printer_link/websocket/wire_format.h"
#include "tests/kit/peak_memory.h"
#include "tests/kit/temp_folder.h"

namespace {

constexpr qint64 kFileBytes = 200'000'000;

/// Random bytes, each repeated `runLength` times.
void writeSample(const QString& path, int runLength) {
    std::mt19937 random(1);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (qint64 left = kFileBytes; left > 0; left -= wire::kChunkBytes) {
        QByteArray chunk;
        while (chunk.size() < wire::kChunkBytes) chunk.append(runLength, static_cast<char>(random()));
        file.write(chunk.constData(), std::min(left, wire::kChunkBytes));
    }
}

double codecSeconds(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    double seconds = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(wire::kChunkBytes);
        seconds += bench::seconds([&] { qUncompress(qCompress(chunk)); });
    }
    return seconds;
}

bool upload(const QString& path, const QString& saveDir) {
    ZvSslEchoServer server(0, {}, {}, saveDir, nullptr);
    QObject::connect(&server, &ZvSslEchoServer::getPrintState, [](int& answer) { answer = ZvSslEchoServer::Yes; });

    QEventLoop loop;
    ZvSslEchoClient client(QUrl(QString("ws://127.0.0.1:%1").arg(server.serverPort())));
    QObject::connect(&client, &ZvSslEchoClient::connected, [&] { client.sendFile(path, "sample.zvdlp"); });
    QObject::connect(&client, &ZvSslEchoClient::finish, [&] { loop.exit(0); });
    QObject::connect(&client, &ZvSslEchoClient::transError, [&] { loop.exit(1); });
    QObject::connect(&client, &ZvSslEchoClient::disconnected, [&] { loop.exit(1); });
    return server.serverPort() != 0 && loop.exec() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules("default.debug=false");
    const kit::TempFolder source;
    const kit::TempFolder printer;
    const QString path = QString::fromStdString(source / "sample");

    // On a shared machine either side of the ratio may be slowed by others: each is timed three times, in turn with
    // the other, and the quickest of each counts.
    constexpr int kRounds = 3;
    for (const auto& [name, runLength] : {std::pair<std::string, int>{"random bytes", 1}, {"short runs", 8}}) {
        writeSample(path, runLength);
        double codec = INFINITY, uploadSeconds = INFINITY, chunksHeld = 0;
        for (int round = 0; round < kRounds; ++round) {
            codec = std::min(codec, codecSeconds(path));
            kit::resetPeakMemory();
            const double memoryBefore = kit::peakMemoryMiB();
            bool delivered = false;
            uploadSeconds =
                std::min(uploadSeconds,
                         bench::seconds([&] { delivered = upload(path, QString::fromStdString(printer.path())); }));
            if (!delivered) {
                std::fprintf(stderr, "The upload failed\n");
                return 1;
            }
            chunksHeld = std::max(chunksHeld, (kit::peakMemoryMiB() - memoryBefore) * (1 << 20) / wire::kChunkBytes);
        }
        bench::reportTime("200 MB of " + name + ": compress and inflate", codec);
        bench::reportTime("200 MB of " + name + ": upload", uploadSeconds);
        bench::reportFigure("200 MB of " + name + ": ratio", uploadSeconds / codec, "times");
        bench::reportFigure("200 MB of " + name + ": growth of the peak memory, both ends (largest)", chunksHeld,
                            "chunks");
    }
}
