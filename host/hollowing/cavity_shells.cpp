#include "host/hollowing/cavity_shells.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <numeric>
#include <span>
#include <tuple>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"
#include "foundation/math/bound_box.h"
#include "foundation/mesh/weld_table.h"
#include "model/tri_model_base.h"

namespace {

/// The area vectors of a closed surface cancel out, even with T-junctions and hairline cracks. This share may be left.
constexpr double kLargestOpening = 1e-3;
constexpr int kNoGroup = -1;

struct FaceGroup {
    void add(std::int32_t face, const FVector3D* corners) {
        if (faces.empty()) origin = DVector3D(corners[0]);
        faces.push_back(face);
        const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
        const DVector3D areaVector = DVector3D::crossProduct(b - a, c - a) / 2;
        netArea += areaVector;
        area += areaVector.length();
        volume += DVector3D::dotProduct(a - origin, areaVector) / 3;
        lowest = std::min({lowest, a.z, b.z, c.z});
    }

    bool isClosed() const { return netArea.length() < kLargestOpening * area; }
    bool isVoid() const { return volume < 0 && isClosed(); }

    std::vector<std::int32_t> faces;
    DVector3D origin;  // a point of the group
    DVector3D netArea;
    double area = 0;
    double volume = 0;
    double lowest = std::numeric_limits<double>::infinity();
};

/// Whether the mesh is one block whose faces all hang together through the vertices they share in it: welding equal
/// corners could join nothing further then. Much cheaper than welding, and the usual case of a model as loaded.
bool isOnePiece(const VertexElements& mesh) {
    if (mesh.elements().size() != 1) return false;
    const VertexElement& block = *mesh.elements().front();
    if (block.indices.empty()) return false;
    std::vector<std::uint32_t> parent(block.vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto rootOf = [&](std::uint32_t vertex) {
        while (parent[vertex] != vertex) vertex = parent[vertex] = parent[parent[vertex]];
        return vertex;
    };
    std::size_t pieces = 0;
    std::vector<bool> used(parent.size());
    for (std::size_t word = 0; word < block.indices.size(); ++word) {
        const std::uint32_t vertex = VertexElement::positionOf(block.indices[word]);
        if (!used[vertex]) {
            used[vertex] = true;
            ++pieces;
        }
        const std::uint32_t root = rootOf(VertexElement::positionOf(block.indices[word - word % 3]));
        if (const std::uint32_t other = rootOf(vertex); other != root) {
            parent[other] = root;
            --pieces;
        }
    }
    return pieces == 1;
}

/// For each face a number that it shares with the faces connected to it. Inner walls have T-junctions, so it is
/// vertices that connect faces, not edges: any two with the same bits, in one block or in two.
std::vector<int> connectFaces(const VertexElements& mesh) {
    // A block's faces already share its vertices, so welding those is enough.
    WeldTable table;
    std::vector<FVector3D> points;
    std::vector<std::uint32_t> pointOfWord;
    std::vector<std::uint32_t> pointOfVertex;
    std::size_t vertexCount = 0;
    std::size_t wordCount = 0;
    for (const auto& block : mesh.elements()) {
        vertexCount += block->vertices.size();
        wordCount += block->indices.size();
    }
    table.reserve(vertexCount);
    reserveLarge(points, vertexCount);
    reserveLarge(pointOfWord, wordCount);
    for (const auto& block : mesh.elements()) {
        const std::span vertices(block->vertices);
        pointOfVertex.resize(vertices.size());
        for (std::size_t first = 0; first < vertices.size(); first += WeldTable::kBatch) {
            const auto batch = vertices.subspan(first, std::min(WeldTable::kBatch, vertices.size() - first));
            table.weld(batch, points, &pointOfVertex[first]);
        }
        for (const VertexElement::vIndex_t word : block->indices) {
            pointOfWord.push_back(pointOfVertex[VertexElement::positionOf(word)]);
        }
    }

    std::vector<int> parent(points.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto rootAt = [&](std::size_t word) {
        auto vertex = static_cast<int>(pointOfWord[word]);
        while (parent[vertex] != vertex) vertex = parent[vertex] = parent[parent[vertex]];
        return vertex;
    };
    for (std::size_t word = 0; word < pointOfWord.size(); ++word) {
        const int root = rootAt(word - word % 3);
        parent[rootAt(word)] = root;
    }

    std::vector<int> groupOfRoot(parent.size(), kNoGroup);
    std::vector<int> groupOfFace(pointOfWord.size() / 3);
    int groups = 0;
    for (std::size_t face = 0; face < groupOfFace.size(); ++face) {
        int& group = groupOfRoot[rootAt(3 * face)];
        if (group == kNoGroup) group = groups++;
        groupOfFace[face] = group;
    }
    return groupOfFace;
}

}  // namespace

int crossingAbove(const DVector3D& point, const FVector3D* corners) {
    int winding = 0;
    for (int k = 0; k < 3; ++k) {
        const DVector2D a = DVector2D(corners[k]) - DVector2D(point);
        const DVector2D b = DVector2D(corners[(k + 1) % 3]) - DVector2D(point);
        const double side = DVector2D::crossProduct(a, b);
        winding += (a.y <= 0 && b.y > 0 && side > 0) - (b.y <= 0 && a.y > 0 && side < 0);
    }
    const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
    return winding * DVector3D::dotProduct(a - point, DVector3D::crossProduct(b - a, c - a)) > 0 ? winding : 0;
}

namespace {

/// The faces of a mesh in groups connected through shared vertices, each with its area and volume.
std::vector<FaceGroup> faceGroups(const VertexElements& mesh, const std::vector<int>& groupOfFace) {
    if (groupOfFace.empty()) return {};
    std::vector<FaceGroup> groups(std::ranges::max(groupOfFace) + 1);
    FVector3D corners[3];
    int status = 0;
    const auto walk = mesh.forEach().begin();
    for (std::int32_t face = 0; walk->getVertexNormaFlagTravel(corners, nullptr, &status); ++face) {
        if (status != VertexElement::Deleted) groups[groupOfFace[face]].add(face, corners);
    }
    return groups;
}

/// Sums `crossingAbove` over the faces whose group `counts`: the winding number of those groups at a point.
template <typename Counts>
int windingAt(const VertexElements& mesh, const VertexForEach& cells, const std::vector<int>& groupOfFace,
              const DVector3D& point, Counts counts) {
    const FVector2D spot[2] = {FVector2D(point), FVector2D(point)};
    FVector3D corners[3];
    int winding = 0;
    for (const auto near = cells.begin(); near->getSliceVertexNormaFlagXYTravel(spot, corners, nullptr, nullptr);) {
        fIndex_t face;
        near->getCurrentFaceIdx(face);
        if (counts(groupOfFace[mesh.getTriIdx(face)])) winding += crossingAbove(point, corners);
    }
    return winding;
}

/// Calls `visit(group, corners)` for each face of the groups that `wanted` marks.
template <typename Visit>
void forFacesOfGroups(const VertexElements& mesh, const std::vector<int>& groupOfFace, const std::vector<bool>& wanted,
                      Visit visit) {
    FVector3D corners[3];
    int status = 0;
    const auto walk = mesh.forEach().begin();
    for (std::size_t face = 0; walk->getVertexNormaFlagTravel(corners, nullptr, &status); ++face) {
        const int own = groupOfFace[face];
        if (status != VertexElement::Deleted && wanted[own]) visit(own, corners);
    }
}

/// The corners of each group that `wanted` marks, each once, in the order of their coordinates.
std::vector<std::vector<FVector3D>> cornersOfGroups(const VertexElements& mesh, const std::vector<int>& groupOfFace,
                                                    const std::vector<bool>& wanted) {
    std::vector<std::vector<FVector3D>> cornersOf(wanted.size());
    forFacesOfGroups(mesh, groupOfFace, wanted, [&](int own, const FVector3D* corners) {
        cornersOf[own].insert(cornersOf[own].end(), corners, corners + 3);
    });
    const auto byCoordinates = [](const FVector3D& a, const FVector3D& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    for (std::vector<FVector3D>& points : cornersOf) {
        std::ranges::sort(points, byCoordinates);
        points.erase(std::unique(points.begin(), points.end()), points.end());
    }
    return cornersOf;
}

/// The middle of each face of the groups that `wanted` marks.
std::vector<std::vector<DVector3D>> middlesOfGroups(const VertexElements& mesh, const std::vector<int>& groupOfFace,
                                                    const std::vector<bool>& wanted) {
    std::vector<std::vector<DVector3D>> middlesOf(wanted.size());
    forFacesOfGroups(mesh, groupOfFace, wanted, [&](int own, const FVector3D* corners) {
        middlesOf[own].push_back((DVector3D(corners[0]) + DVector3D(corners[1]) + DVector3D(corners[2])) / 3.0);
    });
    return middlesOf;
}

/// Whether `holds` is true at every point, asked on the pool; stops soon after the first point where it is not.
template <typename Point, typename Holds>
bool holdsAtEvery(const std::vector<Point>& points, Holds holds) {
    std::atomic<bool> failed = false;
    qel::parallelFor(
        points.size(),
        [&](std::size_t i) {
            if (!failed.load(std::memory_order_relaxed) && !holds(DVector3D(points[i]))) failed = true;
        },
        /*grain=*/256);
    return !failed;
}

}  // namespace

std::vector<HollowShellRecord> findCavityShells(const VertexElements& mesh) {
    // A cavity is a group of faces of its own, inside another.
    if (isOnePiece(mesh)) return {};
    const std::vector<int> groupOfFace = connectFaces(mesh);
    if (groupOfFace.empty() || std::ranges::max(groupOfFace) == 0) return {};
    std::vector<FaceGroup> groups = faceGroups(mesh, groupOfFace);
    if (std::ranges::none_of(groups, &FaceGroup::isVoid)) return {};

    const auto cells = mesh.newPreProcessSliceXY(/*cell=*/1);
    const auto liesInSolid = [&](const DVector3D& point) {
        return windingAt(mesh, *cells, groupOfFace, point, [&](int group) { return groups[group].volume > 0; }) > 0;
    };

    std::vector<bool> cavity(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group) {
        cavity[group] = groups[group].isVoid();
    }
    if (std::ranges::none_of(cavity, std::identity{})) return {};
    // A shell turned inside out that stands out of the solid, as a part never joined may, has faces outside it: the
    // middle of every face is asked, and only a shell within the solid all round is a cavity. A middle, not a corner,
    // as a sealed void may touch the outside at a corner.
    const std::vector<std::vector<DVector3D>> middlesOf = middlesOfGroups(mesh, groupOfFace, cavity);
    std::vector<HollowShellRecord> shells;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (cavity[group] && holdsAtEvery(middlesOf[group], liesInSolid)) {
            shells.emplace_back().faces = std::move(groups[group].faces);
        }
    }
    return shells;
}

namespace {

/// Whether the segment from `p` to `q` passes through the face of `corners` between its two ends. A segment that
/// only touches the face, or runs in its plane, does not.
bool passesThrough(const DVector3D& p, const DVector3D& q, const FVector3D* corners) {
    const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a);
    const double sideOfP = DVector3D::dotProduct(p - a, normal);
    const double sideOfQ = DVector3D::dotProduct(q - a, normal);
    if (!(sideOfP < 0 && sideOfQ > 0) && !(sideOfP > 0 && sideOfQ < 0)) return false;
    // The segment's line passes each edge of the face on the same side.
    const auto turn = [&](const DVector3D& u, const DVector3D& v) {
        return DVector3D::dotProduct(q - p, DVector3D::crossProduct(u - p, v - p));
    };
    const double ab = turn(a, b), bc = turn(b, c), ca = turn(c, a);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

}  // namespace

std::vector<HollowShellRecord> findLatticeShells(const VertexElements& mesh,
                                                 const std::vector<HollowShellRecord>& cavities) {
    if (cavities.empty()) return {};
    const std::vector<int> groupOfFace = connectFaces(mesh);
    std::vector<FaceGroup> groups = faceGroups(mesh, groupOfFace);
    // The same faces make the same groups: a cavity is the group of any face of its own.
    std::vector<bool> isCavity(groups.size());
    for (const HollowShellRecord& cavity : cavities) {
        if (!cavity.faces.empty()) isCavity[groupOfFace[cavity.faces.front()]] = true;
    }
    std::vector<BoundBox> boxOf(groups.size());
    std::vector<DVector3D> lastCornerOf(groups.size());
    forFacesOfGroups(mesh, groupOfFace, std::vector<bool>(groups.size(), true), [&](int own, const FVector3D* corners) {
        for (int k = 0; k < 3; ++k) boxOf[own].combine(corners[k]);
        lastCornerOf[own] = DVector3D(corners[0]);
    });
    std::vector<int> cavityGroups;
    for (int group = 0; group < std::ssize(groups); ++group) {
        if (isCavity[group]) cavityGroups.push_back(group);
    }

    // A closed body that meets a cavity and does not hold it, as the model round it does: a pillar that passes through
    // the cavity's surface may hold a point of it, but hardly two of its far ends.
    const auto cells = mesh.newPreProcessSliceXY(/*cell=*/1);
    const auto holds = [&](int own, int cavity) {
        const auto byOwn = [own](int group) { return group == own; };
        return windingAt(mesh, *cells, groupOfFace, groups[cavity].origin, byOwn) > 0 &&
               windingAt(mesh, *cells, groupOfFace, lastCornerOf[cavity], byOwn) > 0;
    };
    std::vector<bool> candidate(groups.size());
    std::vector<std::vector<int>> cavitiesMetBy(groups.size());
    for (int group = 0; group < std::ssize(groups); ++group) {
        if (isCavity[group] || groups[group].volume <= 0 || !groups[group].isClosed()) continue;
        for (const int cavity : cavityGroups) {
            if (boxOf[group].overlap(boxOf[cavity]) && !holds(group, cavity)) cavitiesMetBy[group].push_back(cavity);
        }
        candidate[group] = !cavitiesMetBy[group].empty();
    }
    if (std::ranges::none_of(candidate, std::identity{})) return {};

    // A pillar's edges run from the wall into the cavity and back into the wall: its corners may all lie in the wall,
    // so it is its edges that are asked whether they pass through a cavity's surface.
    std::vector<std::vector<FVector3D>> cornersOf(groups.size());
    forFacesOfGroups(mesh, groupOfFace, candidate, [&](int own, const FVector3D* corners) {
        cornersOf[own].insert(cornersOf[own].end(), corners, corners + 3);
    });
    const auto edgeCrossesCavity = [&](const std::vector<int>& met, const FVector3D& p, const FVector3D& q) {
        const BoundBox reach(p, q);
        const FVector3D box[2] = {reach.min, reach.max};
        FVector3D corners[3];
        for (const auto near = cells->begin(); near->getSliceVertexNormaFlagXYTravel(box, corners, nullptr, nullptr);) {
            fIndex_t face;
            near->getCurrentFaceIdx(face);
            if (std::ranges::find(met, groupOfFace[mesh.getTriIdx(face)]) != met.end() &&
                passesThrough(DVector3D(p), DVector3D(q), corners)) {
                return true;
            }
        }
        return false;
    };
    std::vector<int> candidates;
    for (int group = 0; group < std::ssize(groups); ++group) {
        if (candidate[group]) candidates.push_back(group);
    }
    std::vector<char> crosses(candidates.size());
    qel::parallelFor(candidates.size(), [&](std::size_t i) {
        const std::vector<FVector3D>& corners = cornersOf[candidates[i]];
        const std::vector<int>& met = cavitiesMetBy[candidates[i]];
        for (std::size_t first = 0; first < corners.size() && !crosses[i]; first += 3) {
            for (int k = 0; k < 3 && !crosses[i]; ++k) {
                crosses[i] = edgeCrossesCavity(met, corners[first + k], corners[first + (k + 1) % 3]);
            }
        }
    });
    std::vector<HollowShellRecord> shells;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (crosses[i]) shells.emplace_back().faces = std::move(groups[candidates[i]].faces);
    }
    return shells;
}

std::vector<HollowShellRecord> findBuriedShells(const VertexElements& mesh) {
    const std::vector<int> groupOfFace = connectFaces(mesh);
    // The faces are connected in groups numbered from 0 up.
    if (groupOfFace.empty() || std::ranges::max(groupOfFace) == 0) return {};
    std::vector<FaceGroup> groups = faceGroups(mesh, groupOfFace);
    if (std::ranges::none_of(groups, &FaceGroup::isClosed)) return {};
    // What holds a sunk body is closed, or reaches down to the lowest point, as a body opened by the cut of an open
    // bottom does with its skirt. A piece open elsewhere, a loose sheet say, bounds no solid and is not counted.
    const double base = std::ranges::min(groups, {}, &FaceGroup::lowest).lowest;
    std::vector<bool> holds(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group) {
        holds[group] = groups[group].isClosed() || groups[group].lowest <= base;
    }

    // The winding of the others at a point of a shell is the count just outside it, by a ray straight up; inside, its
    // own side adds one or, for a void, takes one away. Solid on both sides: the shell divides nothing there.
    const auto cells = mesh.newPreProcessSliceXY(/*cell=*/1);
    const auto buriedAt = [&](int own, const DVector3D& point) {
        const int outside =
            windingAt(mesh, *cells, groupOfFace, point, [&](int other) { return other != own && holds[other]; });
        return outside > 0 && outside + (groups[own].volume > 0 ? 1 : -1) > 0;
    };
    std::vector<bool> buried(groups.size());
    for (int own = 0; own < std::ssize(groups); ++own) {
        buried[own] = groups[own].isClosed() && buriedAt(own, groups[own].origin);
    }
    if (std::ranges::none_of(buried, std::identity{})) return {};

    // A body that only overlaps another, as parts that were never joined do, has points outside it: every corner of
    // the shell is asked, each once, on the pool. Only a shell that is sunk by its first point pays, and one that pokes
    // out stops soon after the first corner found outside.
    const std::vector<std::vector<FVector3D>> cornersOf = cornersOfGroups(mesh, groupOfFace, buried);
    for (int own = 0; own < std::ssize(groups); ++own) {
        if (buried[own])
            buried[own] = holdsAtEvery(cornersOf[own], [&](const DVector3D& p) { return buriedAt(own, p); });
    }
    std::vector<HollowShellRecord> shells;
    for (int own = 0; own < std::ssize(groups); ++own) {
        if (buried[own]) shells.emplace_back().faces = std::move(groups[own].faces);
    }
    return shells;
}

float widestExtentOf(const TriModelBase& model, const HollowShellRecord& shell) {
    BoundBox box;
    for (const std::int32_t face : shell.faces) {
        FVector3D corners[3];
        model.mesh.getTriPntsByPhaseSize(face, corners);
        for (const FVector3D& corner : corners) box.combine(corner);
    }
    const FVector3D extent = box.size();
    return std::max({extent.x, extent.y, extent.z});
}

void recordCavityCells(const TriModelBase& model, float wallThickness, DetermHollowResultInfo& cavities) {
    cavities.grid = CellKeyGrid({model.minPnt, model.maxPnt}, wallThickness);
    for (HollowShellRecord& shell : cavities.shells) {
        std::vector<std::uint64_t>& keys = shell.cellKeys;
        for (const std::int32_t face : shell.faces) {
            FVector3D corners[3];
            model.mesh.getTriPntsByPhaseSize(face, corners);
            cavities.grid.rasterise(corners, keys);
        }
        std::ranges::sort(keys);
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }
}
