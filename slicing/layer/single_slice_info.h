#pragma once

#include <array>
#include <list>
#include <memory>

#include "slicing/layer/single_slice_image.h"
#include "slicing/layer/single_slice_path.h"
#include "slicing/layer/slice_mask_data.h"
#include "slicing/layer/slicer_element.h"
#include "slicing/platform_geometry.h"

/// Where a layer lies, in mm above the platform.
struct SingleSliceParameter {
    static std::shared_ptr<SingleSliceParameter> Create() { return std::make_shared<SingleSliceParameter>(); }
    virtual ~SingleSliceParameter() = default;

    float thickness = 0.05f;
    float factor = 0;
    /// Where the layer is cut: its middle.
    float sliceHeight = 0;
    float topHeight = 0;
    /// Carried with the layer for its consumers.
    std::array<float, 13> extra{};
};

/// The meshes to cut. Layers may share one record, which is then only read.
struct SingleSliceData {
    static std::shared_ptr<SingleSliceData> Create() { return std::make_shared<SingleSliceData>(); }

    std::list<SlicerElement> models;
    std::list<SlicerElement> supports;
    std::list<SlicerElement> rafts;
};

/// One layer of a slicing run. It has no lock; its contours and its image have their own.
class SingleSliceInfo : public CacheAbstract {
public:
    static std::shared_ptr<SingleSliceInfo> Create(long long layerIndex);

    /// Makes an empty image and an empty contour holder. Setting contours discards the image's pixels.
    virtual void init();
    /// Releases contours and pixels, and lets go of a caller's buffer.
    void freeMemeory();

    /// The contour text, then the image's bytes. A failure is printed, and leaves `offset` and `size` at -1.
    bool serialization(std::fstream& stream, long long& offset, long long& size) override;
    bool deserialization(std::fstream& stream, long long offset, long long size) override;
    // Each reads one part; `offset` and `size` are those of the whole record.
    bool deserializationPath(std::fstream& stream, long long offset, long long size);
    bool deserializationImageRow(std::fstream& stream, long long offset, long long size);
    bool deserializationImageRgb(std::fstream& stream, long long offset, long long size);

    long long layerIndex;
    /// The layer's own copy. The image follows its pixel size, so it is assigned to and never replaced.
    const std::shared_ptr<PlatformGeometry> platform = std::make_shared<PlatformGeometry>();
    std::shared_ptr<SingleSliceParameter> parameter = SingleSliceParameter::Create();
    std::shared_ptr<SingleSliceData> data;
    std::shared_ptr<SingleSliceImage> image;
    std::shared_ptr<SingleSlicePath> path;
    /// Bytes of contour text in the cache stream; -1 until the record has been written.
    long long pathSize = -1;
    /// In square mm.
    double layerArea = 0;
    /// Has support or raft contours, but none of a model.
    bool supportOnlyLayer = false;
    /// When set, it is multiplied into the finished image.
    std::shared_ptr<SliceMaskData> mask;

protected:
    explicit SingleSliceInfo(long long index) : layerIndex(index) {}
};
