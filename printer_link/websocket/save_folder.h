#pragma once

#include <QFileInfoList>
#include <QString>

/// The folder in which a printer keeps what it receives. Names come from the network: check them with `isUsableName`.
class SaveFolder {
public:
    /// Holds the file being received and, behind its bytes, the resume record of an interrupted transfer.
    static constexpr char kTemporaryName[] = "wifi_tranfer.tmp";

    /// The text after the last slash or backslash.
    static QString reducedName(const QString& requested);
    /// Whether a reduced name stands for a file of the folder other than the temporary one.
    static bool isUsableName(const QString& name);

    explicit SaveFolder(QString path) : m_path(std::move(path)) {}

    QString pathOf(const QString& name) const { return m_path + '/' + name; }

    /// Makes the folder the process's current directory.
    bool enter() const;
    /// The files that an admitted upload deletes.
    QFileInfoList oldPrintFiles() const;
    /// In bytes: the free space, plus what the temporary file and the old print files would give back.
    qint64 roomForUpload() const;
    /// Renames the temporary file, replacing any file of that name in one step. The file is synced before and the
    /// folder after, so that a power cut leaves the one file or the other whole; a folder that cannot be synced is no
    /// failure, since the file is in place by then.
    bool publishAs(const QString& name) const;

private:
    QString m_path;
};
