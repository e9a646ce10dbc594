#include "slicing/contour/slice_one_layer.h"

#include <stdexcept>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"
#include "slicing/outline_clip.h"

namespace {

void store(SlicerPaths& paths, SliceOneLayer::Contour&& contour, double area, int elementIndex, int tag) {
    paths.push_back(std::make_unique<SlicerPath>(
        SlicerPath{.points = std::move(contour), .outer = area > 0, .elementIndex = elementIndex, .tag = tag}));
}

}  // namespace

void SliceOneLayer::slice(std::shared_ptr<const ForEachMap> forEachMap, const Elements& models,
                          const Elements& supports, const Elements& rafts, float z, int layerIndex, SlicerLayer* layer,
                          PathBoolOp* boolOp, bool storePaths) {
    mForEachMap = std::move(forEachMap);
    sliceInit(boolOp);
    sliceModelEles_(models, z, layerIndex, layer, storePaths);
    sliceSupportEles_(supports, z, layerIndex, layer, storePaths);
    sliceRaftEles_(rafts, z, layerIndex, layer, storePaths);
    mSupportOnlyLayer = layer->modelPaths.empty() && !(layer->supportPaths.empty() && layer->raftPaths.empty());
}

void SliceOneLayer::sliceInit(PathBoolOp* boolOp) {
    mPathBoolOp = boolOp;
    if (!mPathBoolOp) throw std::runtime_error("[sliceInit] mPathBoolOp is null");
    mBoolScale = mPathBoolOp->scale;
    mLayerArea = 0;
    mSupportOnlyLayer = false;
    mCalConvexArea.intervals.clear();
}

void SliceOneLayer::sliceModelEles_(const Elements& models, float z, int layerIndex, SlicerLayer* layer,
                                    bool storePaths) {
    sliceSolidElements(models, z, layerIndex, layer->modelPaths, storePaths);
}

void SliceOneLayer::sliceRaftEles_(const Elements& rafts, float z, int layerIndex, SlicerLayer* layer,
                                   bool storePaths) {
    sliceSolidElements(rafts, z, layerIndex, layer->raftPaths, storePaths);
}

void SliceOneLayer::sliceSolidElements(const Elements& elements, float z, int layerIndex, SlicerPaths& paths,
                                       bool storePaths) {
    Contours contours;
    Contours printable;
    std::vector<int> tags;
    int elementIndex = 0;
    for (const SlicerElement& element : elements) {
        slice_(element, z, layerIndex, storePaths, contours, tags);
        for (std::size_t i = 0; i < contours.size(); ++i) {
            const double area = VexaMathHelper::area(contours[i]);
            if (preprocessPath_(area >= 0, contours[i], printable)) {
                for (const Contour& part : printable) mLayerArea += VexaMathHelper::area(part);
            } else {
                mLayerArea += area;
            }
            if (storePaths) store(paths, std::move(contours[i]), area, elementIndex, tags[i]);
        }
        ++elementIndex;
    }
}

void SliceOneLayer::sliceSupportEles_(const Elements& supports, float z, int layerIndex, SlicerLayer* layer,
                                      bool storePaths) {
    Contours all;
    Contours contours;
    std::vector<int> noTags;
    for (const SlicerElement& element : supports) {
        slice_(element, z, layerIndex, storePaths, contours, noTags);
        for (Contour& contour : contours) all.push_back(std::move(contour));
    }

    // Supports overlap one another, so their area is that of the pixels they cover.
    const PlatformGeometry& platform = mPlatformInfo.geometry;
    const FVector2D topLeft(-0.5f * platform.width, 0.5f * platform.depth);
    mLayerArea +=
        mCalConvexArea.calculate_slice(all, topLeft, mPlatformInfo.pixelSizeX, mPlatformInfo.pixelSizeY,
                                       static_cast<int>(platform.pixelWidth), static_cast<int>(platform.pixelHeight));
    if (!storePaths) return;
    for (Contour& contour : all) {
        const double area = VexaMathHelper::area(contour);
        store(layer->supportPaths, std::move(contour), area, SlicerPath::kSupportIndex, 0);
    }
}

bool SliceOneLayer::preprocessPath_(bool counterClockwise, const Contour& contour, Contours& parts) {
    return clipToOutline(mPlatformInfo, *mPathBoolOp, counterClockwise, contour, parts);
}
