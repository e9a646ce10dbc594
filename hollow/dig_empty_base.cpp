// The hollowing task: its life, and the loop over its models.

#include "hollow/dig_empty_base.h"

#include "driver/exception_base.h"
#include "foundation/diagnostics.h"
#include "foundation/text/translation_markers.h"
#include "geometry/convex_hull.h"
#include "geometry/polygon/path_bool_op.h"
#include "hollow/solid/tooth_stuff_full.h"
#include "hollow/wall/hollow.h"
#include "model/candi_element.h"
#include "model/model_base.h"

namespace {

constexpr double kGridScale = 200;  // units per mm
constexpr DVector3D kDown(0, 0, -1);
constexpr DVector3D kDiagonal(1, 1, 1);

}  // namespace

DigEmptyBase::DigEmptyBase()
    : hollow(std::make_shared<Hollow>(this)),
      toDiagonal(DQuaternion::rotationTo(kDown, kDiagonal)),
      fromDiagonal(DQuaternion::rotationTo(kDiagonal, kDown)),
      triangulator(std::make_unique<Triangulate>(kGridScale, /*alternativeMode=*/false)),
      pathBoolOp(std::make_unique<PathBoolOp>(kGridScale, /*mode=*/false)),
      convexHull(std::make_unique<ConvexHull>()),
      candiElement(std::make_unique<CandiElement>()),
      boundaryFiller(std::make_unique<ToothStuffFull>()) {
    setTaskName("DigEmpty");
}

DigEmptyBase::~DigEmptyBase() { clear(); }

void DigEmptyBase::digEmpty() {
    if (taskState() == TaskState::NotStarted) start(/*withFuture=*/true, qel::TaskPriority::Hollowing);
}

void DigEmptyBase::run() {
    progressInit();
    setInfo(markedForTranslation("Hollow"));
    try {
        hollowStart();
        setProgressBase(0.1f, kTaskProgress);
        if (!digAllModels()) return;
    } catch (const qel::ExceptionBase&) {
        setResultCode(kStopped);
        printLine("stop hollow!");
    } catch (const std::exception& error) {
        setResultCode(kFailed);
        setTaskMessage(error.what());
        printLine(std::string("hollow Cancel") + error.what());
    }
    progressInit();
    setProgress(100);
    hollow->clear();
    hollowEnd();
    printLine("All hollow success done!!");
}

bool DigEmptyBase::digAllModels() {
    // Hollowing a model may clear the list, so the loop counts rather than iterates.
    for (std::size_t index = 0; index < models.size(); ++index) {  // NOLINT(modernize-loop-convert)
        ModelBase* model = models[index];
        hollowModelStart(model);
        setProgressBase(0.11f, kTaskProgress);
        if (models.empty()) {
            printLine("Not have any model to hollow!!");
            return false;
        }

        clampPrecision();
        model->applyTransformModel(false, nullptr, nullptr);
        clear();
        setCurrentModel(model);
        hollowModelResult(model, digOneModel(model));
        setProgress(99);
    }
    return true;
}

void DigEmptyBase::clampPrecision() {
    if (!(precision >= 0)) {
        precision = 0;
        printLine("precision cant Less than 0!!");
    } else if (precision > 1) {
        precision = 1;
        printLine("precision cant greater than 1!!");
    }
}

void DigEmptyBase::runWorkers(const std::function<void(int)>& body) {
    StdThread threads[kWorkerCount];  // each waits in its destructor, should an earlier one throw
    workerCount = kWorkerCount;
    for (int index = 0; index < workerCount; ++index) {
        threads[index].setCallBackFunc([&body, index] { body(index); });
        threads[index].start(/*blocking=*/false);
    }
    for (StdThread& thread : threads) thread.wait();
}

void DigEmptyBase::setProgress(float value) {
    const RWMutex::WriteMutex lock(taskLock);
    progressValue = value;
    setProgressBase(value, kStageProgress);
}

ModelBase* DigEmptyBase::getCurrentModel() const {
    const RWMutex::ReadMutex lock(taskLock);
    return currentModel;
}

void DigEmptyBase::setCurrentModel(ModelBase* model) {
    const RWMutex::WriteMutex lock(taskLock);
    currentModel = model;
}

void DigEmptyBase::throwIfStopped() {
    if (getCancelFlag() || stopCond()) throw qel::ExceptionBase("stop", 0);
}

void DigEmptyBase::clear() {
    hollow->clear();
    sliceSource.reset();
    bottomCutFaces.clear();
    bottomCut = {};
    bottomPieces = {};
    bottomOpened = false;
    grid.reset();
    shrinkFront.clear();
    boundaryCells.clear();
    bottomEdgeUses.clear();
}

DetermHollowResultInfo* DigEmptyBase::recordedCavities() const {
    const auto found = hollowResults.find(workModel->getUUID());
    return found == hollowResults.end() ? nullptr : found->second;
}

bool DigEmptyBase::stuffFull_bottom_(ModelBase* model) {
    boundaryFiller->setModel(model, /*depth=*/0, ToothStuffFull::kFineScale);
    return boundaryFiller->runSteps(/*rebuild=*/true);
}
