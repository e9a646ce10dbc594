// The order of the stages for one model, and what decides between them.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "foundation/text/translation_markers.h"
#include "hollow/dig_empty_base.h"
#include "hollow/lattice/column_prepro.h"
#include "hollow/mesh_rollback.h"
#include "hollow/solid/solid_fill.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/pool_work.h"
#include "model/model_base.h"
#include "slicing/contour/for_each_map.h"
#include "slicing/layer/slicer_element.h"

namespace {

constexpr float kThinnestWall = 0.01f;    // mm; contours are snapped to half of this
constexpr float kFarthestVertex = 1e5f;   // mm from the origin; well inside the integer grids
constexpr double kCrossGridCells = 30e6;  // the cells of a larger model grow, and its wall with them
constexpr float kWallShareOfProgress = 0.93f;

}  // namespace

int DigEmptyBase::digOneModel(ModelBase* model) {
    startModel(model);
    throwIfStopped();
    indexModel();
    if (!checkSettings() || !checkRecord()) return kNotHollowed;

    std::optional<MeshRollback> rollback;
    if (changesMesh()) rollback.emplace(*model);

    int result = runStages(model);
    throwIfStopped();
    const bool flooredBeyondBase = hollow->bottomFlooredCavity;
    if (cutsOpenBottom() && (flooredBeyondBase || (result == kHollowed && !bottomOpened))) {
        // Just above the cut the model is wider than its base by more than the wall, as over a thin plinth: the wall
        // could floor its cavity there only on the model's own underside. Or nothing opens through the base, and the
        // wall's lowest layers stood on copies of its first height, as if the model went straight on below the cut,
        // where it may be narrower. The bottom stays closed, and the model as it came is hollowed again as over a
        // closed bottom, with a floor a wall above its lowest point; the reason the bottom could not open stays what
        // it was.
        rollback.reset();
        rollback.emplace(*model);
        bottomCutPaths.clear();
        bottomCutFaces.clear();
        // Cross infill still needs the closed bottom that was asked for, and stays out as over an open one.
        bottomMode = BottomMode::Closed;
        const InfillKind infill =
            std::exchange(infillKind, infillKind == InfillKind::Cross ? InfillKind::None : infillKind);
        result = runStages(model);
        infillKind = infill;
        bottomMode = BottomMode::Open;
        if (flooredBeyondBase) bottomLack = BottomLack::Outline;
        bottomBuiltAgainClosed = true;
        throwIfStopped();
    }
    if (result == kHollowed) {
        if (rollback) rollback->commit();
    } else {
        rollback.reset();
        const RWMutex::WriteMutex lock(model->modelMutex);
        model->mesh.trimTailEmptyElement();
    }
    return result;
}

DigEmptyBase::WallLack DigEmptyBase::trialWall(ModelBase* model) {
    startModel(model);
    throwIfStopped();
    indexModel();
    if (hollowMode != HollowMode::NewCavity || !checkSettings() || !checkRecord()) return WallLack::Nothing;
    chooseBottom();
    cutAndBuildWall(model);
    throwIfStopped();
    return wallLack;
}

void DigEmptyBase::startModel(ModelBase* model) {
    setTaskMessage({});
    workModel = model;
    modelOffset = model->getOffset();
    latticeTris.clear();
    openCellsLack = OpenCellsLack::Nothing;
    columnsOffFlatBase = 0;
    columnsOnRim = 0;
    columnsUnderSide = 0;
    columnsRoundHoles = 0;
    wallLack = WallLack::Nothing;
    closedCellsLack = ClosedCellsLack::Nothing;
    bottomLack = BottomLack::Nothing;
    bottomBuiltAgainClosed = false;
    bottomCutZ = static_cast<float>(model->minPnt.z + kBottomCutHeight);
}

void DigEmptyBase::indexModel() {
    // The record, the wall's sections and the solid fill name faces by their number in the mesh as it came, before
    // the cut renumbers them; the store's table of those numbers is made for them here (its own look-ups walk the
    // blocks, and do not need it yet).
    workModel->mesh.genElesPhaseSize();
    if (hasColumnInfill()) modelIndex = columnPrepass()->indexOf(workModel);
}

bool DigEmptyBase::changesMesh() const {
    // Every stage that writes the model's mesh, under the test that runs it: the solid fill takes the recorded
    // cavities out, cross infill turns the mesh for its grid (`findCavityCells`), and an open bottom without columns
    // is cut off and stood on a skirt (`prepareBottom`, `processBottomPro`). A stage that writes the mesh belongs here.
    return hollowMode == HollowMode::FillSolid || hasCrossInfill() || cutsOpenBottom();
}

int DigEmptyBase::runStages(ModelBase* model) {
    if (hollowMode == HollowMode::FillSolid) return fillSolid() ? kHollowed : kNotHollowed;
    if (hollowMode >= HollowMode::LatticeOnly) {
        wallThickness = static_cast<float>(detectModelThick());
        if (wallThickness == 0) {
            wallLack = WallLack::Measure;
            return kNotHollowed;
        }
    }
    chooseBottom();
    setProgressBase(1, kTaskProgress);
    if (hasColumnInfill()) columnPrepass()->tmpInit(model);

    // Before the cut, which renumbers the faces.
    if (hollowMode != HollowMode::NewCavity && !openBottomColumns) markRecordedShellFaces();
    const BoundBox box = cutAndBuildWall(model);
    layOutGrid(box);
    if (hasCrossInfill() && !findCavityCells()) return kNotHollowed;

    if (cutsOpenBottom() && !hollow->bottomFlooredCavity) processBottomPro(model);
    collectInnerTris_(model, latticeTris);

    if (producedAnything()) return kHollowed;
    refuse(kCannotHollow);
    return kNotHollowed;
}

void DigEmptyBase::chooseBottom() {
    openBottomColumns = bottomMode == BottomMode::Open && hasColumnInfill();
    if (openBottomColumns) bottomMode = BottomMode::Closed;
}

BoundBox DigEmptyBase::cutAndBuildWall(ModelBase* model) {
    prepareBottom();
    // The wall needs the mesh's shells and the slicer its faces in buckets. Neither needs the other, and each takes
    // about as long, mostly on one thread: they go side by side.
    PoolWork shells;
    if (hollowMode != HollowMode::LatticeOnly) shells.start([this, model] { hollow->findShells(model->mesh); });
    sliceSource = model->mesh.newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
    shells.finish();

    const BoundBox box = workingBox();
    if (hasCrossInfill()) thickenWallForGrid(box);
    if (hollowMode != HollowMode::LatticeOnly) buildWall();
    return box;
}

bool DigEmptyBase::refuse(std::string_view reason) {
    setTaskMessage(markedForTranslation(reason));
    return false;
}

bool DigEmptyBase::checkSettings() {
    if (hollowMode == HollowMode::FillSolid) return true;
    if (hollowMode == HollowMode::NewCavity && !(wallThickness >= kThinnestWall && std::isfinite(wallThickness))) {
        return refuse("The wall thickness must be at least 0.01 mm.");
    }
    if (cellsPerWall < 1) return refuse("There must be at least one cell across the wall.");
    if (hollowMode == HollowMode::LatticeOnly && bottomMode == BottomMode::Open && !hasColumnInfill()) {
        return refuse("The bottom cannot be opened without building the wall anew.");
    }
    const BoundBox reach = BoundBox(FVector3D()).offsetCpy(kFarthestVertex);
    if (!reach.contain(BoundBox(workModel->minPnt, workModel->maxPnt, /*ordered=*/true))) {
        return refuse("The model is too large to hollow.");
    }
    return !hasColumnInfill() || checkColumnSettings();
}

bool DigEmptyBase::checkRecord() {
    const DetermHollowResultInfo* record = recordedCavities();
    if (hollowMode == HollowMode::NewCavity || !record) return true;

    const auto isStale = [count = workModel->mesh.triangleSize()](std::int32_t face) {
        return face < 0 || static_cast<std::size_t>(face) >= count;
    };
    for (const HollowShellRecord& shell : record->shells) {
        if (std::ranges::any_of(shell.faces, isStale)) return refuse("The recorded cavity does not fit the model.");
    }
    return true;
}

void DigEmptyBase::selectAllShells(const DetermHollowResultInfo& record) {
    shellIndices.resize(record.shells.size());
    std::iota(shellIndices.begin(), shellIndices.end(), 0);
}

bool DigEmptyBase::fillSolid() {
    const DetermHollowResultInfo* record = recordedCavities();
    if (!record) return true;
    selectAllShells(*record);
    if (SolidFill().solidFill(workModel, *record, shellIndices)) return true;
    // The closed cavities are filled all the same, and the opening stays as it was, as a hole through the model does.
    const auto closed = [](const HollowShellRecord& shell) { return !shell.open; };
    return std::ranges::any_of(record->shells, closed) || refuse("The open bottom cannot be closed.");
}

void DigEmptyBase::markRecordedShellFaces() {
    recordedShellFaces.assign(workModel->mesh.triangleSize(), false);
    const DetermHollowResultInfo* record = recordedCavities();
    if (!record) return;
    for (const HollowShellRecord& shell : record->shells) {
        for (const std::int32_t face : shell.faces) recordedShellFaces[face] = true;
    }
}

void DigEmptyBase::prepareBottom() {
    if (cutsOpenBottom()) {
        cutBottomFunc(workModel, /*pathsOnly=*/false);
    } else if (openBottomColumns) {
        cutBottomFunc(workModel, /*pathsOnly=*/true);
    }
}

BoundBox DigEmptyBase::workingBox() const {
    const FVector3D& low = workModel->minPnt;
    const FVector3D& high = workModel->maxPnt;
    if (!hasCrossInfill()) return {low, high, /*ordered=*/true};

    BoundBox turned;
    for (const float x : {low.x, high.x}) {
        for (const float y : {low.y, high.y}) {
            for (const float z : {low.z, high.z}) turned.combine(FVector3D(toDiagonal.rotatedVector({x, y, z})));
        }
    }
    return turned.offsetCpy(0.01);
}

void DigEmptyBase::thickenWallForGrid(const BoundBox& box) {
    double volume = 1;
    for (int axis = 0; axis < 3; ++axis) volume *= std::max<double>(box.size()[axis], 0.1);
    const double thinnest = std::pow(volume / kCrossGridCells, 0.333333) * cellsPerWall;
    if (thinnest > wallThickness) wallThickness = static_cast<float>(thinnest);
}

void DigEmptyBase::buildWall() {
    hollow->clear();
    hollow->init(precision, wallThickness);
    SlicerElement element;
    element.mesh = &workModel->mesh;
    element.model = workModel;

    if (infillKind != InfillKind::None) setBaseValue(0, kWallShareOfProgress);
    hollow->hollowOneModel(element, /*directOutput=*/false,
                           /*openBottom=*/bottomMode == BottomMode::Open || openBottomColumns, workModel, sliceSource,
                           /*largestPaths=*/openBottomColumns, /*finalPaths=*/hasColumnInfill() && !openBottomColumns);
    setBaseValue(0, 1);
    wallLack = lackOfWall();
}

DigEmptyBase::WallLack DigEmptyBase::lackOfWall() const {
    // The cut of an open bottom takes every face of a model lower than itself.
    if (workModel->mesh.triangleSize() == 0) return bottomCutFaces.empty() ? WallLack::Nothing : WallLack::Height;
    const HollowWallStats found = hollow->stats();
    if (found.layers == 0) return WallLack::Height;
    // Sections that go on from layer to layer for too short a way: a low part, or one too thin to hold a cavity as
    // a needle lying nearly flat is, whose sections do not overlap from one layer to the next. A cavity has a wall
    // below it and one above, or over an open bottom one above it alone.
    if (found.parts == 0) {
        const bool openBottom = bottomMode == BottomMode::Open || openBottomColumns;
        const float tallEnough = openBottom ? wallThickness : 2 * wallThickness;
        return hollow->tallestShell() > tallEnough ? WallLack::Room : WallLack::TallParts;
    }

    // The tip of a cavity is kept as a single point, with no room of its own; nor has a cavity found on one layer
    // alone, which has no height. Each worker records its layers in the order it walks them.
    const auto hasRoom = [](const auto& layer) {
        return std::ranges::any_of(layer.paths, [](const Hollow::Path& ring) { return ring.size() >= 3; });
    };
    const auto roomOnTwoLayers = [&](const auto& layers) {
        return std::ranges::adjacent_find(layers, [&](const auto& one, const auto& next) {
                   return hasRoom(one) && hasRoom(next);
               }) != layers.end();
    };
    for (int worker : {Hollow::kUpward, Hollow::kDownward}) {
        if (roomOnTwoLayers(hollow->maxFinalPathRecords[worker]) || roomOnTwoLayers(hollow->finalPathRecords[worker])) {
            return WallLack::Nothing;
        }
    }
    return hollow->getHollowTriVec().empty() ? WallLack::Room : WallLack::Nothing;
}

bool DigEmptyBase::producedAnything() const {
    // The recorded cavity stays as it is, whatever was built round it.
    if (hollowMode != HollowMode::NewCavity) return true;
    return hasColumnInfill() ? !latticeTris.empty() : !hollow->getHollowTriVec().empty();
}
