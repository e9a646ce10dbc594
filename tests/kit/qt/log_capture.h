#pragma once

#include <QString>

namespace kit {

/// While it lives, collects Qt's log lines. Debug lines are kept from the terminal; warnings are passed on.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString text() const;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& line);

    LogCapture* outer;
    QtMessageHandler earlierHandler;
    QString lines;
};

}  // namespace kit
