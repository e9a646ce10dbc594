#include "host/kernel/log_file.h"

#include <QDateTime>
#include <QFile>
#include <memory>
#include <mutex>

#include "host/kernel/folders.h"

namespace zvkernel {
namespace {

std::mutex g_mutex;
std::unique_ptr<QFile> g_file;
QtMessageHandler g_console = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_console(type, context, message);

    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + ' ' + message + '\n';
    const std::lock_guard lock(g_mutex);
    if (g_file) g_file->write(line.toUtf8());
}

}  // namespace

LogFile::LogFile(const QString& folder) {
    const QString current = folder + "/VestaBox.log";
    const QString previous = folder + "/VestaBox.previous.log";
    mkMutiDir(folder);
    QFile::remove(previous);
    QFile::rename(current, previous);

    auto file = std::make_unique<QFile>(current);
    if (file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) g_file = std::move(file);
    g_console = qInstallMessageHandler(record);
}

LogFile::~LogFile() {
    qInstallMessageHandler(g_console);
    const std::lock_guard lock(g_mutex);
    g_file.reset();
}

}  // namespace zvkernel
