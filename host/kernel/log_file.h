#pragma once

#include <QString>

namespace zvkernel {

/// While it lives, Qt's messages go to a file in `folder`; warnings also reach the console.
/// The log of the run before is kept beside it.
class LogFile {
public:
    explicit LogFile(const QString& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
};

}  // namespace zvkernel
