#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "foundation/diagnostics.h"
#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"
#include "model/tri_model_base.h"
#include "slicing/contour/slice_one_layer.h"
#include "slicing/outline_clip.h"

namespace {

constexpr double kJunctionMargin = 2.0;  // mm around the element's box in which T-junctions are looked for
constexpr double kRepairMargin = 0.1;    // mm around it in which open ends are looked for
constexpr double kGridLimit = 1 << 30;   // grid units; the difference of two coordinates still fits 32 bits

/// The two points of a face's cut that lie farthest apart; there are more when corners lie on the plane.
std::pair<FVector2D, FVector2D> farthestPair(const std::vector<FVector2D>& points) {
    std::pair best(points[0], points[1]);
    double bestDistance = -FLT_MAX;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double distance = VexaMathHelper::manhattanDistance(points[i], points[j]);
            if (distance > bestDistance) {
                bestDistance = distance;
                best = {points[i], points[j]};
            }
        }
    }
    return best;
}

}  // namespace

void SliceOneLayer::slice_(const SlicerElement& element, float z, int layerIndex, bool storePaths, Contours& contours,
                           std::vector<int>& tags) {
    contours.clear();
    tags.clear();
    // The height first: it rules out most of many thousand supports without taking a lock.
    if (!(element.minZ <= z && z <= element.maxZ) || !MeshBase::meshIsExist(element.model)) return;

    mCurZ = z;
    mLayerIndexF = static_cast<float>(layerIndex);
    mModelOrRaft = element.kind == SlicerElement::Model || element.kind == SlicerElement::Raft;
    const float localZ = z - element.position.z;
    if (!mModelOrRaft) {
        cutSupport(element, localZ, contours);
        return;
    }

    cutSolid(element, localZ, contours);
    placeAndTag(element, storePaths, contours, tags);
    if (element.kind == SlicerElement::Model) compensateModel(element, contours, tags);
}

template <class Visit>
void SliceOneLayer::forEachCrossingFace(const SlicerElement& element, float localZ, Visit visit) const {
    if (!mForEachMap) return;
    const auto prepared = mForEachMap->find(element.mesh);
    if (prepared == mForEachMap->end()) return;

    const RWMutex::ReadMutex lock(element.model->modelMutex);
    if (element.mesh->size() == 0) return;
    const auto faces = prepared->second->begin();
    FVector3D corners[3];
    FVector3D normal;
    while (faces->getSliceVertexNormaFlagTravel(localZ, corners, &normal, nullptr)) {
        // A normal that overflowed passes, so that its far-away face fails the layer instead of vanishing.
        if (!(std::abs(normal.z) > kHorizontalNormalZ)) visit(corners, normal);
    }
}

void SliceOneLayer::cutSupport(const SlicerElement& element, float localZ, Contours& contours) {
    const FVector2D offset(element.position);
    mSupportSegments.clear();
    forEachCrossingFace(element, localZ, [&](const FVector3D* corners, const FVector3D&) {
        FVector2D ends[2];
        if (!XYPath::triSlice(corners, localZ, ends)) return;
        for (const FVector2D& end : ends) {
            requireOnGrid(end);
            requireOnGrid(end + offset);
        }
        XYPath::appendSnapped(ends, mSupportSegments);
    });
    if (mSupportSegments.empty()) return;

    XYPath::segsToPath(mSupportSegments, contours, offset, /*joinOpen=*/true);
    for (Contour& contour : contours) closeRing(contour);
}

void SliceOneLayer::cutSolid(const SlicerElement& element, float localZ, Contours& contours) {
    mSolidSegments.clear();
    forEachCrossingFace(element, localZ, [&](FVector3D* corners, const FVector3D& normal) {
        if (element.modelScaleShrink) xyShrinkCompensateByModelScale(corners, 3, element.scaleX, element.scaleY);
        mFaceCut.clear();
        triSlice_(corners, localZ, mFaceCut);
        if (mFaceCut.size() < 2) return;

        const auto [first, last] = farthestPair(mFaceCut);
        requireOnGrid(first);
        requireOnGrid(last);
        if (VexaMathHelper::isSamePnt(first, last, CutGraph::kSamePointTolerance)) return;
        const bool standsOnPlane = std::min(corners[0].z, corners[2].z) == localZ;
        mSolidSegments.push_back({first, last, normal, standsOnPlane});
    });

    const BoundBox2D junctionArea = element.box.offsetCpy(kJunctionMargin);
    mGraph.build(mSolidSegments, junctionArea);
    // A plane that lies exactly on a ledge yields the section below it and the one above. Where the two touch, a walk
    // would mix them into rings that bound neither, so the one below is taken alone.
    const auto above = std::ranges::count(mSolidSegments, true, &SlicerTriSegs::standsOnPlane);
    if (above > 0 && above < std::ssize(mSolidSegments) && !mGraph.isPlainRings()) {
        std::erase_if(mSolidSegments, [](const SlicerTriSegs& segment) { return segment.standsOnPlane; });
        mGraph.build(mSolidSegments, junctionArea);
    }
    mGraph.halveEdgesBetweenJunctions();
    genLayerClosedPaths_(mGraph.points, mGraph.connections, element.box.offsetCpy(kRepairMargin), contours);
}

void SliceOneLayer::placeAndTag(const SlicerElement& element, bool storePaths, Contours& contours,
                                std::vector<int>& tags) {
    // Taken even when they are not wanted, or a later cut without a union would find them.
    tags = std::exchange(mPathBoolOp->nesting.visitNumbers, {});
    if (!storePaths) {
        tags.clear();
    } else if (tags.size() != contours.size()) {
        printLine("ERROR num not equal!!");
    }
    tags.resize(contours.size());

    std::size_t kept = 0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        for (FVector2D& point : contours[i]) {
            point += FVector2D(element.position);
            requireOnGrid(point);
        }
        // The union leaves a ring empty where it kept nothing; a ring without area still counts.
        if (contours[i].size() < 2) continue;
        contours[i].push_back(contours[i].front());
        contours[kept].swap(contours[i]);
        tags[kept++] = tags[i];
    }
    contours.resize(kept);
    tags.resize(kept);
}

void SliceOneLayer::requireOnGrid(const FVector2D& point) const {
    const double finestScale = std::max<double>(mBoolScale, CutGraph::kWeldCellsPerMm);
    if (!(std::abs(point.x) * finestScale < kGridLimit && std::abs(point.y) * finestScale < kGridLimit)) [[unlikely]] {
        throw std::runtime_error("[slice_] a cut point is out of range");
    }
}

void SliceOneLayer::triSlice_(const FVector3D* tri, float z, std::vector<FVector2D>& points) {
    for (int corner = 0; corner < 3; ++corner) {
        // Always from low to high, so that both faces of an edge get the same bits.
        const FVector3D& a = tri[corner];
        const FVector3D& b = tri[VexaMathHelper::nxtIdx(corner, 3)];
        segSlice_(a.z < b.z ? a : b, a.z < b.z ? b : a, z, points);
    }
}

void SliceOneLayer::segSlice_(const FVector3D& low, const FVector3D& high, float z, std::vector<FVector2D>& points) {
    if (low.z > z || high.z < z) return;
    if (low.z != z && high.z != z) {
        const float t = (z - low.z) / (high.z - low.z);
        points.push_back(FVector2D(low) + t * FVector2D(high - low));
        return;
    }
    if (low.z == z) points.emplace_back(low);
    if (high.z == z) points.emplace_back(high);
}

void SliceOneLayer::xyShrinkCompensateByModelScale(FVector3D* points, std::size_t count, float scaleX, float scaleY) {
    for (std::size_t i = 0; i < count; ++i) {
        points[i].x *= scaleX;
        points[i].y *= scaleY;
    }
}
