#include "sdk/request/immediately_slice_processor.h"

#include "driver/shared_value.h"
#include "sdk/request/slice_initiator_image.h"
#include "slicing/pipeline/slice_algorithm.h"

namespace qel {
namespace {

constexpr double kPolygonGridScale = 500;  // grid units per mm
constexpr float kLayoutShare = 0.1f;       // of the run's progress
constexpr float kPreparationShare = 0.9f;

}  // namespace

ImmediatelySliceProcessor::ImmediatelySliceProcessor()
    : SliceProcessorAbstract(
          SliceInfoGeneratorOrdinary::Create(SliceAlgorithmInterfaceOrdinary::Create(kPolygonGridScale)),
          SliceInitiatorImage::Create(), SliceCorrectorImage::Create(), /*cache=*/nullptr,
          SliceTaskTrafficLimitBase::Create()) {
    setTaskProgressCallBack([this](float step) { progressCall(step); });
}

bool ImmediatelySliceProcessor::init(float* callerProgress, bool* callerInterrupt, float weight,
                                     const SliceSettings& settings) {
    if (sliceRunning) return false;
    progress = callerProgress;
    interrupt = callerInterrupt;
    progressWeight = weight;
    static_cast<SliceInitiatorImage&>(*sliceInitiator).settings = std::make_shared<SliceSettings>(settings);

    auto& mirrorSteps = infoGenerator->algorithm->mirrorParams;
    mirrorSteps.clear();
    if (settings.mirror) mirrorSteps.push_back(SliceMirrorTypeParam::MirrorX);
    return true;
}

void ImmediatelySliceProcessor::progressCall(float step) {
    if (progress) storeShared(*progress, loadShared(*progress) + progressWeight * step);
}

bool ImmediatelySliceProcessor::taskIsBreak() const { return isFlagSet(interrupt); }

void ImmediatelySliceProcessor::taskBreak() { setFlag(interrupt); }

bool ImmediatelySliceProcessor::slicePrivate() {
    setTaskProgress(0);
    const RWMutex::WriteMutex lock(layerListMutex);
    sliceInitiator->generateSliceLayerList(layerList);
    setTaskProgress(kLayoutShare);

    infoGenerator->setForeachPtrMap(prepareMeshesForSlicing(sliceInitiator->getModelList()));
    modelSize = static_cast<SliceInitiatorImage&>(*sliceInitiator).modelSize;
    setTaskProgress(kPreparationShare);
    return true;
}

}  // namespace qel
