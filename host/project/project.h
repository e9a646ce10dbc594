#pragma once

#include "host/project/project_file.h"
#include "host/scene/space_manager.h"

namespace orbit_kernel {

/// The receiver of "NewProjectMessageDlg" when the project itself has to ask.
class SaveQuestion : public QObject {
    Q_OBJECT

public:
    std::function<void()> save;
    std::function<void()> discard;

    Q_INVOKABLE void saveZV3D(bool) const { save(); }
    Q_INVOKABLE void resetPlatform() const { discard(); }
};

/// "Project": the scene with its printer and profile as one file. Saving and opening run as jobs; a failure is shown
/// and changes nothing. Only `resetPlatform` drops unsaved work without asking.
class Project : public QObject, public zvkernel::Service<Project> {
    Q_OBJECT

public:
    Project();

    /// Empty until the project has a file.
    Q_INVOKABLE QString getProjectName() const;
    /// A file name without suffix, after the project or else its first model.
    QString proposedStem() const;
    Q_INVOKABLE bool hasAnyNeedSave() const;

    /// Asks for a file when the project has none. With `thenStartNew`, a new project follows a successful save.
    Q_INVOKABLE void saveZV3D(bool thenStartNew = false);
    /// For a window that closes once its work is saved: a successful save sends `savedForClosing`, and nothing else
    /// follows it. A cancelled or failed one sends nothing.
    Q_INVOKABLE void saveBeforeClosing();
    Q_INVOKABLE void saveAsZV3D();
    void saveTo(const QString& path, std::function<void()> then = {});
    /// Writes a new file that is named after `path` and lies beside it. The project keeps its own file.
    void saveCopyBeside(const QString& path);

    Q_INVOKABLE void loadZV3D();
    void open(const QString& path);
    Q_INVOKABLE void newZV3D();
    Q_INVOKABLE void resetPlatform();

signals:
    void projectChanged();
    /// Not sent when something else follows the saving.
    void projectSaved();
    void savedForClosing();

private:
    /// What counts as a change to the project.
    struct Snapshot {
        SceneState scene;
        std::optional<PrinterSetup> printer;

        static Snapshot now();
        bool operator==(const Snapshot&) const = default;
    };

    void save(std::function<void()> then);
    void askAndSave(std::function<void()> then);
    void afterSaveQuestion(std::function<void()> proceed);
    void install(const QString& path, const ProjectContent& content);
    void markSaved(const QString& path, Snapshot snapshot);

    QString m_path;
    Snapshot m_saved;
    SaveQuestion m_question;
};

}  // namespace orbit_kernel
