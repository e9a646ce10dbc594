#pragma once

#include <list>
#include <memory>
#include <vector>

#include "geometry/cal_convex_area.h"
#include "slicing/contour/cut_graph.h"
#include "slicing/contour/for_each_map.h"
#include "slicing/contour/grid_round_trip.h"
#include "slicing/contour/xy_path.h"
#include "slicing/layer/slicer_element.h"
#include "slicing/layer/slicer_layer.h"
#include "slicing/platform_info.h"

class PathBoolOp;

/// Cuts the models, supports and rafts of one layer into closed contours in platform coordinates (mm), and measures
/// the layer's area. Outer boundaries run counter-clockwise. One thread at a time; reused from layer to layer.
class SliceOneLayer {
public:
    using Contour = std::vector<FVector2D>;
    using Contours = std::vector<Contour>;
    using OpenPaths = std::list<Contour>;
    using Elements = std::list<SlicerElement>;

    /// A face whose normal is steeper than this counts as horizontal.
    static constexpr double kHorizontalNormalZ = 0.99999887;

    explicit SliceOneLayer(const PlatformInfo& info) : mPlatformInfo(info) {}

    /// Appends the contours at the absolute height `z` to `layer`; without `storePaths` it only measures.
    /// Throws `std::runtime_error` without a `boolOp`, for a mesh that changed after it entered `forEachMap`, and for
    /// a cut point that is not finite or too far away for the integer grids.
    void slice(std::shared_ptr<const ForEachMap> forEachMap, const Elements& models, const Elements& supports,
               const Elements& rafts, float z, int layerIndex, SlicerLayer* layer, PathBoolOp* boolOp, bool storePaths);

    double mLayerArea = 0;           ///< mm², of the last `slice`, within the printable outline.
    bool mSupportOnlyLayer = false;  ///< The last `slice` left supports or rafts in the layer, but no model.

    // The stages of `slice`. All but `sliceInit` itself need the borrowed engine that it sets.

    void sliceInit(PathBoolOp* boolOp);
    void sliceModelEles_(const Elements& models, float z, int layerIndex, SlicerLayer* layer, bool storePaths);
    void sliceSupportEles_(const Elements& supports, float z, int layerIndex, SlicerLayer* layer, bool storePaths);
    void sliceRaftEles_(const Elements& rafts, float z, int layerIndex, SlicerLayer* layer, bool storePaths);

    /// The parts of `contour` on the printable area, in its own orientation. False when that is all of it.
    bool preprocessPath_(bool counterClockwise, const Contour& contour, Contours& parts);

    /// Replaces `contours` by one element's, each closed by its first point. A model or raft has a tag for each.
    void slice_(const SlicerElement& element, float z, int layerIndex, bool storePaths, Contours& contours,
                std::vector<int>& tags);

    /// Both append the points where the plane meets edges; a corner on the plane comes once for each of its edges.
    static void triSlice_(const FVector3D* tri, float z, std::vector<FVector2D>& points);
    static void segSlice_(const FVector3D& low, const FVector3D& high, float z, std::vector<FVector2D>& points);
    static void xyShrinkCompensateByModelScale(FVector3D* points, std::size_t count, float scaleX, float scaleY);

    /// Replaces `contours` by the united rings of a cut graph, without closing points. They match the engine's nesting
    /// values by index, so a ring that encloses nothing stays in the list, empty. Always true.
    bool genLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                              const BoundBox2D& box, Contours& contours);

    /// Joins chains, last point to first and nearest ends first, until all are appended to `contours` or dropped.
    void processOpenPaths_(OpenPaths& open, const BoundBox2D& box, Contours& contours);
    /// One pass that joins only ends within `tolerance` (mm) which are each other's nearest.
    void processOpenPathsByQuadTree_(OpenPaths& open, const BoundBox2D& box, double tolerance, Contours& contours);

    /// Replaces `result` by the offset of one contour. A positive `distance` (mm) adds material, for a hole too.
    void compensate_(const Contour& contour, bool outer, Contours& result, float distance) const;

private:
    void sliceSolidElements(const Elements& elements, float z, int layerIndex, SlicerPaths& paths, bool storePaths);
    template <class Visit>
    void forEachCrossingFace(const SlicerElement& element, float localZ, Visit visit) const;
    void cutSupport(const SlicerElement& element, float localZ, Contours& contours);
    void cutSolid(const SlicerElement& element, float localZ, Contours& contours);
    void placeAndTag(const SlicerElement& element, bool storePaths, Contours& contours, std::vector<int>& tags);
    void compensateModel(const SlicerElement& element, Contours& contours, std::vector<int>& tags) const;
    void uniteContours(Contours& contours);
    void requireOnGrid(const FVector2D& point) const;

    PlatformInfo mPlatformInfo;
    std::shared_ptr<const ForEachMap> mForEachMap;
    PathBoolOp* mPathBoolOp = nullptr;
    double mBoolScale = 1;  // grid units per mm
    qel::CalConvexArea mCalConvexArea;

    // The element being cut.
    float mCurZ = 0;
    bool mModelOrRaft = false;
    float mLayerIndexF = 0;

    // Working memory, kept between cuts.
    std::vector<FVector2D> mFaceCut;
    std::vector<SlicerTriSegs> mSolidSegments;
    XYPath::Segments mSupportSegments;
    CutGraph mGraph;
    GridRoundTrip mGrid;
};
