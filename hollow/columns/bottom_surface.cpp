#include "hollow/columns/bottom_surface.h"

#include <algorithm>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"
#include "model/candi_element.h"
#include "model/model_base.h"

namespace {

constexpr double kFacingDown = -0.99;
constexpr double kSliverArea = 0.01;  // mm²

/// Not split where its outlines touch: split, a fan of thousands of faces that meet in one point leaves thousands of
/// outlines through that point, and testing each foot against them takes minutes.
ClipperLib::Paths unionOf(const ClipperLib::Paths& faces) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(faces, ClipperLib::ptSubject, /*closed=*/true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return united;
}

}  // namespace

bool isBottomFace(const FVector3D* corners, float lowestZ) {
    if (!std::all_of(corners, corners + 3, [&](const FVector3D& corner) { return corner.z - lowestZ < kBaseHeight; })) {
        return false;
    }
    // From the corners in double: the mesh keeps no normal for a face under 5e-7 mm², and such a sliver, left out,
    // would leave a hole in the base that counts as its rim.
    const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a);
    const double length = normal.length();
    return length > 0 && normal.z < kFacingDown * length;
}

BottomSurface::BottomSurface(DigEmptyBase& task) : task_(task), lowestZ_(task.workModel->minPnt.z) {
    collectFaces();
    traceRim();
}

void BottomSurface::collectFaces() {
    CandiElement& welded = *task_.candiElement;
    welded.clear();
    const auto faces = task_.workModel->mesh.forEach().begin();
    FVector3D corners[3];
    FVector3D normal;
    for (int status = 0; faces->getVertexNormaFlagTravel(corners, &normal, &status);) {
        if (status == VertexElement::Deleted || !isBottomFace(corners, lowestZ_)) continue;
        fIndex_t face;
        faces->getCurrentFaceIdx(face);
        for (FVector3D& corner : corners) corner += FVector3D();  // so that -0 welds with 0
        welded.addTri(corners, face);
        region_.push_back(toColumnGrid(std::vector<FVector2D>(corners, corners + 3)));
    }
    welded.genEdgeInfo(0, 0);
    welded.clearHash();
    region_ = unionOf(region_);
}

void BottomSurface::traceRim() {
    const CandiElement& welded = *task_.candiElement;
    task_.bottomEdgeUses.clear();
    for (const CandiTri& triangle : welded.triangles) {
        for (int k = 0; k < 3; ++k) {
            const int from = triangle.pnt[k];
            const int to = triangle.pnt[(k + 1) % 3];
            if (from == to) continue;
            ++task_.bottomEdgeUses.try_emplace(VexaMathHelper::edgeKey(from, to), 0, from < to).first->second.first;
        }
    }
    for (const auto& [edge, uses] : task_.bottomEdgeUses) {
        if (uses.first != 1) continue;
        int ends[2];
        VexaMathHelper::revEdgeKey(edge, ends[0], ends[1]);
        for (const int end : ends) {
            const PairInt& point = rim_.emplace_back(toColumnGrid(FVector2D(welded.points[end])));
            rimAt_[DigEmptyBase::pntKey_(point.x, point.y)] = welded.points[end];
        }
    }
    segments_ = rim_;
}

BottomSurface::Footing BottomSurface::footingOf(const std::vector<PairInt>& outline) const {
    ClipperLib::Paths subject(1);
    VexaMathHelper::convertToClipperPath(outline, subject.front());
    double uncovered = 0;
    for (const ClipperLib::Path& path : clipEvenOdd(ClipperLib::ctDifference, subject, region_)) {
        uncovered += ClipperLib::Area(path);
    }
    if (uncovered >= std::min(kSliverArea * kColumnScale * kColumnScale, ClipperLib::Area(subject.front()))) {
        return Footing::OffBase;
    }
    // Where the foot touches the rim, be it at one point, the cell's wall would stand on the model's side, and the base
    // would split the rim there, where the side has no point.
    return meetsRim(outline) ? Footing::OnRim : Footing::Covered;
}

bool BottomSurface::meetsRim(const std::vector<PairInt>& outline) const {
    const GridBox around = GridBox::around(outline);
    for (std::size_t r = 0; r + 1 < rim_.size(); r += 2) {
        const PairInt* edge = &rim_[r];
        if (!around.overlaps(GridBox::spanning(edge[0], edge[1]))) continue;
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const PairInt side[] = {outline[k], outline[(k + 1) % outline.size()]};
            if (VexaMathHelper::segInterSeg(side, edge, /*bbox=*/true)) return true;
        }
        // A loop of the rim may lie wholly within the foot, round a pit of the base.
        if (VexaMathHelper::pntInClosedPathInt(edge[0], outline)) return true;
    }
    return false;
}

void BottomSurface::cutOut(const std::vector<PairInt>& outline) {
    PairInt previous = outline.back();
    for (const PairInt& vertex : outline) segments_.insert(segments_.end(), {std::exchange(previous, vertex), vertex});
}

void BottomSurface::appendTo(std::vector<DigEmptyTri>& tris) const {
    Triangulate& triangulator = *task_.triangulator;
    triangulator.clear();
    triangulator.preprocessPathSegs(segments_, /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
    triangulator.triangulatePathsSimple();
    std::vector<PairInt> corners;
    triangulator.getTrisByType(corners, TriangulateTri::kSolid);

    const auto lifted = [&](const PairInt& point) {
        const auto onRim = rimAt_.find(DigEmptyBase::pntKey_(point.x, point.y));
        return onRim == rimAt_.end() ? FVector3D(fromColumnGrid(point), lowestZ_) : onRim->second;
    };
    for (std::size_t k = 0; k < corners.size(); k += 3) {
        tris.push_back({lifted(corners[k + 2]), lifted(corners[k + 1]), lifted(corners[k])});
    }
}
