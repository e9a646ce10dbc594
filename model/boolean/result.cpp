// The last step of a boolean: the kept triangles replace the first model's faces in the region.

#include <algorithm>

#include "model/boolean/grid_vectors.h"
#include "model/boolean/tris_bool_op.h"
#include "model/model_base.h"

namespace {

using enum TrisBoolOpType;

void deleteAllFaces(std::span<const std::unique_ptr<VertexElement>> blocks) {
    for (const auto& block : blocks) {
        for (int face = 0; face < block->faceCount(); ++face) block->setFIdxStatus(face, VertexElement::Deleted);
    }
}

/// A model without live faces gets a zero box.
void measureLiveFaces(TriModelBase& model) {
    BoundBox box;
    for (const auto& block : model.mesh.elements()) {
        for (const VertexElement::vIndex_t word : block->indices) {
            if (VertexElement::statusOf(word) == VertexElement::Deleted) continue;
            box.combine(block->vertices[VertexElement::positionOf(word)]);
        }
    }
    if (box.isEmpty()) box.set(FVector3D());
    model.minPnt = box.min;
    model.maxPnt = box.max;
    model.size = box.size();
    model.centre = box.center();
}

}  // namespace

void TrisBoolOp::genResult_() {
    for (auto& solid : solids) solid.reset();
    VertexElements& mesh = model0->mesh;
    if (opType < Union || opType > Imprint) {
        const RWMutex::WriteMutex lock(model0->modelMutex);
        mesh.switchToNewElement();
        return;
    }

    // The first model's faces stay as they are stored when the operation keeps every one of them.
    const auto ofFirstModel = [this](const Tri& tri) {
        return tri.index < inputTriCount && (tri.models & kFirstModel);
    };
    const bool firstStays = opType != Intersection && std::ranges::all_of(tris, [&](const Tri& tri) {
                                return ofFirstModel(tri) ? windingInResult_(tri) != 0 : (tri.models & kFirstModel) == 0;
                            });
    Emitted emitted;
    for (const Tri& tri : tris) {
        const int winding = windingInResult_(tri);
        if (winding == 0) continue;
        genOneTri_(tri.pnt, emitted, /*reversed=*/winding < 0);
        if (firstStays && ofFirstModel(tri)) emitted.corners.resize(emitted.corners.size() - 3);
    }
    if (opType == Union) copyOuterTris_(emitted.corners);
    postProcess_(emitted);

    // The new faces come first, since adding them is the only change that can fail.
    const RWMutex::WriteMutex lock(model0->modelMutex);
    const std::size_t oldBlocks = mesh.size();
    try {
        mesh.switchToNewElement();
        mesh.triangles(emitted.corners);
    } catch (...) {
        while (mesh.size() > oldBlocks) mesh.popElement();
        throw;
    }
    if (opType == Intersection) {
        deleteAllFaces(std::span(mesh.elements()).first(oldBlocks));
    } else if (!firstStays) {
        for (const CandiTri& tri : candi0.triangles) mesh.setFIdxStatus(tri.face, VertexElement::Deleted);
    }
    measureLiveFaces(*model0);
}

/// +1 for a triangle that the result has as it is stored, -1 for one that it has reversed, 0 for one that it lacks.
int TrisBoolOp::windingInResult_(const Tri& tri) const {
    if (tri.type == Place::kRemoved) return 0;
    if (tri.models == kBothModels) {
        const bool agree = tri.side[0] == tri.side[1];
        return opType == Imprint || agree != (opType == Difference) ? tri.side[0] : 0;
    }
    switch (opType) {
        case Union:
            return tri.type != Place::kInside;
        case Difference:
            return tri.models == kFirstModel ? tri.type != Place::kInside : -(tri.type == Place::kInside);
        case Intersection:
            return tri.type == Place::kInside;
        default:
            return tri.models == kFirstModel;
    }
}

void TrisBoolOp::genOneTri_(Pnts pnt, Emitted& emitted, bool reversed) const {
    // An input point gets the very bits that the faces outside the region have for it.
    const auto inFirstModel = [this](int index) {
        if (index >= std::ssize(intToFloat)) return FVector3D(DVector3D(intPnts[index]) / scale) - translation0;
        const std::size_t source = intToFloat[index];
        if (source < candi0.points.size()) return candi0.points[source];
        return candi1.points[source - candi0.points.size()] + (translation1 - translation0);
    };
    if (reversed) std::swap(pnt[0], pnt[2]);
    for (int k = 0; k < 3; ++k) {
        int slot = emitted.edgeCounts.find(sideKey(pnt, k));
        if (slot < 0) slot = emitted.edgeCounts.insert(sideKey(pnt, k), 0);
        ++emitted.edgeCounts.valueAt(slot);
        emitted.corners.push_back(inFirstModel(pnt[k]));
    }
}

/// The second model's live faces that were no candidates.
void TrisBoolOp::copyOuterTris_(std::vector<FVector3D>& corners) const {
    auto nextCandidate = candi1.triangles.begin();  // they are in the order of the walk
    const auto walk = model1->mesh.forEach().begin();
    FVector3D face[3];
    for (int status = 0; walk->getVertexNormaFlagTravel(face, nullptr, &status);) {
        fIndex_t address;
        walk->getCurrentFaceIdx(address);
        if (nextCandidate != candi1.triangles.end() && nextCandidate->face == address) {
            ++nextCandidate;
        } else if (status != VertexElement::Deleted) {
            for (const FVector3D& corner : face) corners.push_back(corner + (translation1 - translation0));
        }
    }
}
