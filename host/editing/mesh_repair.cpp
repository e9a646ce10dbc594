#include "host/editing/mesh_repair.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "driver/parallel_for.h"
#include "geometry/vexa_math_helper.h"
#include "host/editing/indexed_surface.h"
#include "model/baked_copy.h"
#include "model/vertical_ray.h"

namespace {

constexpr double kCellSize = 0.25;          // mm
constexpr float kTouchingDistance = 1e-4f;  // mm; an edge that passes a face by less only touches it
constexpr int kFacesPerCancelCheck = 1 << 16;

/// The faces of a surface under their own numbers, for box queries.
struct FaceCells {
    explicit FaceCells(const IndexedSurface& surface) {
        VertexElement& block = *store.getCurrentElement();
        block.vertices = surface.vertices;
        for (const IndexedSurface::Face& face : surface.faces)
            block.indices.insert(block.indices.end(), face.begin(), face.end());
        cells = store.newPreProcessSliceXY(kCellSize);
    }

    VertexElements store;
    std::shared_ptr<VertexForEach> cells;
};

/// For each shell of a closed surface, whether it faces the wrong way: inwards without being a cavity in another shell,
/// or any way inside one that faces inwards.
std::vector<bool> findInsideOutShells(const IndexedSurface& surface, const IndexedSurface::Shells& shells) {
    std::vector<double> volumes(shells.count);
    std::vector<FVector3D> spots(shells.count);
    for (int face = 0; face < std::ssize(surface.faces); ++face) {
        const auto [a, b, c] = surface.corners(face);
        volumes[shells.ofFace[face]] +=
            DVector3D::dotProduct(DVector3D(a), DVector3D::crossProduct(DVector3D(b), DVector3D(c)));
        spots[shells.ofFace[face]] = (a + b + c) / 3;
    }
    std::vector<bool> insideOut(shells.count);
    if (std::ranges::none_of(volumes, [](double volume) { return volume < 0; })) return insideOut;

    const FaceCells all(surface);
    for (int shell = 0; shell < shells.count; ++shell) {
        const FVector3D& spot = spots[shell];
        int winding = 0;
        forFacesInColumn(*all.cells, FVector2D(spot), 0, [&](const std::array<FVector3D, 3>& corners, fIndex_t face) {
            const auto hit = verticalCrossing(FVector2D(spot), corners);
            if (hit && hit->z > spot.z && shells.ofFace[face.face] != shell) winding += hit->facing;
        });
        insideOut[shell] = winding < 0 || (winding == 0 && volumes[shell] < 0);
    }
    return insideOut;
}

/// Answers the counts that mending finds out.
MeshFaults mend(IndexedSurface& surface, const CancelCheck& cancelled) {
    stopIfCancelled(cancelled);
    IndexedSurface::Shells shells = surface.orientShells();
    stopIfCancelled(cancelled);
    MeshFaults faults{.shells = shells.count};
    for (const auto& [rimFace, endOfFaces] : surface.closeHoles()) {
        shells.ofFace.resize(endOfFaces, int{shells.ofFace[rimFace]});
        ++faults.holes;
    }
    stopIfCancelled(cancelled);

    const std::vector<bool> insideOut = findInsideOutShells(surface, shells);
    for (std::size_t face = 0; face < surface.faces.size(); ++face) {
        const bool turns = insideOut[shells.ofFace[face]];
        if (turns) std::ranges::reverse(surface.faces[face]);
        if (face < shells.turned.size() && shells.turned[face] != turns) ++faults.reversedFaces;
    }
    return faults;
}

bool edgePierces(const std::array<FVector3D, 3>& edges, const std::array<FVector3D, 3>& face) {
    const FVector3D normal = FVector3D::normal(face[0], face[1], face[2]);
    const auto sideOf = [&](const FVector3D& point) {
        if (std::ranges::find(face, point) != face.end()) return 0;
        const float height = FVector3D::dotProduct(point - face[0], normal);
        return (height > kTouchingDistance) - (height < -kTouchingDistance);
    };
    for (int k = 0; k < 3; ++k) {
        const FVector3D &from = edges[k], &to = edges[(k + 1) % 3];
        FVector3D crossing;
        if (sideOf(from) * sideOf(to) < 0 &&
            VexaMathHelper::checkSegInterTriStrict(from, to, face.data(), normal, crossing, /*bbox=*/false)) {
            return true;
        }
    }
    return false;
}

bool meetsAnotherFace(const std::array<FVector3D, 3>& face, const VertexForEach& cells) {
    BoundBox bounds;
    VexaMathHelper::getTriBoundBox(face.data(), bounds);
    const FVector3D box[2] = {bounds.min, bounds.max};
    std::array<FVector3D, 3> other;
    for (const auto near = cells.begin(); near->getSliceVertexNormaFlagXYTravel(box, other.data(), nullptr, nullptr);) {
        // NOLINTNEXTLINE(readability-suspicious-call-argument): each face's edges are tried against the other face
        if (edgePierces(face, other) || edgePierces(other, face)) return true;
    }
    return false;
}

int countIntersectingFaces(const IndexedSurface& surface, const CancelCheck& cancelled) {
    const FaceCells all(surface);
    std::atomic<int> count = 0;
    const int faces = static_cast<int>(surface.faces.size());
    for (int first = 0; first < faces; first += kFacesPerCancelCheck) {
        stopIfCancelled(cancelled);
        const auto test = [&](std::size_t k) {
            if (meetsAnotherFace(surface.corners(first + static_cast<int>(k)), *all.cells)) ++count;
        };
        qel::parallelFor(std::min(kFacesPerCancelCheck, faces - first), test, /*grain=*/512);
    }
    return count;
}

}  // namespace

std::optional<MeshFaults> countMeshFaults(const ModelBase& source, const CancelCheck& cancelled) try {
    const Corners corners = liveCorners(*bakedCopy(source));
    IndexedSurface surface(corners);
    const int vertices = static_cast<int>(surface.vertices.size());
    const int badEdges = surface.countBadEdges();
    const int intersectingFaces = countIntersectingFaces(surface, cancelled);

    MeshFaults faults = mend(surface, cancelled);
    faults.faces = static_cast<int>(corners.size() / 3);
    faults.vertices = vertices;
    faults.badEdges = badEdges;
    faults.intersectingFaces = intersectingFaces;
    return faults;
} catch (const EditCancelled&) {
    return std::nullopt;
}

EditOutcome repairMesh(const ModelBase& source, const CancelCheck& cancelled) {
    return runEdit([&] {
        const std::unique_ptr<ModelBase> copy = bakedCopy(source);
        IndexedSurface surface(liveCorners(*copy));
        mend(surface, cancelled);

        EditedModels models;
        const ModelBase& repaired = *models.emplace_back(modelLike(*copy, surface.corners()));
        const double volume = measureSolid(repaired, repaired.getOffset()).volume;
        constexpr double kSmallestVolume = 1e-6;  // of the cube round the model
        if (!(volume > kSmallestVolume * std::pow(repaired.size.length(), 3))) {
            throw std::runtime_error("The faces of the model do not enclose a solid.");
        }
        return models;
    });
}
