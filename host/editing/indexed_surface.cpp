#include "host/editing/indexed_surface.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

#include "foundation/math/quaternion.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kFillScale = 10'000;  // grid units per mm

}  // namespace

IndexedSurface::IndexedSurface(Corners corners) {
    for (FVector3D& corner : corners) corner += FVector3D();  // makes -0.0 the same vertex as 0.0
    VertexElement welded;
    welded.insertCorners(corners);
    vertices = std::move(welded.vertices);
    faces.reserve(welded.faceCount());
    for (std::size_t word = 0; word < welded.indices.size(); word += 3) {
        Face face;
        std::copy_n(&welded.indices[word], 3, face.begin());
        if (face[0] != face[1] && face[1] != face[2] && face[2] != face[0]) faces.push_back(face);
    }
    fileSides();
}

void IndexedSurface::fileSides() {
    firstSide_.assign(vertices.size() + 1, 0);
    for (const Face& face : faces) {
        for (int k = 0; k < 3; ++k) ++firstSide_[std::min(face[k], face[(k + 1) % 3])];
    }
    std::partial_sum(firstSide_.begin(), firstSide_.end(), firstSide_.begin());
    sides_.resize(3 * faces.size());
    for (int face = 0; face < std::ssize(faces); ++face) {
        for (int k = 0; k < 3; ++k) {
            const auto [near, far] = std::minmax(faces[face][k], faces[face][(k + 1) % 3]);
            sides_[--firstSide_[near]] = {far, face};
        }
    }
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        std::ranges::sort(sides_.begin() + firstSide_[vertex], sides_.begin() + firstSide_[vertex + 1], {},
                          &Side::farEnd);
    }
}

std::span<const IndexedSurface::Side> IndexedSurface::sidesOn(int a, int b) const {
    const auto [near, far] = std::minmax(a, b);
    const std::span filed(sides_.data() + firstSide_[near], sides_.data() + firstSide_[near + 1]);
    return std::ranges::equal_range(filed, far, {}, &Side::farEnd);
}

template <class Visit>
void IndexedSurface::forEdges(Visit visit) const {
    for (int vertex = 0; vertex + 1 < std::ssize(firstSide_); ++vertex) {
        for (int side = firstSide_[vertex]; side < firstSide_[vertex + 1];) {
            const std::span<const Side> edge = sidesOn(vertex, sides_[side].farEnd);
            visit(vertex, sides_[side].farEnd, edge);
            side += static_cast<int>(edge.size());
        }
    }
}

bool IndexedSurface::runs(int face, int from, int to) const {
    const auto [a, b, c] = faces[face];
    return (a == from && b == to) || (b == from && c == to) || (c == from && a == to);
}

Corners IndexedSurface::corners() const {
    Corners all;
    all.reserve(3 * faces.size());
    for (const Face& face : faces) {
        for (const int vertex : face) all.push_back(vertices[vertex]);
    }
    return all;
}

int IndexedSurface::countBadEdges() const {
    int count = 0;
    forEdges([&](int, int, std::span<const Side> edge) { count += edge.size() != 2; });
    return count;
}

IndexedSurface::Shells IndexedSurface::orientShells() {
    constexpr int kUnreached = -1;
    Shells shells{0, std::vector(faces.size(), kUnreached), std::vector<bool>(faces.size())};
    const auto turn = [&](int face) {
        std::swap(faces[face][0], faces[face][2]);
        shells.turned[face].flip();
    };
    std::vector<int> shell;
    for (int start = 0; start < std::ssize(faces); ++start) {
        if (shells.ofFace[start] != kUnreached) continue;
        shells.ofFace[start] = shells.count;
        shell.assign(1, start);
        for (std::size_t next = 0; next < shell.size(); ++next) {
            for (int k = 0; k < 3; ++k) {
                const int from = faces[shell[next]][k], to = faces[shell[next]][(k + 1) % 3];
                const std::span<const Side> edge = sidesOn(from, to);
                if (edge.size() != 2) continue;
                const int neighbour = edge[edge[0].face == shell[next]].face;
                if (shells.ofFace[neighbour] != kUnreached) continue;
                shells.ofFace[neighbour] = shells.count;
                shell.push_back(neighbour);
                if (runs(neighbour, from, to)) turn(neighbour);
            }
        }
        const auto turned = std::ranges::count_if(shell, [&](int face) -> bool { return shells.turned[face]; });
        if (2 * turned > std::ssize(shell)) std::ranges::for_each(shell, turn);
        ++shells.count;
    }
    return shells;
}

std::vector<IndexedSurface::ClosedHole> IndexedSurface::closeHoles() {
    // The sides that the fillings must have. Every vertex has as many coming in as going out.
    std::multimap<int, Side> missing;
    forEdges([&](int a, int b, std::span<const Side> edge) {
        int surplus = 0;
        for (const Side& side : edge) surplus += runs(side.face, a, b) ? 1 : -1;
        for (; surplus > 0; --surplus) missing.insert({b, {a, edge[0].face}});
        for (; surplus < 0; ++surplus) missing.insert({a, {b, edge[0].face}});
    });

    std::vector<ClosedHole> holes;
    std::vector<int> path;
    std::unordered_map<int, std::size_t> placeInPath;
    while (!missing.empty()) {
        if (path.size() <= 1) {
            path = {missing.begin()->first};
            placeInPath = {{path[0], 0}};
        }
        const Side step = missing.extract(missing.lower_bound(path.back())).mapped();
        const auto [place, isNew] = placeInPath.try_emplace(step.farEnd, path.size());
        if (isNew) {
            path.push_back(step.farEnd);
            continue;
        }
        fillLoop(std::span(path).subspan(place->second));
        holes.push_back({step.face, static_cast<int>(faces.size())});
        for (; path.back() != step.farEnd; path.pop_back()) placeInPath.erase(path.back());
    }
    return holes;
}

void IndexedSurface::fillLoop(std::span<const int> loop) {
    if (loop.size() == 3) return faces.push_back({loop[0], loop[1], loop[2]});
    if (fillFlatLoop(loop)) return;

    DVector3D sum;
    for (const int vertex : loop) sum += DVector3D(vertices[vertex]);
    const int hub = static_cast<int>(vertices.size());
    vertices.emplace_back(sum / static_cast<double>(loop.size()));
    for (std::size_t k = 0; k < loop.size(); ++k) faces.push_back({loop[k], loop[(k + 1) % loop.size()], hub});
}

/// False for a loop that crosses itself when seen along its normal, or whose filling would double an edge.
bool IndexedSurface::fillFlatLoop(std::span<const int> loop) {
    const int count = static_cast<int>(loop.size());
    std::vector<FVector3D> rim;
    for (const int vertex : loop) rim.push_back(vertices[vertex] - vertices[loop[0]]);
    const FQuaternion rotation = FQuaternion::rotationTo(VexaMathHelper::area(rim), {0, 0, 1});
    std::vector<FVector2D> ring;
    std::unordered_map<std::uint64_t, int> placeOfKey;
    for (int k = 0; k < count; ++k) {
        ring.emplace_back(rotation.rotatedVector(rim[k]));
        placeOfKey[VexaMathHelper::pntKey(toGrid(ring.back(), kFillScale))] = k;
    }

    Triangulate triangulator(kFillScale, /*alternativeMode=*/false);
    triangulator.triangulatePathsStrict({ring}, /*rebuild=*/true);
    std::vector<PairInt> flat;
    triangulator.getTrisByType(flat, TriangulateTri::kSolid);
    if (std::ssize(flat) != 3 * (count - 2)) return false;

    std::vector<int> places;
    for (const PairInt& corner : flat) {
        const auto found = placeOfKey.find(VexaMathHelper::pntKey(corner));
        if (found == placeOfKey.end()) return false;
        places.push_back(found->second);
    }
    int sidesOnRim = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const int from = places[k], to = places[k % 3 == 2 ? k - 2 : k + 1];
        if (to == (from + 1) % count) {
            ++sidesOnRim;
        } else if (!sidesOn(loop[from], loop[to]).empty()) {
            return false;
        }
    }
    if (sidesOnRim != count) return false;
    for (std::size_t k = 0; k < places.size(); k += 3)
        faces.push_back({loop[places[k]], loop[places[k + 1]], loop[places[k + 2]]});
    return true;
}
