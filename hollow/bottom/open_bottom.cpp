// The open bottom of a model without columns: cutting it off, and the skirt that reaches down to the plate again.

#include <algorithm>
#include <iterator>
#include <ranges>

#include "foundation/text/translation_markers.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/cut_bottom.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"

namespace {

constexpr std::size_t kWordsWorthReporting = 20020;
constexpr std::size_t kReports = 20;
constexpr double kFloorScale = 1e5;  // grid steps per mm of the floor under an open bottom

/// Removes the index words of deleted faces. Without `progress` it reports nothing.
void compact(VertexElements& mesh, std::size_t words, qel::ProgressBase* progress) {
    std::size_t visited = 0;
    for (const auto& block : mesh.elements()) {
        std::size_t kept = 0;
        for (const VertexElement::vIndex_t word : block->indices) {
            if (VertexElement::statusOf(word) != VertexElement::Deleted) block->indices[kept++] = word;
            if (progress && ++visited % (words / kReports) == 0) {
                const float share = static_cast<float>(visited) / static_cast<float>(words);
                progress->setProgressBase(100 * share, DigEmptyBase::kTaskProgress);
            }
        }
        block->indices.resize(kept);
    }
}

/// The ring at height `z`, ending on its first point.
std::vector<FVector3D> lifted(const std::vector<FVector2D>& ring, float z) {
    std::vector<FVector3D> path;
    path.reserve(ring.size() + 1);
    for (const FVector2D& point : ring) path.emplace_back(point, z);
    if (ring.front() != ring.back()) path.emplace_back(ring.front(), z);
    return path;
}

/// Whether the ring encloses any area, on the grid of the wall. Exact.
bool enclosesOnGrid(const std::vector<FVector2D>& ring) {
    __int128_t twiceArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PairInt a = toGrid(ring[i], Hollow::kScale), b = toGrid(ring[(i + 1) % ring.size()], Hollow::kScale);
        twiceArea += __int128_t{a.x} * b.y - __int128_t{b.x} * a.y;
    }
    return twiceArea != 0;
}

/// The model's outline where it was cut, as the cut faces end there, then the cavity's rings of the wall. The wall's
/// own section of the model lies up to a grid step away from the cut, and a band along it would not meet the cut faces.
Hollow::Paths bottomRingsAtCut(const Hollow::Paths& cutPaths, const Hollow::Paths& wallRings) {
    Hollow::Paths rings;
    for (const auto& path : cutPaths) {
        if (path.size() < 4) continue;
        rings.emplace_back(path.begin(), path.end() - (path.front() == path.back() ? 1 : 0));
    }
    // A ring of the cavity that runs back along itself encloses nothing: the first strip closes on itself along it,
    // and a band there would be two faces lying on each other.
    std::ranges::copy_if(wallRings, std::back_inserter(rings),
                         [](const auto& ring) { return Hollow::isCavityRing(ring) && enclosesOnGrid(ring); });
    return rings;
}

}  // namespace

void DigEmptyBase::cutBottomFunc(ModelBase* model, bool pathsOnly) {
    std::vector<fIndex_t> deletedFaces;
    std::vector<FVector3D> keptTris;
    CutBottom::Cut(model, bottomCutZ, bottomCutPaths, deletedFaces, keptTris, pathsOnly);
    if (pathsOnly) return;
    bottomCutFaces = TriOpData::fIdx2TriOpData(deletedFaces, model);

    const RWMutex::WriteMutex lock(model->modelMutex);
    for (const fIndex_t& face : deletedFaces) model->mesh.setFIdxStatus(face, VertexElement::Deleted);

    const std::string info = getInfo();
    const std::size_t words = model->getVertexIndexCount(VertexElement::AnyStatus);
    const bool large = words >= kWordsWorthReporting;
    if (large) setInfo(markedForTranslation("Cut model bottom"));
    setBaseValue(0, 0.5f);
    compact(model->mesh, words, large ? this : nullptr);
    model->mesh.triangles(keptTris);
    model->mesh.proceseModelAfterLoad();
    setInfo(info);
    setBaseValue(50, 0.5f);
}

void DigEmptyBase::processBottomPro(ModelBase* model) {
    if (hollow->bottomRings.empty()) return;
    const Hollow::Paths rings = bottomRingsAtCut(bottomCutPaths, hollow->bottomRings);
    const float plate = model->minPnt.z;
    const RWMutex::WriteMutex lock(model->modelMutex);

    std::vector<FVector3D> band;
    std::vector<FVector3D> normals;
    for (const auto& ring : rings) {
        if (ring.size() < 3) continue;
        const float top = Hollow::isCavityRing(ring) ? hollow->heights.front() : bottomCutZ;
        VexaMathHelper::triangulateBetweenTwoPathsSimple(lifted(ring, top), lifted(ring, plate), band, normals, 0);
        model->mesh.triangles(band);
    }

    // On the task's grid, corners would move by up to a step when they go back onto the rings, and fold the thinnest
    // floor triangles over their neighbours. On this one, they move by less than a float can tell.
    Triangulate fine(kFloorScale, false);
    std::vector<PairInt> floor;
    fine.triangulatePathsStrict(rings, /*rebuild=*/true);
    fine.getTrisByType(floor, TriangulateTri::kSolid);

    // The rings' own points keep the floor welded to the bands.
    const double scale = fine.scale;
    std::unordered_map<std::uint64_t, FVector2D> ringPointAt;
    for (const FVector2D& point : rings | std::views::join) {
        ringPointAt[VexaMathHelper::pntKey(truncateTo(point.x * scale), truncateTo(point.y * scale))] = point;
    }
    const auto onPlate = [&](const PairInt& point) {
        const auto exact = ringPointAt.find(VexaMathHelper::pntKey(point));
        return exact != ringPointAt.end() ? FVector3D(exact->second, plate)
                                          : FVector3D(DVector3D(point.x / scale, point.y / scale, plate));
    };
    for (std::size_t i = 0; i < floor.size(); i += 3) {
        model->mesh.triangle(onPlate(floor[i + 2]), onPlate(floor[i + 1]), onPlate(floor[i]));
    }
}
