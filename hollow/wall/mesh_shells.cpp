// The edge-connected shells of a mesh.

#include "hollow/wall/mesh_shells.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"
#include "foundation/math/bound_box.h"
#include "foundation/mesh/vertex_elements.h"

namespace {

using Vertex = std::uint32_t;

constexpr std::size_t kItemsPerRange = 1 << 15;  // faces or vertices that a thread takes at a time

/// Sorts on the pool: ranges apart, then merged two by two, which gives the one order where no two items are equal.
template <class Item>
void sortOnPool(std::vector<Item>& items) {
    constexpr std::size_t kSortedApart = 1 << 16;
    const auto at = [&items](std::size_t position) { return items.begin() + static_cast<std::ptrdiff_t>(position); };
    qel::parallelRanges(items.size(), kSortedApart,
                        [&](std::size_t first, std::size_t last) { std::sort(at(first), at(last)); });
    for (std::size_t width = kSortedApart; width < items.size(); width *= 2) {
        qel::parallelFor((items.size() - 1) / (2 * width) + 1, [&](std::size_t pair) {
            const std::size_t first = 2 * width * pair;
            const std::size_t middle = std::min(first + width, items.size());
            std::inplace_merge(at(first), at(middle), at(std::min(middle + width, items.size())));
        });
    }
}

/// The corners of every face as vertex numbers, by the face's global number. A mesh of one block is read in place:
/// within a block, corners with identical bits share their vertex already. Several blocks get a table of their own, in
/// which vertices of equal coordinates (equal as floats compare, so a negative zero is a zero) have the lowest number
/// of them.
class Corners {
public:
    explicit Corners(const VertexElements& mesh) {
        if (mesh.size() == 1) {
            words_ = mesh.elements().front()->indices;
            mask_ = VertexElement::kPositionMask;
            return;
        }
        struct Key {
            std::uint32_t x, y, z;
            Vertex vertex;
            auto operator<=>(const Key&) const = default;
        };
        const auto bitsOf = [](float value) { return value == 0 ? 0u : std::bit_cast<std::uint32_t>(value); };
        std::size_t skipped = 0;
        std::vector<Key> keys;
        keys.reserve(mesh.getVertexCount());
        std::vector<Vertex> same(mesh.getVertexCount());
        std::iota(same.begin(), same.end(), 0);
        for (const auto& block : mesh.elements()) {
            for (const FVector3D& point : block->vertices) {
                const auto vertex = static_cast<Vertex>(keys.size() + skipped);
                if (std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z)) {
                    ++skipped;  // equal to nothing
                    continue;
                }
                keys.push_back({bitsOf(point.x), bitsOf(point.y), bitsOf(point.z), vertex});
            }
        }
        sortOnPool(keys);  // each key holds its vertex, so none is equal to another
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (std::tie(keys[i].x, keys[i].y, keys[i].z) == std::tie(keys[i - 1].x, keys[i - 1].y, keys[i - 1].z))
                same[keys[i].vertex] = same[keys[i - 1].vertex];
        }
        own_.reserve(mesh.getVertexIndexCount(VertexElement::AnyStatus));
        deleted_.reserve(own_.capacity() / 3);
        Vertex first = 0;
        for (const auto& block : mesh.elements()) {
            for (int face = 0; face < block->faceCount(); ++face) deleted_.push_back(block->isDeleted(face));
            for (const VertexElement::vIndex_t word : block->indices)
                own_.push_back(same[first + VertexElement::positionOf(word)]);
            first += static_cast<Vertex>(block->vertices.size());
        }
        words_ = own_;
        mask_ = ~Vertex{0};
    }

    std::size_t faceCount() const { return words_.size() / 3; }
    bool isDeleted(std::size_t face) const {
        return deleted_.empty() ? VertexElement::statusOf(words_[3 * face]) == VertexElement::Deleted : deleted_[face];
    }
    Vertex at(std::size_t face, int k) const { return words_[3 * face + k] & mask_; }

private:
    std::vector<Vertex> own_;
    std::vector<bool> deleted_;  // for a table of its own
    std::span<const Vertex> words_;
    Vertex mask_ = 0;
};

/// An edge of a face, filed under its lower vertex.
struct FiledEdge {
    Vertex higher;
    int face;
};

/// Sorts the edges filed under one vertex by their higher one. Most vertices have a handful, some thousands.
void sortByHigher(std::span<FiledEdge> run) {
    constexpr std::size_t kFew = 16;
    if (run.size() > kFew) {
        std::ranges::sort(run, {}, &FiledEdge::higher);
        return;
    }
    for (std::size_t i = 1; i < run.size(); ++i) {
        const FiledEdge edge = run[i];
        std::size_t j = i;
        for (; j > 0 && run[j - 1].higher > edge.higher; --j) run[j] = run[j - 1];
        run[j] = edge;
    }
}

/// What the hollows of the bodies are told by.
struct ShellSummary {
    int name = 0;
    /// The sums of each face's height at its centre times its area seen from above, and of that area alone, whose
    /// difference with the second times a height is the volume that the shell encloses down to that height
    /// (negative where the faces face into it): exact for a closed shell whatever the height, and for one left open
    /// by a cut along the plane at that height.
    double heightTimesArea = 0, area = 0;
    double volume = 0;  // mm3
    BoundBox box;
    DVector3D probe;  // the centre of its first face
    bool probed = false;
    /// For a hollow: the shells round it, by their place among the summaries, smallest first, and how many of them
    /// the winding number has told apart from it so far.
    std::vector<int> candidates;
    std::size_t asked = 0;
    double winding = 0;  // of the candidate being asked
};

/// The solid angle that the triangle subtends at the origin, signed by its winding (Van Oosterom and Strackee): a
/// closed shell's add up to 4 pi at a point that it encloses, and to 0 at one outside.
double solidAngle(const DVector3D& a, const DVector3D& b, const DVector3D& c) {
    const double la = a.length(), lb = b.length(), lc = c.length();
    const double volume = DVector3D::dotProduct(a, DVector3D::crossProduct(b, c));
    const double spread = la * lb * lc + DVector3D::dotProduct(a, b) * lc + DVector3D::dotProduct(a, c) * lb +
                          DVector3D::dotProduct(b, c) * la;
    return 2 * std::atan2(volume, spread);
}

}  // namespace

std::vector<std::pair<int, int>> hollowsOfBodies(const VertexElements& mesh, const std::vector<int>& faceShells) {
    std::vector<ShellSummary> shells;
    std::unordered_map<int, int> placeOf;
    const auto forEachFace = [&](auto&& visit) {
        int lastShell = -1, place = -1;
        for (std::size_t face = 0; face < faceShells.size(); ++face) {
            const int shell = faceShells[face];
            if (shell < 0) continue;
            if (shell != lastShell) {
                const auto [at, added] = placeOf.try_emplace(shell, static_cast<int>(shells.size()));
                if (added) shells.emplace_back().name = shell;
                lastShell = shell;
                place = at->second;
            }
            std::array<FVector3D, 3> corners;
            mesh.getVertexNormaFlag(static_cast<int>(face), corners.data(), nullptr, nullptr);
            visit(place, std::array{DVector3D(corners[0]), DVector3D(corners[1]), DVector3D(corners[2])});
        }
    };
    float lowest = std::numeric_limits<float>::max();
    forEachFace([&](int place, const std::array<DVector3D, 3>& corners) {
        ShellSummary& shell = shells[place];
        if (!shell.probed) shell.probe = (corners[0] + corners[1] + corners[2]) / 3.0;
        shell.probed = true;
        for (const DVector3D& corner : corners) shell.box.combine(corner.toFVector3D());
        const double seenFromAbove = DVector3D::crossProduct(corners[1] - corners[0], corners[2] - corners[0]).z / 2;
        shell.heightTimesArea += seenFromAbove * (corners[0].z + corners[1].z + corners[2].z) / 3;
        shell.area += seenFromAbove;
    });
    // Over an open bottom the model comes cut along the plane of its lowest point, and its outside is open there.
    for (const ShellSummary& shell : shells) lowest = std::min(lowest, shell.box.min.z);
    for (ShellSummary& shell : shells) shell.volume = shell.heightTimesArea - double(lowest) * shell.area;

    // A hollow lies in a shell whose box holds its own. Where several do, the winding number tells which enclose it:
    // the smallest first, since the innermost that encloses it is the one wanted, so most hollows ask one shell.
    for (ShellSummary& hollow : shells) {
        if (hollow.volume >= 0) continue;
        for (int place = 0; place < std::ssize(shells); ++place) {
            const ShellSummary& body = shells[place];
            if (body.volume > -hollow.volume && body.box.contain(hollow.box)) hollow.candidates.push_back(place);
        }
        std::ranges::sort(hollow.candidates, {}, [&](int place) { return shells[place].volume; });
    }
    const auto undecided = [](const ShellSummary& hollow) {
        return hollow.candidates.size() > 1 && hollow.asked < hollow.candidates.size();
    };
    std::vector<std::vector<int>> asking(shells.size());  // by body, the hollows that ask it in this round
    while (std::ranges::any_of(shells, undecided)) {
        for (std::vector<int>& hollows : asking) hollows.clear();
        for (int place = 0; place < std::ssize(shells); ++place) {
            ShellSummary& hollow = shells[place];
            if (!undecided(hollow)) continue;
            hollow.winding = 0;
            asking[hollow.candidates[hollow.asked]].push_back(place);
        }
        forEachFace([&](int body, const std::array<DVector3D, 3>& corners) {
            for (const int place : asking[body]) {
                ShellSummary& hollow = shells[place];
                hollow.winding +=
                    solidAngle(corners[0] - hollow.probe, corners[1] - hollow.probe, corners[2] - hollow.probe);
            }
        });
        for (ShellSummary& hollow : shells) {
            if (!undecided(hollow)) continue;
            // Enclosed: the candidate asked is the one; the count stays on it. Otherwise the next is asked.
            if (hollow.winding > 2 * std::numbers::pi) {
                hollow.candidates = {hollow.candidates[hollow.asked]};
            } else {
                ++hollow.asked;
            }
        }
    }

    std::vector<std::pair<int, int>> owners;
    for (const ShellSummary& hollow : shells) {
        // One candidate left, by its box alone or by its winding number; none where no shell encloses it.
        if (hollow.candidates.size() == 1) owners.emplace_back(hollow.name, shells[hollow.candidates.front()].name);
    }
    std::ranges::sort(owners);
    return owners;
}

std::vector<int> edgeConnectedShells(const VertexElements& mesh) {
    const Corners corners(mesh);
    const std::size_t faceCount = corners.faceCount();
    const std::size_t vertexCount = mesh.getVertexCount();
    const auto forEachEdge = [&](std::size_t face, auto&& visit) {
        const std::array<Vertex, 3> ends = {corners.at(face, 0), corners.at(face, 1), corners.at(face, 2)};
        for (int k = 0; k < 3; ++k) {
            const Vertex a = ends[k];
            const Vertex b = ends[(k + 1) % 3];
            if (a != b) visit(std::min(a, b), std::max(a, b));
        }
    };

    // Each edge of each face, filed under its lower vertex with its higher one, so that the faces on one edge meet in
    // that vertex's short run: the runs are counted, summed up to their ends, and filled from there back. Two
    // distinct corners of a triangle always make one of its edges. Ranges of faces are filed on the pool, so a run
    // holds its edges in any order; sorted by their higher vertex, it joins the same faces.
    const auto inRanges = [](std::size_t count, auto&& visit) {
        qel::parallelRanges(count, kItemsPerRange, [&](std::size_t first, std::size_t last) {
            for (std::size_t item = first; item < last; ++item) visit(item);
        });
    };
    std::vector<int> shell = largeVector<int>(faceCount);
    std::vector<std::uint32_t> runAt = largeVector<std::uint32_t>(vertexCount + 1);
    const auto runEnd = [&runAt](Vertex vertex) { return std::atomic_ref(runAt[vertex]); };
    inRanges(faceCount, [&](std::size_t face) {
        if (corners.isDeleted(face)) {
            shell[face] = -1;
            return;
        }
        shell[face] = static_cast<int>(face);
        forEachEdge(face, [&](Vertex lower, Vertex) { runEnd(lower).fetch_add(1, std::memory_order_relaxed); });
    });
    std::partial_sum(runAt.begin(), runAt.end(), runAt.begin());
    // The fill writes every place, so the many megabytes are not cleared first.
    const std::size_t edgeCount = runAt.back();
    const auto filed = std::make_unique_for_overwrite<FiledEdge[]>(edgeCount);
    adviseHugePages(filed.get(), edgeCount * sizeof(FiledEdge));
    const std::span edges(filed.get(), edgeCount);
    inRanges(faceCount, [&](std::size_t face) {
        if (shell[face] < 0) return;
        forEachEdge(face, [&](Vertex lower, Vertex higher) {
            edges[runEnd(lower).fetch_sub(1, std::memory_order_relaxed) - 1] = {higher, static_cast<int>(face)};
        });
    });
    const auto runOf = [&](std::size_t vertex) {
        return edges.subspan(runAt[vertex], runAt[vertex + 1] - runAt[vertex]);
    };
    inRanges(vertexCount, [&](std::size_t vertex) { sortByHigher(runOf(vertex)); });

    // A face only ever hangs under a lower one, so each shell's root is its lowest face, in whatever order the faces
    // are joined.
    const auto root = [&](int f) {
        while (shell[f] != f) f = shell[f] = shell[shell[f]];
        return f;
    };
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        const std::span run = runOf(vertex);
        for (std::size_t i = 1; i < run.size(); ++i) {
            if (run[i].higher != run[i - 1].higher) continue;
            const int a = root(run[i].face);
            const int b = root(run[i - 1].face);
            shell[std::max(a, b)] = std::min(a, b);
        }
    }

    // A face's parent is lower, so it has its root by the time the face is reached.
    int shells = 0;
    for (std::size_t face = 0; face < faceCount; ++face) {
        if (shell[face] < 0) continue;  // deleted
        shell[face] = shell[shell[face]];
        shells += shell[face] == static_cast<int>(face);
    }
    if (shells < 2) return {};
    return shell;
}
