#include <cstdio>
#include <stdexcept>
#include <utility>

#include "driver/progress_base.h"
#include "foundation/diagnostics.h"
#include "foundation/files/file_system.h"
#include "foundation/files/files_replaced_together.h"
#include "foundation/files/plain_files.h"
#include "foundation/text/number_text.h"
#include "model/stl/stl_mesh_load.h"
#include "support/job/json_file.h"
#include "support/job/support_generator.h"
#include "support/layout/zy_add_support.h"
#include "support/points/determine_sup_pnt.h"
#include "support/structure/auto_add_support_base.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace qel {
namespace {

constexpr int kLayoutProgress = 0;  // the progress type of the run's own steps
constexpr float kPlacingByHandEnds = 90;
constexpr float kSupportsPlaced = 97;
constexpr float kPointsSaved = 99;
constexpr float kModelRunEnding = 99.5f;
constexpr float kFileRunEnding = 99.95f;

/// Builds the raft anew and with it every column that stands on the platform, so the old ones must go.
void rebuildRaft(SupportGroupBase& group) {
    std::vector<Support*> replaced;
    group.updataRaft(nullptr, replaced, "");
    group.eraseSupports(replaced, /*deleteLater=*/true);
}

void placeByHand(SupportGroupBase& group, SaveJsonDataStruct& point) {
    point.succssFlag = group.onAddOneSupportByHand(point.mPos, point.mNormal, /*checkLowEdge=*/true) != 0;
}

template <class Point>
void handOver(std::vector<Point> manual, const std::vector<Point>& automatic, std::vector<Point>& manualPoints,
              std::vector<Point>& autoPoints) {
    manualPoints = std::move(manual);
    autoPoints.insert(autoPoints.end(), automatic.begin(), automatic.end());
}

}  // namespace

void SupportGenerator::loadModel(const std::string& path) {
    ProgressBase loading;
    loading.setCallProgressBackFunc(
        [this](float percent, int type, ProgressBase* source) { updataProgress(percent, type, source, false); });

    auto loaded = std::make_unique<ModelBase>();
    const int code = STLMeshLoad().load(path.c_str(), loaded.get(), &loading, /*process=*/true);
    if (code != STLMeshLoad::kSuccess) throw std::runtime_error(loadFailureText(code, path));
    if (loaded->mesh.triangleSize() == 0) throw std::runtime_error(path + " holds no triangles");
    loadedModel = std::move(loaded);
    model = loadedModel.get();
}

void SupportGenerator::init(const std::string& path) {
    if (!modelGiven) loadModel(path);
    if (!model || model->mesh.triangleSize() == 0) throw std::runtime_error("there is no model to support");

    const double lift = SupportPara::GetInstance()->general.zLiftHeightInSupportMode;
    std::fputs(("init zd = " + significantText(lift)).c_str(), stdout);
    model->setZDistanceFromPlatform(static_cast<float>(lift));

    SupportGroupBase& group = supportGroup(*model);
    group.layoutEngine->setCallProgressBackFunc(
        [this](float percent, int type, ProgressBase* source) { updataProgress(percent, type, source, false); });
    group.layoutEngine->init();
    group.getDetermineSupPnt()->determineIntervalsAndLowPnts(/*withLowPnts=*/true, DetermineSupPnt::kGridProgress);
}

void SupportGenerator::autoCreateSupport() {
    printLine("*************************autoCreateSupport***********************");
    init(stlPath);
    printLine("model path = " + model->modelName);

    SupportPoints points;
    if (!prevJsonPath.empty()) readPreviousPoints(points);

    SupportGroupBase& group = supportGroup(*model);
    rebuildRaft(group);
    std::vector<Support*> keptRafts;
    group.autoAddSupport->auotoCreateSupport(keptRafts, /*allowModelContact=*/true, SupEditStatus::Normal);
    for (SaveJsonDataStruct& point : points.manual) placeByHand(group, point);
    updataProgress(kSupportsPlaced, kLayoutProgress, nullptr, /*final=*/false);

    points.automatic = deterResultSupPntVec2Save(group.getDetermineSupPnt()->params.backupResultPnts);
    if (!resultJsonPath.empty()) pointsToWrite = std::move(points);
    updataProgress(kPointsSaved, kLayoutProgress, nullptr, /*final=*/false);
}

void SupportGenerator::manualSupport() {
    printLine("*************************manualSupport***********************");
    init(stlPath);

    SupportPoints points;
    if (!readPreviousPoints(points)) return printLine("what error str = nothave manuaSupport point");

    SupportGroupBase& group = supportGroup(*model);
    if (!points.automatic.empty()) {
        rebuildRaft(group);
        group.autoAddSupport->auotoCreateSupport2(/*allowModelContact=*/true,
                                                  save2DeterResultSupPntVec(points.automatic));
    }
    for (size_t i = 0; i < points.manual.size(); ++i) {
        placeByHand(group, points.manual[i]);
        updataProgress(kPlacingByHandEnds / points.manual.size() * i, kLayoutProgress, nullptr, /*final=*/false);
    }
    if (!resultJsonPath.empty()) pointsToWrite = std::move(points);
    rebuildRaft(group);
    updataProgress(kPointsSaved, kLayoutProgress, nullptr, /*final=*/false);
}

/// False when there is no such file. One that cannot be read ends the run, since the result would replace it.
bool SupportGenerator::readPreviousPoints(SupportPoints& points) {
    if (supportJsonRead(points.manual, points.automatic)) return true;
    if (!FileSystem::Exist(prevJsonPath)) return false;
    throw std::runtime_error("cannot read the support points in " + prevJsonPath);
}

void SupportGenerator::leaveModel(bool automatic) {
    SupportGroupBase* group = findSupportGroup(model);
    if (!group) return;

    group->layoutEngine->setCallProgressBackFunc(nullptr);
    if (automatic) {
        raiseProgress(modelProgressTable ? kModelRunEnding : kFileRunEnding);
        group->clearAll();
    }
    if (!modelGiven && outcome.done()) writeResultFiles();
}

void SupportGenerator::writeResultFiles() {
    ModelBase supports;
    supports.translation = model->translation;
    supports.setZDistanceFromPlatform(model->zDistanceFromPlatform);
    model->allSupport2Model(&supports, /*erase=*/false);
    model->allSupport2Model(model, /*erase=*/true);

    FilesReplacedTogether results;
    if (pointsToWrite) saveSupportPoints(results.stage(resultJsonPath), *pointsToWrite);
    saveStl(results.stage(resultStlPath), {model});
    saveStl(results.stage(resultSupportPath), {&supports});
    results.commit();
}

bool SupportGenerator::supportJsonRead(std::vector<SaveJsonDataStruct>& manualPoints,
                                       std::vector<SaveJsonDataStruct>& autoPoints) {
    printLine("prevJsonPath = " + prevJsonPath);
    const auto text = readWholeFile(prevJsonPath);
    if (!text) printLine(" supportJsonRead file open fail + " + prevJsonPath);

    SupportPoints points;
    if (!text || !parseSupportPoints(*text, points)) return false;
    handOver(std::move(points.manual), points.automatic, manualPoints, autoPoints);
    return true;
}

bool SupportGenerator::supportJsonRead(std::vector<DetermResultSupPnt>& manualPoints,
                                       std::vector<DetermResultSupPnt>& autoPoints) {
    printLine("prevJsonPath = " + prevJsonPath);
    SupportPoints points;
    if (!parseSupportPoints(requireFileText(prevJsonPath), points, /*withSuccessFlag=*/false)) return false;
    handOver(save2DeterResultSupPntVec(points.manual), save2DeterResultSupPntVec(points.automatic), manualPoints,
             autoPoints);
    return true;
}

void SupportGenerator::supportJsonSave(const std::vector<SaveJsonDataStruct>& records, bool autoFlag, bool appendFlag) {
    SupportPoints points;
    (autoFlag ? points.automatic : points.manual) = records;
    saveSupportPoints(resultJsonPath, points, appendFlag);
}

}  // namespace qel
