#pragma once

#include <QJsonObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "printer_link/discovery/printer_data.h"

namespace orbit_kernel {
namespace device_state {
Q_NAMESPACE

/// In QML: `TransAndPrintState`.
enum TransAndPrintState {
    INITIALICE_STATE = 0,
    TRANSPREPARED_STATE = 1,
    TRANS_PAUSE_STATE = 2,
    TRANS_STOP_STATE = 3,
    TRANSING_STATE = 4,
    TRANS_FINISHED_STATE = 5,
    PRINTING_STATE = 6,
    PRINT_PAUSE_STATE = 7,
    PRINT_PAUSEING_STATE = 8,
    PRINT_STOP_STATE = 9,
    PRINT_STOPING_STATE = 10,
    PRINT_FINISHED_STATE = 11,
    TOKEN_ERROR = 12,
    TRANS_ERROR_1 = 21,  ///< the printer is busy
    TRANS_ERROR_2 = 22,  ///< it cannot take a file now
    TRANS_ERROR_3 = 23,  ///< any other failure of an upload
    PRINT_ERROR_1 = 31,  ///< the printer is busy
    PRINT_ERROR_2 = 32,  ///< it is checking the file
    PRINT_ERROR_3 = 33,  ///< it has rejected the file
    PRINT_ERROR_4 = 34,  ///< the print has failed
    STARTING_STATE = 100,
    UNCONNECT_STATE = 101,
};
Q_ENUM_NS(TransAndPrintState)

}  // namespace device_state

using device_state::TransAndPrintState;

/// Whether a printer in that state may be sent a file.
bool isSelectable(TransAndPrintState state);
/// A print is under way, if only paused.
bool isPrinting(TransAndPrintState state);

/// How long a printer may stay silent before it counts as gone.
struct Patience {
    std::chrono::milliseconds forReply{6'000};
    std::chrono::milliseconds forWork{30'000};  ///< to take a chunk, or to check a file
};

struct Upload {
    QString path;
    QString name;                      ///< on the printer
    std::shared_ptr<const void> hold;  ///< keeps the file at `path` in existence
};

/// One printer of the network, whichever protocol it speaks. No call waits for it. A command that does not suit the
/// state, or that the protocol lacks, does nothing.
class PrinterDevice : public QObject {
    Q_OBJECT

public:
    /// `patience` must outlive the device.
    PrinterDevice(const PrinterData& data, const Patience& patience);

    const PrinterData& announcement() const { return m_data; }
    void setAnnouncement(const PrinterData& data) { m_data = data; }
    /// The user's name for it, or else the announced one.
    QString name() const;
    void rename(const QString& name);

    TransAndPrintState state() const { return m_state; }
    /// Of the upload, in percent.
    int progress() const { return m_progress; }
    /// An upload runs, or waits to be resumed.
    bool hasUpload() const { return m_upload.has_value(); }
    /// The file that the printer holds for printing, as far as this program knows: the last one that arrived whole,
    /// also in an earlier run, or the one that the printer says it prints.
    const QString& deliveredFile() const { return m_deliveredFile; }
    /// Whether this program has seen what the printer holds, if only that it holds nothing: since the last upload
    /// began, also in an earlier run.
    bool knowsDeliveredFile() const { return m_knowsDeliveredFile; }
    /// The printer's last status reply, and its screen's hours of use; empty when unknown.
    const QJsonObject& status() const { return m_status; }
    const QString& workingLife() const { return m_workingLife; }

    /// The password lives in memory only.
    const QString& token() const { return m_token; }
    /// The printer asks for a password, and none has been given: a printer that asks for one refuses every question
    /// without it.
    bool waitsForPassword() const { return m_state == device_state::TOKEN_ERROR && m_token.isEmpty(); }
    /// The file that it holds can be printed now, as far as this program knows: a printer refuses a print to a
    /// password that it has refused already.
    bool canStartPrint() const;
    virtual void setToken(const QString& token);

    /// Called at intervals while the printer is watched or has an upload.
    virtual void poll() {}
    /// Forgets that the last print was stopped, and asks the printer anew.
    void refresh();

    virtual bool takesCommands() const { return false; }
    void send(Upload upload);
    virtual void cancelUpload() = 0;
    virtual void pauseUpload() {}
    virtual void resumeUpload() {}
    virtual void startPrint() {}
    /// Continues a paused print.
    virtual void pausePrint() {}
    virtual void stopPrint() {}

signals:
    void changed();
    /// For the user.
    void failed(const QString& message);

protected:
    virtual void beginUpload() = 0;
    /// `m_deadline` has passed.
    virtual void giveUp() = 0;

    void setState(TransAndPrintState state);
    void setProgress(int percent);
    /// Remembered for the next run; empty when the printer holds no file to print.
    void setDeliveredFile(const QString& name);
    /// Lets go of the file. With `TRANS_FINISHED_STATE` it has been delivered.
    void endUpload(TransAndPrintState outcome);

    const Patience& m_patience;
    QTimer m_deadline;
    std::optional<Upload> m_upload;
    QJsonObject m_status;
    QString m_workingLife;

private:
    PrinterData m_data;
    TransAndPrintState m_state = device_state::INITIALICE_STATE;
    int m_progress = 0;
    QString m_deliveredFile;
    bool m_knowsDeliveredFile = false;
    QString m_token;
};

}  // namespace orbit_kernel
