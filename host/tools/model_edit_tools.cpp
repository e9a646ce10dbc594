#include "host/tools/model_edit_tools.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QThread>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "host/editing/drill_hole.h"
#include "host/editing/lettering.h"
#include "host/editing/mesh_repair.h"
#include "host/editing/split_model.h"
#include "host/hollowing/add_base.h"
#include "host/hollowing/hollowing_job.h"
#include "host/jobs/run_job.h"
#include "host/mesh/library_mesh.h"
#include "host/scene/model_data.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/ui/kernel_ui.h"
#include "sdk/master_control.h"

namespace orbit_kernel {
namespace {

/// What a job hands back for one source model, made on the worker thread.
struct Replacement {
    zvkernel::ModelNDataPtr data;  ///< null when the source stays
    QString message;
};

zvkernel::ModelNDataPtr sceneDataOf(const ModelBase& model, const QString& fileName, const QString& name) {
    const auto* triangles = dynamic_cast<const TriModelBase*>(&model);
    if (!triangles) return nullptr;
    zvkernel::ModelCreateInput input{hostmesh::fromLibraryModel(*triangles), fileName, name};
    return zvkernel::createModelNData(std::move(input), nullptr, {.dumplicate = false});
}

std::unique_ptr<ModelBase> libraryCopy(const PlacedMesh& placed) {
    return hostmesh::toLibraryModel(placed.baked(), placed.name);
}

/// Swaps each source for its replacement, all in one undo step, and tells the user what went wrong.
void replaceModels(const std::vector<ModelNPtr>& sources, const std::vector<Replacement>& replacements) {
    std::vector<ModelNPtr> made;  // alive until the scene holds them
    QList<ModelN*> removed;
    QList<ModelN*> added;
    QStringList messages;
    for (std::size_t i = 0; i < sources.size() && i < replacements.size(); ++i) {
        if (!replacements[i].message.isEmpty()) messages << replacements[i].message;
        if (!replacements[i].data) continue;
        made.push_back(ModelN::create(replacements[i].data));
        made.back()->setObjectName(sources[i]->objectName());
        removed << sources[i].get();
        added << made.back().get();
    }
    if (!removed.isEmpty()) batchModels(removed, added, /*reversible=*/true);
    if (!messages.isEmpty()) showMessage(messages.join('\n'));
}

/// With several models, a message names the one it is about.
QString messageAbout(const std::string& message, const QString& model, std::size_t models) {
    const QString text = QString::fromStdString(message);
    return models > 1 && !text.isEmpty() ? model + ": " + text : text;
}

QList<ModelN*> asList(const std::vector<ModelNPtr>& models) {
    QList<ModelN*> list;
    for (const ModelNPtr& model : models) list << model.get();
    return list;
}

std::vector<QString> fileNamesOf(const std::vector<ModelNPtr>& models) {
    std::vector<QString> names;
    names.reserve(models.size());
    for (const ModelNPtr& model : models) names.push_back(model->modelNData()->fileName);
    return names;
}

/// Blocks until the run ends; a stop of the job cancels it.
std::vector<HollowingOutcome> runHollowing(const std::vector<const ModelBase*>& models,
                                           const HollowingSettings& settings, viewkit_core::Progressor& progressor) {
    constexpr auto kPollPeriod = std::chrono::milliseconds(50);
    const auto job = HollowingJob::Create(models, settings);
    std::atomic<bool> ended = false;
    job->onProgress = [&progressor](float share) { progressor.progress(share); };
    job->onEnd = [&ended] { ended = true; };
    job->digEmpty();
    while (!ended) {
        if (progressor.interrupt()) job->setCancelFlag(true);
        std::this_thread::sleep_for(kPollPeriod);
    }
    job->waitForEnd();
    return job->takeOutcomes();
}

/// One source for several parts, in one undo step; no parts leave the source as it is.
void replaceModel(const ModelNPtr& source, const std::vector<Replacement>& parts) {
    std::vector<ModelNPtr> made;
    QList<ModelN*> added;
    QStringList messages;
    for (const Replacement& part : parts) {
        if (!part.message.isEmpty()) messages << part.message;
        if (!part.data) continue;
        made.push_back(ModelN::create(part.data));
        added << made.back().get();
    }
    if (!added.isEmpty()) batchModels({source.get()}, added, /*reversible=*/true);
    if (!messages.isEmpty()) showMessage(messages.join('\n'));
}

/// "bunny.stl" becomes "bunny_1.stl": the number goes in front of the extension, which names the type.
QString partName(const QString& name, int number) {
    const QString suffix = QFileInfo(name).suffix();
    const QString base = suffix.isEmpty() ? name : name.chopped(suffix.size() + 1);
    return base + '_' + QString::number(number) + (suffix.isEmpty() ? "" : "." + suffix);
}

/// The outlines of `text` in mm, centred on the origin, with y up; a capital letter is `size` high.
std::vector<std::vector<FVector2D>> textOutlines(const QString& text, qreal size) {
    constexpr qreal kFontPixels = 100;  // large enough that the curves are smooth after scaling down
    QFont font;
    font.setPixelSize(int(kFontPixels));
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal scale = size / QFontMetricsF(font).capHeight();
    const QPointF centre = path.boundingRect().center();
    std::vector<std::vector<FVector2D>> outlines;
    for (const QPolygonF& ring : path.toSubpathPolygons()) {
        std::vector<FVector2D> points;
        for (const QPointF& point : ring) {
            points.emplace_back(float((point.x() - centre.x()) * scale), float((centre.y() - point.y()) * scale));
        }
        if (points.size() > 1 && points.front() == points.back()) points.pop_back();
        if (points.size() >= 3) outlines.push_back(std::move(points));
    }
    return outlines;
}

void startSlicerThreads() {
    static std::once_flag once;
    std::call_once(once, [] { qel::MasterControl::GetInstance()->initThreadCount(QThread::idealThreadCount()); });
}

/// Hollows the selected models, or all when none is selected.
void startHollowing(const HollowingSettings& settings, const QString& description) {
    const std::vector<ModelNPtr> sources = keepAlive(selectionms().isEmpty() ? modelns() : selectionms());
    if (sources.empty()) return;
    startSlicerThreads();
    zvkernel::runJob(
        "HollowJob", description,
        [placed = placedMeshes(asList(sources)), files = fileNamesOf(sources),
         settings](viewkit_core::Progressor& progressor) {
            std::vector<std::unique_ptr<ModelBase>> copies;
            std::vector<const ModelBase*> models;
            for (const PlacedMesh& one : placed) {
                copies.push_back(libraryCopy(one));
                models.push_back(copies.back().get());
            }
            std::vector<HollowingOutcome> outcomes = runHollowing(models, settings, progressor);
            std::vector<Replacement> replacements;
            for (std::size_t i = 0; i < outcomes.size() && i < placed.size(); ++i) {
                HollowingOutcome& outcome = outcomes[i];
                Replacement replacement;
                replacement.message = messageAbout(outcome.message, placed[i].name, placed.size());
                if (outcome.model) replacement.data = sceneDataOf(*outcome.model, files[i], placed[i].name);
                if (replacement.data && outcome.trapsResin) {
                    replacement.message += (replacement.message.isEmpty() ? "" : "\n") +
                                           HollowTool::tr(
                                               "The cavity of %1 is closed and would trap resin: drill a drain hole "
                                               "with \"Hole\".")
                                               .arg(placed[i].name);
                }
                if (replacement.data && outcome.openEdges > 0) {
                    replacement.message += (replacement.message.isEmpty() ? "" : "\n") +
                                           HollowTool::tr(
                                               "Hollowing left %1 edges of %2 open, where it could not close the "
                                               "surface: check the model before printing, or try another wall "
                                               "thickness.")
                                               .arg(outcome.openEdges)
                                               .arg(placed[i].name);
                }
                replacements.push_back(std::move(replacement));
            }
            return replacements;
        },
        [sources](const std::vector<Replacement>& replacements) { replaceModels(sources, replacements); },
        [] { showMessage(HollowTool::tr("Hollowing was cancelled; the models are as they were.")); });
}

}  // namespace

void HollowTool::hollow() { run(/*fill=*/false); }

void HollowTool::fillSolid() { run(/*fill=*/true); }

void HollowTool::run(bool fill) {
    HollowingSettings settings;
    settings.wallThickness = float(m_wallThickness);
    settings.precision = float(m_precision);
    settings.openBottom = m_openBottom && m_infill == 0;
    settings.infill = m_infill == 1 ? InfillKind::Cross : InfillKind::None;
    settings.density = float(m_density);
    settings.fillSolid = fill;
    startHollowing(settings, fill ? tr("Filling models") : tr("Hollowing models"));
}

void HoneycombTool::hollow() {
    HollowingSettings settings;
    settings.wallThickness = float(m_wallThickness);
    settings.openBottom = m_openBottom;
    settings.infill = m_square ? InfillKind::SquareColumns : InfillKind::HexColumns;
    settings.columnSize = float(m_columnSize);
    settings.columnGap = float(m_columnGap);
    settings.precision = float(m_precision);
    if (!m_columnsToTop) settings.columnHeight = float(m_columnHeight);
    settings.sideHoles = m_sideHoles;
    settings.sideHoleSize = float(m_sideHoleSize);
    startHollowing(settings, tr("Hollowing models into columns"));
}

void DrillTool::surfaceClicked(const SurfaceHit& hit) {
    const std::vector<ModelNPtr> sources = keepAlive({hit.model});
    DrillHole hole;
    hole.place = FVector3D(hit.position.x(), hit.position.y(), hit.position.z());
    hole.normal = FVector3D(hit.normal.x(), hit.normal.y(), hit.normal.z());
    hole.diameter = float(m_diameter);
    hole.depth = float(m_depth);
    zvkernel::runJob(
        "DrillJob", tr("Drilling a hole"),
        [placed = placedMeshes(asList(sources)), files = fileNamesOf(sources),
         hole](viewkit_core::Progressor& progressor) {
            const std::unique_ptr<ModelBase> copy = libraryCopy(placed.at(0));
            EditOutcome outcome = drillHole(*copy, hole, [&progressor] { return progressor.interrupt(); });
            Replacement replacement;
            replacement.message = QString::fromStdString(outcome.message);
            if (outcome.models.size() == 1)
                replacement.data = sceneDataOf(*outcome.models[0], files[0], placed[0].name);
            return std::vector<Replacement>{std::move(replacement)};
        },
        [sources](const std::vector<Replacement>& replacements) { replaceModels(sources, replacements); });
}

void LetterTool::surfaceClicked(const SurfaceHit& hit) {
    Lettering lettering;
    lettering.outlines = textOutlines(m_text, m_size);
    if (lettering.outlines.empty()) {
        showMessage(tr("Type a text first."));
        return;
    }
    lettering.place = FVector3D(hit.position.x(), hit.position.y(), hit.position.z());
    lettering.normal = FVector3D(hit.normal.x(), hit.normal.y(), hit.normal.z());
    lettering.depth = float(m_depth);
    lettering.raised = m_raised;
    const std::vector<ModelNPtr> sources = keepAlive({hit.model});
    zvkernel::runJob(
        "LetterJob", tr("Writing letters"),
        [placed = placedMeshes(asList(sources)), files = fileNamesOf(sources),
         lettering = std::move(lettering)](viewkit_core::Progressor& progressor) {
            const std::unique_ptr<ModelBase> copy = libraryCopy(placed.at(0));
            EditOutcome outcome = addLettering(*copy, lettering, [&progressor] { return progressor.interrupt(); });
            Replacement replacement;
            replacement.message = QString::fromStdString(outcome.message);
            if (outcome.models.size() == 1) {
                replacement.data = sceneDataOf(*outcome.models[0], files[0], placed[0].name);
            }
            return std::vector<Replacement>{std::move(replacement)};
        },
        [sources](const std::vector<Replacement>& replacements) { replaceModels(sources, replacements); });
}

void SplitTool::execute() {
    ToolCommand::execute();
    centreOnSelection();
}

void SplitTool::setAxis(int axis) {
    if (axis == m_axis || axis < 0 || axis > 2) return;
    m_axis = axis;
    centreOnSelection();
    emit settingsChanged();
}

void SplitTool::centreOnSelection() {
    // In the middle of the selection, a press of the button gives two halves.
    const QList<ModelN*> selected = selectionms();
    if (selected.isEmpty()) return;
    m_position = selected.at(0)->globalSpaceBox().center()[m_axis];
    emit settingsChanged();
}

void SplitTool::split() {
    const QList<ModelN*> selected = selectionms();
    if (selected.size() != 1) {
        showMessage(tr("Select one model to split."));
        return;
    }
    const std::vector<ModelNPtr> sources = keepAlive(selected);
    const SplitPlane plane{m_axis, float(m_position)};
    zvkernel::runJob(
        "SplitJob", tr("Splitting a model"),
        [placed = placedMeshes(asList(sources)), files = fileNamesOf(sources),
         plane](viewkit_core::Progressor& progressor) {
            const std::unique_ptr<ModelBase> copy = libraryCopy(placed.at(0));
            EditOutcome outcome = splitModel(*copy, plane, [&progressor] { return progressor.interrupt(); });
            std::vector<Replacement> parts;
            for (std::size_t i = 0; i < outcome.models.size(); ++i) {
                const QString name = partName(placed[0].name, int(i) + 1);
                parts.push_back({sceneDataOf(*outcome.models[i], files[0], name), {}});
            }
            if (parts.empty()) parts.push_back({nullptr, QString::fromStdString(outcome.message)});
            return parts;
        },
        [sources](const std::vector<Replacement>& parts) { replaceModel(sources.at(0), parts); });
}

void BaseCommand::generateBase(qreal height, int location) {
    const QList<ModelN*> selected = selectionms();
    emit closeDialog();
    if (selected.isEmpty()) return;
    const std::vector<ModelNPtr> sources = keepAlive(selected);
    const auto side = OpeningSide(std::clamp(location, 0, 2));
    zvkernel::runJob(
        "AddBaseJob", tr("Adding a base"),
        [placed = placedMeshes(asList(sources)), files = fileNamesOf(sources), height,
         side](viewkit_core::Progressor&) {
            std::vector<Replacement> replacements;
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const std::unique_ptr<ModelBase> copy = libraryCopy(placed[i]);
                HollowingOutcome outcome = addBase(*copy, float(height), side);
                Replacement replacement;
                replacement.message = messageAbout(outcome.message, placed[i].name, placed.size());
                if (outcome.model) replacement.data = sceneDataOf(*outcome.model, files[i], placed[i].name);
                if (replacement.data && outcome.trapsResin) {
                    replacement.message += (replacement.message.isEmpty() ? "" : "\n") +
                                           BaseCommand::tr(
                                               "The cavity of %1 is now closed and would trap resin: "
                                               "drill a drain hole with \"Hole\".")
                                               .arg(placed[i].name);
                }
                replacements.push_back(std::move(replacement));
            }
            return replacements;
        },
        [sources](const std::vector<Replacement>& replacements) { replaceModels(sources, replacements); },
        [] { showMessage(tr("Adding a base was cancelled; the models are as they were.")); });
}

void RepairCommand::execute() {
    const QList<ModelN*> selected = selectionms();
    if (selected.isEmpty()) return;
    m_models = keepAlive(selected);
    zvkernel::runJob(
        "RepairCheckJob", tr("Checking models"),
        [placed = placedMeshes(selected)](viewkit_core::Progressor& progressor) {
            Counts counts;
            for (const PlacedMesh& one : placed) {
                const std::unique_ptr<ModelBase> copy = libraryCopy(one);
                const std::optional<MeshFaults> faults =
                    countMeshFaults(*copy, [&progressor] { return progressor.interrupt(); });
                if (!faults) break;
                counts.faces += faults->faces;
                counts.vertices += faults->vertices;
                counts.shells += faults->shells;
                counts.reversedFaces += faults->reversedFaces;
                counts.badEdges += faults->badEdges;
                counts.holes += faults->holes;
                counts.intersectingFaces += faults->intersectingFaces;
            }
            return counts;
        },
        [this](const Counts& counts) {
            m_counts = counts;
            requestDialog("RepairDlg", this);
        });
}

void RepairCommand::repairAccept() {
    const std::vector<ModelNPtr> sources = std::move(m_models);
    m_models.clear();
    if (sources.empty()) return;
    zvkernel::runJob(
        "RepairJob", tr("Repairing models"),
        [placed = placedMeshes(asList(sources)), files = fileNamesOf(sources)](viewkit_core::Progressor& progressor) {
            std::vector<Replacement> replacements;
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const std::unique_ptr<ModelBase> copy = libraryCopy(placed[i]);
                EditOutcome outcome = repairMesh(*copy, [&progressor] { return progressor.interrupt(); });
                Replacement replacement;
                replacement.message = messageAbout(outcome.message, placed[i].name, placed.size());
                if (outcome.models.size() == 1)
                    replacement.data = sceneDataOf(*outcome.models[0], files[i], placed[i].name);
                replacements.push_back(std::move(replacement));
            }
            return replacements;
        },
        [sources](const std::vector<Replacement>& replacements) { replaceModels(sources, replacements); });
}

void RepairCommand::cancel() { m_models.clear(); }

}  // namespace orbit_kernel
