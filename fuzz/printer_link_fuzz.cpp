// The printer's end of the link, fed what a peer may send: JSON commands and upload chunks, well packed or not, with
// dropped connections in between. The printer's answers to the link's questions come from the input too. Whatever
// arrives must stay inside the save folder, and a delivered file must be there when the printer is told of it.

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/kit/input_file.h"
#include "fuzz/kit/qt_target.h"
#include "printer_link/websocket/echo_server.h"
#include "printer_link/websocket/file_trans_handle.h"
#include "printer_link/websocket/wire_format.h"

namespace {

/// What the printer's program answers.
struct Answers {
    int upload = ZvSslEchoServer::Yes;
    int print = ZvSslEchoServer::Yes;
    int check = ZvSslEchoServer::FileStarted;
    int command = ZvSslEchoServer::Yes;
};

enum class Step { Command, RawChunk, PackedChunk, Reconnect, kMaxValue = Reconnect };

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_printer_link";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void answerWith(ZvSslEchoServer& server, const Answers& answers, const QString& folder) {
    QObject::connect(&server, &ZvSslEchoServer::getPrintState,
                     [&](int& answer, const QString&, bool) { answer = answers.upload; });
    QObject::connect(&server, &ZvSslEchoServer::getFilePrintState,
                     [&](int& answer, const QString&, bool) { answer = answers.print; });
    QObject::connect(&server, &ZvSslEchoServer::checkFile, [&](const QString&, int& state) { state = answers.check; });
    QObject::connect(&server, &ZvSslEchoServer::sigDoPrintPause,
                     [&](int& state, const QString&) { state = answers.command; });
    QObject::connect(&server, &ZvSslEchoServer::sigDoPrintStop,
                     [&](int& state, const QString&) { state = answers.command; });
    QObject::connect(&server, &ZvSslEchoServer::sigSetPrintPara,
                     [&](PrintStatusPara& para, const QString&) { para.cmdExeStatus = answers.command; });
    QObject::connect(&server, &ZvSslEchoServer::finish, [folder](const QString& name, int&) {
        const QFileInfo delivered(folder + '/' + name);  // not QDir::filePath, which takes ":a" for a resource
        if (!delivered.isFile() || delivered.absolutePath() != QDir(folder).absolutePath()) std::abort();
    });
}

std::unique_ptr<ZvFileTransHandle> connectionTo(ZvSslEchoServer& server, const QString& folder) {
    auto handle = std::make_unique<ZvFileTransHandle>(&server, nullptr);
    handle->setSaveDir(folder);
    QObject::connect(handle.get(), &ZvFileTransHandle::finish, &server, &ZvSslEchoServer::onFinish);
    QObject::connect(handle.get(), &ZvFileTransHandle::checkFile, &server, &ZvSslEchoServer::checkFile);
    return handle;
}

QByteArray bytesOf(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(wire::kChunkBytes);
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceQt();
    application();
    static const QString startingFolder = QDir::currentPath();
    FuzzedDataProvider input(data, size);
    const QString folder = QString::fromStdString(fuzz::scratchPath("printer"));
    QDir().mkpath(folder);

    Answers answers;
    answers.upload = input.ConsumeIntegralInRange(-1, 1);
    answers.print = input.ConsumeIntegralInRange(-1, 1);
    answers.check = input.ConsumeIntegralInRange(0, 3);
    answers.command = input.ConsumeIntegralInRange(-1, 1);
    {
        ZvSslEchoServer server(0, {}, {}, folder, nullptr);
        answerWith(server, answers, folder);
        auto connection = connectionTo(server, folder);
        while (input.remaining_bytes() > 0) {
            switch (input.ConsumeEnum<Step>()) {
                case Step::Command:
                    connection->processJson(wire::fromText(QString::fromUtf8(bytesOf(input))));
                    break;
                case Step::RawChunk:
                    connection->processBinary(bytesOf(input));
                    break;
                case Step::PackedChunk:
                    connection->processBinary(wire::packChunk(bytesOf(input)));
                    break;
                case Step::Reconnect:
                    connection->onDisconnect();
                    connection = connectionTo(server, folder);
                    break;
            }
        }
        connection->onDisconnect();
    }

    // Nothing but files in the folder: no name from the network may lead elsewhere.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!entry.isFile()) std::abort();
    }
    QDir::setCurrent(startingFolder);  // an upload makes the save folder current
    return 0;
}
