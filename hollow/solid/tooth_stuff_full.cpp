#include "hollow/solid/tooth_stuff_full.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "foundation/numeric_cast.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/solid/inner_points.h"
#include "hollow/solid/turned_faces.h"
#include "model/candi_element.h"
#include "model/model_base.h"

namespace {

constexpr double kBandHeight = 0.2;  // mm above the lowest point
constexpr double kFacingDown = -0.99;
constexpr double kLargestMisfit = 0.01;  // share of the floor's area
constexpr double kPathScale = 200;       // the triangulator's own, which segments on a grid do not use
// Finer grids keep every product of two coordinates, as the triangulator forms them, far inside 64 bits.
constexpr double kWidestCoordinate = 1 << 28;
constexpr int kMostHalvings = 16;
// Each round of inner points gives a far corner to the faces that may turn; a few rounds settle every shape tried.
constexpr int kMostInnerRounds = 6;

using Neighbours = std::map<int, std::vector<int>>;

/// The vertices of each connected piece.
std::vector<std::vector<int>> piecesOf(Neighbours neighbours) {
    std::vector<std::vector<int>> pieces;
    while (!neighbours.empty()) {
        std::vector<int>& piece = pieces.emplace_back();
        for (std::vector<int> waiting{neighbours.begin()->first}; !waiting.empty();) {
            const auto node = neighbours.extract(waiting.back());
            waiting.pop_back();
            if (!node) continue;
            piece.push_back(node.key());
            waiting.insert(waiting.end(), node.mapped().begin(), node.mapped().end());
        }
    }
    return pieces;
}

float sizeOf(const BoundBox& box) {
    const DVector3D extent(box.size());
    return static_cast<float>(extent.x + extent.y + extent.z);
}

DVector3D areaVector(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    return DVector3D::crossProduct(DVector3D(b) - DVector3D(a), DVector3D(c) - DVector3D(a)) / 2;
}

std::uint64_t sideKey(const CandiTri& face, int side) {
    return VexaMathHelper::edgeKey(face.pnt[side], face.pnt[(side + 1) % 3]);
}

/// The faces along unmatched edges. At a T-junction or a hairline crack faces share no edge, yet belong together.
class Cracks {
public:
    explicit Cracks(const CandiElement& mesh) : points_(mesh.points) {
        for (const auto& [key, edge] : mesh.edges) {
            if (edge.tris.size() != 1) continue;
            int ends[2];
            VexaMathHelper::revEdgeKey(key, ends[0], ends[1]);
            for (const int end : ends) facesAt_.emplace(cellOf(end), edge.tris.front());
        }
    }

    /// Those whose unmatched edge ends at or next to the vertex. Each end is handed out once.
    std::vector<int> takeFacesNear(int vertex) {
        std::vector<int> faces;
        const auto [x, y, z] = cellOf(vertex);
        for (int k = 0; k < 9; ++k) {
            const auto first = facesAt_.lower_bound({x + k / 3 - 1, y + k % 3 - 1, z - 1});
            const auto last = facesAt_.upper_bound({x + k / 3 - 1, y + k % 3 - 1, z + 1});
            for (auto entry = first; entry != last; ++entry) faces.push_back(entry->second);
            facesAt_.erase(first, last);
        }
        return faces;
    }

private:
    using Cell = std::array<std::int64_t, 3>;
    static constexpr float kCellsPerMm = 100;

    Cell cellOf(int vertex) const {
        const FVector3D scaled = points_[vertex] * kCellsPerMm;
        return {roundTo(scaled.x), roundTo(scaled.y), roundTo(scaled.z)};
    }

    const std::vector<FVector3D>& points_;
    std::multimap<Cell, int> facesAt_;
};

}  // namespace

ToothStuffFull::ToothStuffFull(ModelBase* model)
    : model_(model),
      welded_(std::make_unique<CandiElement>()),
      triangulator_(std::make_unique<Triangulate>(kPathScale, /*alternativeMode=*/false)) {}

ToothStuffFull::~ToothStuffFull() = default;

void ToothStuffFull::setModel(ModelBase* model, double depth, double scale) {
    model_ = model;
    depth_ = depth;
    scale_ = scale;
}

bool ToothStuffFull::stuffFull() { return runSteps(/*rebuild=*/false); }

bool ToothStuffFull::runSteps(bool rebuild) {
    clear_();
    genEdgeInfos_();
    genEdgeTimes_();
    determineBoundEdges_();
    divideTris_();
    genStuffFullTris_();
    return updateModel_(rebuild);
}

void ToothStuffFull::clear_() {
    edgeUses_.clear();
    rim_.clear();
    faceGroups_.clear();
    generated_.clear();
}

void ToothStuffFull::genEdgeInfos_() {
    welded_->genCandiElements(model_->mesh, 0, 0);
    welded_->genEdgeInfo(0, 0);
}

float ToothStuffFull::bandTop() const { return static_cast<float>(model_->minPnt.z + kBandHeight); }

void ToothStuffFull::genEdgeTimes_() {
    const std::vector<FVector3D>& points = welded_->points;
    const float top = bandTop();
    for (int face = 0; face < std::ssize(welded_->triangles); ++face) {
        const auto& pnt = welded_->triangles[face].pnt;
        if (!std::ranges::all_of(pnt, [&](int vertex) { return points[vertex].z < top; })) continue;
        if (!(FVector3D::normal(points[pnt[0]], points[pnt[1]], points[pnt[2]]).z < kFacingDown)) continue;
        for (int k = 0; k < 3; ++k) {
            const BottomEdge edge{pnt[k], pnt[(k + 1) % 3], face};
            ++edgeUses_.try_emplace(edgeKey_(edge.from, edge.to), edge).first->second.uses;
        }
    }
}

void ToothStuffFull::determineBoundEdges_() {
    Neighbours neighbours;
    for (const auto& [key, edge] : edgeUses_) {
        if (edge.uses != 1) continue;
        neighbours[edge.from].push_back(edge.to);
        neighbours[edge.to].push_back(edge.from);
    }
    const auto rank = [&](const std::vector<int>& border) {
        BoundBox box;
        for (const int vertex : border) box.combine(welded_->points[vertex]);
        return std::pair(rimChoice == RimChoice::MostVertices ? border.size() : 0, sizeOf(box));
    };

    rim_.clear();
    welded_->clearEdgeSearch();
    if (neighbours.empty()) return;
    std::vector<int> chosen = std::ranges::max(piecesOf(neighbours), {}, rank);
    std::ranges::sort(chosen);
    for (const int vertex : chosen) {
        for (const int other : neighbours[vertex]) {
            if (other < vertex) continue;
            rim_.push_back(edgeUses_.at(edgeKey_(vertex, other)));
            welded_->edges.at(edgeKey_(vertex, other)).searched = true;  // so that no group grows across it
        }
    }
}

void ToothStuffFull::divideTris_() {
    const std::vector<CandiTri>& faces = welded_->triangles;

    Cracks cracks(*welded_);
    for (const BottomEdge& edge : rim_) {
        for (const int end : {edge.from, edge.to}) cracks.takeFacesNear(end);  // no way round the rim
    }

    faceGroups_.assign(faces.size(), kNoGroup);
    groupCount_ = 0;
    std::vector<int> queue;
    const auto take = [&](const std::vector<int>& reached) {
        for (const int face : reached) {
            if (faceGroups_[face] != kNoGroup) continue;
            faceGroups_[face] = groupCount_;
            queue.push_back(face);
        }
    };
    for (int seed = 0; seed < std::ssize(faces); ++seed) {
        if (faceGroups_[seed] != kNoGroup) continue;
        ++groupCount_;
        queue.clear();
        take({seed});
        // `take` grows the queue while it is walked.
        for (std::size_t head = 0; head < queue.size(); ++head) {  // NOLINT(modernize-loop-convert)
            const CandiTri& face = faces[queue[head]];
            for (int k = 0; k < 3; ++k) {
                const auto edge = welded_->edges.find(sideKey(face, k));
                if (edge == welded_->edges.end() || std::exchange(edge->second.searched, true)) continue;
                take(edge->second.tris);
                if (edge->second.tris.size() != 1) continue;
                for (const int end : {face.pnt[k], face.pnt[(k + 1) % 3]}) take(cracks.takeFacesNear(end));
            }
        }
    }
}

std::vector<bool> ToothStuffFull::replacedGroups() const {
    std::vector<bool> atRim(groupCount_ + 1);
    for (const BottomEdge& edge : rim_) {
        for (const int face : welded_->edges.at(edgeKey_(edge.from, edge.to)).tris) atRim[faceGroups_[face]] = true;
    }
    std::vector<BoundBox> boxes(atRim.size());
    for (std::size_t face = 0; face < faceGroups_.size(); ++face) {
        for (const int vertex : welded_->triangles[face].pnt) boxes[faceGroups_[face]].combine(welded_->points[vertex]);
    }

    int kept = kNoGroup;
    for (int group = 1; group <= groupCount_; ++group) {
        if (atRim[group] && (kept == kNoGroup || sizeOf(boxes[group]) > sizeOf(boxes[kept]))) kept = group;
    }
    atRim[kept] = false;
    return atRim;
}

void ToothStuffFull::genStuffFullTris_() {
    if (rim_.empty()) return;
    const auto floorZ = static_cast<float>(model_->minPnt.z - depth_);
    if (depth_ != 0) addSkirt(floorZ);
    addFloor(floorZ);
}

void ToothStuffFull::addSkirt(float floorZ) {
    const std::vector<bool> replaced = replacedGroups();
    for (const BottomEdge& edge : rim_) {
        FVector3D a = welded_->points[edge.from];
        FVector3D b = welded_->points[edge.to];
        // Round an opening the bottom face stays, and the skirt must run against it.
        if (!replaced[faceGroups_[edge.face]]) std::swap(a, b);
        const FVector3D belowA(a.x, a.y, floorZ);
        const FVector3D belowB(b.x, b.y, floorZ);
        generated_.insert(generated_.end(), {belowB, belowA, b, b, belowA, a});
    }
}

double ToothStuffFull::floorScale() const {
    const std::vector<FVector3D>& points = welded_->points;
    std::vector<std::pair<float, float>> rim;
    float widest = 0;
    for (const BottomEdge& edge : rim_) {
        for (const int end : {edge.from, edge.to}) {
            rim.emplace_back(points[end].x, points[end].y);
            widest = std::max({widest, std::abs(points[end].x), std::abs(points[end].y)});
        }
    }
    std::ranges::sort(rim);
    rim.erase(std::ranges::unique(rim).begin(), rim.end());

    double scale = scale_;
    std::vector<std::uint64_t> keys(rim.size());
    for (int halving = 0; halving < kMostHalvings && 2 * scale * widest < kWidestCoordinate; ++halving, scale *= 2) {
        std::ranges::transform(rim, keys.begin(), [&](const std::pair<float, float>& point) {
            return VexaMathHelper::pntKey(PairInt(truncateTo(point.first * scale), truncateTo(point.second * scale)));
        });
        std::ranges::sort(keys);
        if (std::ranges::adjacent_find(keys) == keys.end()) return scale;
    }
    return scale;
}

double ToothStuffFull::finestScale() const {
    float widest = 0;
    for (const BottomEdge& edge : rim_) {
        for (const int end : {edge.from, edge.to}) {
            const FVector3D& point = welded_->points[end];
            widest = std::max({widest, std::abs(point.x), std::abs(point.y)});
        }
    }
    double scale = scale_;
    for (int halving = 0; halving < kMostHalvings && 2 * scale * widest < kWidestCoordinate; ++halving) scale *= 2;
    return scale;
}

ToothStuffFull::Floor ToothStuffFull::layFloor(float floorZ, double scale, const std::vector<FVector2D>& inner) {
    std::vector<PairInt> segments;
    std::unordered_map<std::uint64_t, FVector3D> rimAt;
    for (const BottomEdge& edge : rim_) {
        for (const int end : {std::min(edge.from, edge.to), std::max(edge.from, edge.to)}) {
            const FVector3D& vertex = welded_->points[end];
            segments.emplace_back(truncateTo(vertex.x * scale), truncateTo(vertex.y * scale));
            rimAt[VexaMathHelper::pntKey(segments.back())] = {vertex.x, vertex.y, depth_ != 0 ? floorZ : vertex.z};
        }
    }
    triangulator_->clear();
    triangulator_->preprocessPathSegs(segments, /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
    if (inner.empty()) {
        triangulator_->triangulatePathsSimple();
    } else {
        DelaunayTriangulate& delaunay = triangulator_->delaunay;
        const std::vector<PairInt>& noded = triangulator_->nodedSegments;
        delaunay.clear();
        for (std::size_t k = 0; k + 1 < noded.size(); k += 2) {
            int from = 0, to = 0;
            delaunay.addPathSeg(noded[k], noded[k + 1], from, to);
            if (from != to) triangulator_->constraintEdges.insert(VexaMathHelper::edgeKey(from, to));
        }
        for (const FVector2D& point : inner) {
            int unused = 0;
            delaunay.addPnt(PairInt(truncateTo(point.x * scale), truncateTo(point.y * scale)), unused);
        }
        delaunay.triangulate();
        triangulator_->triangulate();
    }
    std::vector<PairInt> corners;
    triangulator_->getTrisByType(corners, TriangulateTri::kHole | TriangulateTri::kSolid);

    const auto lifted = [&](const PairInt& point) {
        if (const auto onRim = rimAt.find(VexaMathHelper::pntKey(point)); onRim != rimAt.end()) return onRim->second;
        return FVector3D(DVector3D(point.x / scale, point.y / scale, floorZ));
    };
    Floor floor;
    std::unordered_map<std::uint64_t, int> indexOf;
    const auto indexAt = [&](const PairInt& point) {
        const auto [entry, added] =
            indexOf.try_emplace(VexaMathHelper::pntKey(point), static_cast<int>(floor.points.size()));
        if (added) floor.points.push_back(lifted(point));
        return entry->second;
    };
    for (std::size_t k = 0; k < corners.size(); k += 3) {
        floor.faces.push_back({indexAt(corners[k]), indexAt(corners[k + 1]), indexAt(corners[k + 2])});
    }

    // Back at their own positions, rim points nearly in line may turn a face laid on the grid over, or leave it so
    // nearly flat that the model's next move would.
    std::unordered_set<std::uint64_t> rimSides;
    const std::vector<PairInt>& noded = triangulator_->nodedSegments;
    for (std::size_t k = 0; k + 1 < noded.size(); k += 2) {
        const auto from = indexOf.find(VexaMathHelper::pntKey(noded[k]));
        const auto to = indexOf.find(VexaMathHelper::pntKey(noded[k + 1]));
        if (from != indexOf.end() && to != indexOf.end()) rimSides.insert(edgeKey_(from->second, to->second));
    }
    relayTurnedFaces(floor.points, floor.faces, rimSides, kPlacingDrift);
    floor.mayTurn = static_cast<int>(std::ranges::count_if(floor.faces, [&](const std::array<int, 3>& f) {
        return mayTurnOver(floor.points[f[0]], floor.points[f[1]], floor.points[f[2]], kPlacingDrift);
    }));
    return floor;
}

ToothStuffFull::Floor ToothStuffFull::floorWithInnerPoints(float floorZ) {
    std::vector<BorderSide> border;
    for (const BottomEdge& edge : rim_) {
        const FVector3D& from = welded_->points[edge.from];
        const FVector3D& to = welded_->points[edge.to];
        border.emplace_back(FVector2D(from.x, from.y), FVector2D(to.x, to.y));
    }
    const double scale = finestScale();
    std::vector<FVector2D> inner;
    Floor floor = layFloor(floorZ, scale, inner);
    for (int round = 0; round < kMostInnerRounds && floor.mayTurn > 0; ++round) {
        const std::vector<FVector2D> more = innerPointsFor(floor.points, floor.faces, border, kPlacingDrift);
        if (more.empty()) break;
        inner.insert(inner.end(), more.begin(), more.end());
        floor = layFloor(floorZ, scale, inner);
    }
    return floor;
}

void ToothStuffFull::addFloor(float floorZ) {
    Floor floor = layFloor(floorZ, floorScale(), {});
    // Where the rim's points lie dense and nearly in line all round, no floor of them alone is safe from a move.
    if (floor.mayTurn > 0) {
        Floor inner = floorWithInnerPoints(floorZ);
        if (inner.mayTurn < floor.mayTurn) floor = std::move(inner);
    }
    for (const auto& [a, b, c] : floor.faces) {
        generated_.insert(generated_.end(), {floor.points[c], floor.points[b], floor.points[a]});
    }
}

// Surfaces with the same border have the same area vector. Where they differ, the replaced faces end somewhere other
// than at the rim, and the exchange would tear the model open.
bool ToothStuffFull::floorFits(const std::vector<bool>& replaced) const {
    DVector3D added;
    for (std::size_t k = 0; k < generated_.size(); k += 3) {
        added += areaVector(generated_[k], generated_[k + 1], generated_[k + 2]);
    }
    DVector3D removed;
    const std::vector<FVector3D>& points = welded_->points;
    for (std::size_t face = 0; face < faceGroups_.size(); ++face) {
        const auto& pnt = welded_->triangles[face].pnt;
        if (replaced[faceGroups_[face]]) removed += areaVector(points[pnt[0]], points[pnt[1]], points[pnt[2]]);
    }
    return (added - removed).length() < kLargestMisfit * added.length();
}

bool ToothStuffFull::updateModel_(bool rebuild) {
    if (groupCount_ < 2) return false;
    const std::vector<bool> replaced = replacedGroups();
    if (!floorFits(replaced)) return false;
    {
        const RWMutex::WriteMutex lock(model_->modelMutex);
        for (std::size_t face = 0; face < faceGroups_.size(); ++face) {
            if (!replaced[faceGroups_[face]]) continue;
            model_->mesh.setFIdxStatus(welded_->triangles[face].face, VertexElement::Deleted);
        }
    }
    model_->removeDeleteIdx();

    const RWMutex::WriteMutex lock(model_->modelMutex);
    model_->mesh.triangles(generated_);
    if (rebuild) model_->mesh.proceseModelAfterLoad();
    return true;
}

std::uint64_t ToothStuffFull::edgeKey_(int a, int b) { return VexaMathHelper::edgeKey(a, b); }

void ToothStuffFull::revEdgeKey_(std::uint64_t key, int& high, int& low) { VexaMathHelper::revEdgeKey(key, high, low); }
