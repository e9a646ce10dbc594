#include "host/project/project.h"

#include <QFileInfo>

#include "host/files/commands.h"
#include "host/files/io_manager.h"
#include "host/files/user_files.h"
#include "host/jobs/run_job.h"
#include "host/printers/printer_controller.h"
#include "host/settings/file_cache_system.h"
#include "host/settings/preferences.h"
#include "host/supports/configuration_manager.h"
#include "host/ui/file_dialogs.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

using viewkit_core::Progressor;

constexpr char kSuffix[] = "zv3d";

QString fileFilter() { return Project::tr("Projects") + " (*." + kSuffix + ')'; }

QString lastFolder() {
    const QStringList recent = FileCacheSystem::instance().subProjects();
    return recent.isEmpty() ? Preferences::instance().exportModelPath() : QFileInfo(recent.first()).path();
}

void writeScene(const QString& path, std::function<void()> done) {
    ProjectContent content;
    content.printer = PrinterController::instance().currentSetup();
    content.supportHeight = ConfigurationManager::instance().fHeightFromPlatform();
    for (const ModelN* model : modelns()) {
        content.models.push_back(
            {model->objectName(), model->modelNData(), model->placement(), model->isVisible(), model->isTransparent()});
    }
    const auto write = [path, content](Progressor& progressor) {
        writeProject(path, content, progressor);
        return true;
    };
    zvkernel::runJob("SaveProjectJob", Project::tr("Saving the project"), write,
                     [done = std::move(done)](bool) { done(); });
}

/// The support mode and the later steps hold on to the models that are about to go.
void returnToFirstStep() {
    if (QObject* window = getKernelUI()->appWindow()) window->setProperty("curState", int(ViewState::Prepare));
}

}  // namespace

Project::Snapshot Project::Snapshot::now() {
    return {SpaceManager::instance().state(), PrinterController::instance().currentSetup()};
}

Project::Project() {
    zvkernel::IoManager::instance().addOpener(kSuffix, [this](const QString& path) { open(path); });
}

QString Project::getProjectName() const { return QFileInfo(m_path).completeBaseName(); }

QString Project::proposedStem() const {
    if (!m_path.isEmpty()) return getProjectName();
    return fileStemOf(modelns().isEmpty() ? QString() : modelns().first()->objectName());
}

bool Project::hasAnyNeedSave() const { return !modelns().isEmpty() && Snapshot::now() != m_saved; }

void Project::saveZV3D(bool thenStartNew) {
    save(thenStartNew ? [this] { resetPlatform(); } : std::function<void()>());
}

void Project::saveBeforeClosing() {
    save([this] { emit savedForClosing(); });
}

void Project::saveAsZV3D() { askAndSave({}); }

void Project::save(std::function<void()> then) {
    m_path.isEmpty() ? askAndSave(std::move(then)) : saveTo(m_path, std::move(then));
}

void Project::askAndSave(std::function<void()> then) {
    zvkernel::askSaveFile({tr("Save Project"), unusedPath(lastFolder(), proposedStem(), kSuffix), fileFilter()},
                          [this, then = std::move(then)](const QString& path) { saveTo(path, then); });
}

void Project::saveTo(const QString& path, std::function<void()> then) {
    writeScene(path, [this, path, then = std::move(then), snapshot = Snapshot::now()] {
        markSaved(path, snapshot);
        zvkernel::IoManager::instance().noteSaved(path);
        then ? then() : emit projectSaved();
    });
}

void Project::saveCopyBeside(const QString& path) {
    const QFileInfo neighbour(path);
    const QString copy = unusedPath(neighbour.path(), neighbour.completeBaseName(), kSuffix);
    writeScene(copy, [copy] { FileCacheSystem::instance().noteProject(copy); });
}

void Project::loadZV3D() {
    zvkernel::askOpenFile({tr("Open Project"), lastFolder(), fileFilter()},
                          [this](const QString& path) { open(path); });
}

void Project::open(const QString& path) {
    const auto read = [path](Progressor& progressor) {
        try {
            return readProject(path, progressor);
        } catch (const UserError& error) {
            throw UserError(openFailureText(path, error.what()));
        }
    };
    // The question comes last: a damaged file needs none, and the scene may change while the file is read.
    const auto done = [this, file = QFileInfo(path).absoluteFilePath()](const ProjectContent& content) {
        afterSaveQuestion([this, file, content] { install(file, content); });
    };
    zvkernel::runJob("LoadProjectJob", tr("Opening the project"), read, done);
}

void Project::newZV3D() {
    afterSaveQuestion([this] { resetPlatform(); });
}

void Project::resetPlatform() {
    returnToFirstStep();
    SpaceManager::instance().reset();
    markSaved({}, {});
}

void Project::afterSaveQuestion(std::function<void()> proceed) {
    if (!hasAnyNeedSave()) return proceed();
    m_question.save = [this, proceed] { save(proceed); };
    m_question.discard = std::move(proceed);
    requestDialog("NewProjectMessageDlg", &m_question);
}

void Project::install(const QString& path, const ProjectContent& content) {
    resetPlatform();
    if (content.printer) PrinterController::instance().adoptSetup(*content.printer);
    if (content.supportHeight) ConfigurationManager::instance().setHeightFromPlatform(*content.supportHeight);
    SpaceManager& space = SpaceManager::instance();
    space.editUnrecorded([&] {
        for (const ProjectModel& stored : content.models) {
            const ModelNPtr model = ModelN::create(stored.data);
            model->setObjectName(stored.name);
            model->setPlacement(stored.placement);
            model->setVisible(stored.visible);
            model->setTransparent(stored.transparent);
            model->setFromProject(true);
            space.addModel(model);
        }
    });
    markSaved(path, Snapshot::now());
    if (!content.printerFailure.isEmpty()) {
        showMessage(tr("The project's printer and resin were not taken over. %1").arg(content.printerFailure));
    }
}

void Project::markSaved(const QString& path, Snapshot snapshot) {
    m_path = path;
    m_saved = std::move(snapshot);
    if (!path.isEmpty()) FileCacheSystem::instance().noteProject(path);
    emit projectChanged();
}

}  // namespace orbit_kernel
