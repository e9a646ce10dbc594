#include "tests/kit/qt/log_capture.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace kit {
namespace {

std::mutex logMutex;
LogCapture* innermost = nullptr;

}  // namespace

LogCapture::LogCapture() {
    const std::scoped_lock lock(logMutex);
    outer = std::exchange(innermost, this);
    // Installed under the lock, which a member initialiser would run before.
    earlierHandler = qInstallMessageHandler(collect);  // NOLINT(cppcoreguidelines-prefer-member-initializer)
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    qInstallMessageHandler(earlierHandler);
    innermost = outer;
}

QString LogCapture::text() const {
    const std::scoped_lock lock(logMutex);
    return lines;
}

void LogCapture::collect(QtMsgType type, const QMessageLogContext&, const QString& line) {
    const std::scoped_lock lock(logMutex);
    if (innermost) innermost->lines += line + '\n';
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(line));
}

}  // namespace kit
