// A run, from the support points to the new cluster of the group.

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "driver/parallel_for.h"
#include "foundation/diagnostics.h"
#include "foundation/numeric_cast.h"
#include "support/layout/layout_run.h"
#include "support/layout/layout_settings.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/raft/support_raft.h"
#include "support/structure/support_para.h"

namespace {

Mains mainsOfTips(const SupportGroupBase& group) {
    std::vector<SupPntInfo> infos;
    group.getSupPntInfos(infos);
    Mains mains;
    for (const SupPntInfo& info : infos) {
        // The first rung of a ladder may be a horn too, but has no point.
        if (info.pos == FVector3D() && info.normal == FVector3D()) continue;
        mains.push_back(MainSupportData::at(info, info.flag ? PntKind::Flagged : PntKind::Ordinary, 0));
    }
    return mains;
}

/// The cells in which a foot of that length may find its place.
void setCellPattern(std::vector<std::int32_t>& pattern, const DetermineSupPntParams& grid, double footLength) {
    const auto reach = static_cast<float>(footLength * 0.707);
    grid.genDelsBySpeDist(pattern, std::min(truncateTo(reach / grid.cellX + 1.5), grid.spacingCells));
}

void buildRaft(Supports* cluster, ModelBase* model, bool outlineOnly) {
    SupportRaft().genRaft(cluster, model, outlineOnly, 10000, false);
}

/// Builds the raft and the columns on it anew, into the run's cluster or else one of their own, and erases what they
/// replace together with all that the run has listed. Answers what is then in the run's cluster.
std::vector<Support*> renewRaft(SupportGroupBase& group, LayoutRun& run, bool intoRunsCluster) {
    group.updataRaft(intoRunsCluster ? run.cluster : nullptr, run.listed, {});
    run.cluster->setAllSupportStatus(SupportStatus::Normal);
    // Erasing may free the cluster, so it is read first.
    std::vector<Support*> elements = run.cluster->getSupportVec();
    const std::unordered_set<const Support*> replaced(run.listed.begin(), run.listed.end());
    std::erase_if(elements, [&](const Support* element) { return replaced.contains(element); });
    group.eraseSupports(std::exchange(run.listed, {}), /*deleteLater=*/true);
    return elements;
}

}  // namespace

void ZyAddSupport::beginRun(bool wholeModel) {
    checkLayoutSettings();
    enhancedAuto = SupportPara::GetInstance()->general.supportEnhancedAutomaticEnable ? 1 : 0;
    if (wholeModel) useTriGroups = triGroupOption = false;
    DetermineSupPnt& detection = *params->determine;
    if (!detection.params.hasGrid()) {
        detection.determineIntervalsAndLowPnts(/*withLowPnts=*/false, DetermineSupPnt::kGridProgress);
    }
}

Mains ZyAddSupport::mainsOfDetectedPoints(bool heedKeepFlags) {
    const std::vector<DetermResultSupPnt>& points = params->determine->params.resultPnts;
    Mains mains(points.size());
    const auto convert = [&](std::size_t index) {
        const DetermResultSupPnt& point = points[index];
        const bool isKept = heedKeepFlags && point.mKeep;
        SupPntInfo info(point.mPos, point.mNormal, point.mUpThick, point.isLowPnt() && !isKept);
        PntKind kind = info.flag ? PntKind::Flagged : PntKind::Ordinary;
        if (!info.flag && !isKept && adjustLowEdgeSupportPnt(info.pos, info.normal)) kind = PntKind::MovedOffEdge;
        mains[index] = MainSupportData::at(info, kind, -1);
    };
    qel::parallelFor(points.size(), convert, /*grain=*/16);

    if (SupportPara::GetInstance()->showTouchHelpLines) {
        group->setTouchPointAndCreateHelpLine(params->determine->touchPnts);
    }
    return mains;
}

std::vector<Support*> ZyAddSupport::autoSupport(SupEditStatus status, std::vector<Support*>& keptRafts) {
    if (!params->grid2dNearGroundReady) return {};
    group->clearRealTimeAddSup();
    beginRun(/*wholeModel=*/true);

    LayoutRun run(*group, keptRafts);
    if (status == SupEditStatus::Rebuild) {
        Mains mains = mainsOfTips(*group);
        group->clearAll();
        group->raftSlicePaths.clear();
        run.replace(group->getAllSupport(/*withAll=*/false));
        return runStages(run, std::move(mains), RunKind::Detected);
    }
    if (params->determine->params.needDetermine) {
        params->determine->determine(/*area=*/false, DetermineSupPnt::kPointProgress);
    }
    return runStages(run, mainsOfDetectedPoints(/*heedKeepFlags=*/true), RunKind::Detected);
}

std::vector<Support*> ZyAddSupport::autoSupport2() {
    if (!params->initDone) return {};
    beginRun(/*wholeModel=*/true);
    std::vector<Support*> replaced;
    LayoutRun run(*group, replaced);
    return runStages(run, mainsOfDetectedPoints(/*heedKeepFlags=*/false), RunKind::GivenPoints);
}

std::vector<Support*> ZyAddSupport::createSupportFunc(std::vector<Support*>& keptRafts, Mains& points, bool areaMode) {
    if (!params->initDone) return {};
    beginRun(/*wholeModel=*/false);
    LayoutRun run(*group, keptRafts);
    return runStages(run, std::exchange(points, {}), areaMode ? RunKind::Area : RunKind::Detected);
}

void ZyAddSupport::planSupports(Mains& mains, Auxes& auxes, RunKind kind) {
    const auto stageDone = [&](float percent) {
        if (kind != RunKind::GivenPoints) report(percent);
    };
    const SupportPara& para = *SupportPara::GetInstance();
    DetermineSupPntParams& grid = params->determine->params;
    const double footLength = std::max(para.top.connectLength, para.middle.upDiameter);
    setCellPattern(standCellPattern, grid, footLength);
    setCellPattern(pillarCellPattern, grid,
                   kind == RunKind::GivenPoints ? 2 * para.middle.smallPillarDiameter : footLength);
    params->determine->clear(/*rerun=*/true, /*keep=*/false);
    if (kind != RunKind::GivenPoints) grid.backupResultPnts = std::exchange(grid.resultPnts, grid.allResultPnts);
    report(90);

    TriColumns groundTris;
    TriColumns upperTris;
    genTriSupsPos_(groundTris, upperTris);
    stageDone(91);
    reGroupTriModel_(upperTris);
    stageDone(92);

    std::vector<FVector3D> unused;
    genNearGroundRelated(mains, auxes, unused);
    stageDone(93);
    processCanVertToGround(mains, auxes);
    stageDone(94);
    processIsolatedNearGrounds(mains, groundTris, auxes);
    stageDone(95);

    genTriModelCandiInfos_(upperTris, mains, auxes, /*areaMode=*/kind == RunKind::Area);
    genNearFarModelRelated(mains, auxes, false);
    stageDone(96);
    if (params->modelContactAllowed) genShortSpecialSup(mains, auxes);
    genLeaningSups(mains, auxes);
    stageDone(97);
}

std::vector<Support*> ZyAddSupport::runStages(LayoutRun& run, Mains mains, RunKind kind) {
    const bool givenPoints = kind == RunKind::GivenPoints;
    const auto stageDone = [&](float percent) {
        if (!givenPoints) report(percent);
    };
    Auxes auxes;
    planSupports(mains, auxes, kind);

    // A raft is built round the columns only in an empty group. In any other it is renewed after the hand-over.
    const std::string raftShape = SupportPara::GetInstance()->raft.raftShape;
    const std::vector<Support*> oldRafts = group->getAllSupport(SupportType::Raft);
    const bool wantsRaft = raftShape != "None";
    const bool raftDeferred = !oldRafts.empty() || (wantsRaft && !group->getAllSupport(/*withAll=*/false).empty());
    const bool joinsFeet = raftShape == "Bottom connected";
    if (givenPoints) {
        run.replace(oldRafts);
    } else {
        run.listed.insert(run.listed.end(), oldRafts.begin(), oldRafts.end());
    }
    if (wantsRaft && !raftDeferred) {
        printLine("gen raft 0");
        buildRaft(run.cluster, params->model, /*outlineOnly=*/joinsFeet);
        group->genRaftSlicePaths(/*useGiven=*/false, 0, run.cluster);
    }
    stageDone(97.1f);

    genSupportStructure(run.cluster, mains, auxes);
    stageDone(97.2f);
    run.cluster->realTimeFlag = false;
    if (enhancedAuto >= 1 && enhancedAuto <= 3) addStableSupsToHighMainSups(run.cluster);
    stageDone(97.3f);

    if (joinsFeet && !raftDeferred) {
        printLine("gen raft 1");
        buildRaft(run.cluster, params->model, /*outlineOnly=*/false);
    }
    stageDone(97.4f);

    run.cluster->setAllSupportStatus(SupportStatus::Normal);
    run.handOver();
    std::vector<Support*> elements =
        raftDeferred ? renewRaft(*group, run, /*intoRunsCluster=*/!givenPoints) : run.cluster->getSupportVec();
    report(givenPoints ? 97 : 98);
    return elements;
}
