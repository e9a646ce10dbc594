#include "host/mesh/mesh_tree.h"

#include <bit>
#include <numeric>

#include "foundation/numeric_cast.h"

namespace hostmesh {
namespace {

using viewkit_3d::Ray;

constexpr std::uint32_t kLeafFaces = 8;
constexpr int kAxisBits = 10;
constexpr std::uint32_t kCells = 1 << kAxisBits;
constexpr int kDeepest = 3 * kAxisBits + 32;  // one level for each bit of a key
constexpr float kEdgeSlack = 1e-5f;           // of a face's size; no ray slips between two neighbours

/// Puts two zeros after each of the ten low bits.
std::uint32_t spreadBits(std::uint32_t bits) {
    bits = (bits | bits << 16) & 0x030000ff;
    bits = (bits | bits << 8) & 0x0300f00f;
    bits = (bits | bits << 4) & 0x030c30c3;
    return (bits | bits << 2) & 0x09249249;
}

/// For each face, its place on a Z-order curve in the upper half and its number in the lower half.
std::vector<std::uint64_t> curveKeys(const TriMesh& mesh) {
    const Box box = mesh.bounds();
    const float cellsPerMm = kCells / std::max({box.size().x(), box.size().y(), box.size().z(), FLT_EPSILON});
    const auto cell = [](float at) { return spreadBits(std::min(truncateTo<std::uint32_t>(at), kCells - 1)); };

    std::vector<std::uint64_t> keys(mesh.faces.size());
    for (std::size_t face = 0; face < keys.size(); ++face) {
        const auto [a, b, c] = mesh.corners(face);
        const QVector3D at = ((a + b + c) / 3 - box.min) * cellsPerMm;
        keys[face] = std::uint64_t{cell(at.x()) | cell(at.y()) << 1 | cell(at.z()) << 2} << 32 | face;
    }
    return keys;
}

void radixSortByCurve(std::vector<std::uint64_t>& keys) {
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift = 32; shift < 32 + 3 * kAxisBits; shift += kAxisBits) {
        std::array<std::uint32_t, kCells> next{};
        for (const std::uint64_t key : keys) ++next[key >> shift & (kCells - 1)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), 0u);
        for (const std::uint64_t key : keys) sorted[next[key >> shift & (kCells - 1)]++] = key;
        keys.swap(sorted);
    }
}

bool meetsBox(const Ray& ray, const Box& box, float from, float to) {
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.start[axis];
        if (ray.dir[axis] == 0) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - start) / ray.dir[axis];
        const float b = (box.max[axis] - start) / ray.dir[axis];
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b) * (1 + 4 * FLT_EPSILON));
    }
    return from <= to;
}

std::optional<float> distanceToFace(const Ray& ray, const std::array<QVector3D, 3>& corners) {
    const QVector3D side1 = corners[1] - corners[0];
    const QVector3D side2 = corners[2] - corners[0];
    const QVector3D across = QVector3D::crossProduct(ray.dir, side2);
    const float determinant = QVector3D::dotProduct(side1, across);
    if (determinant == 0) return {};

    const QVector3D offset = ray.start - corners[0];
    const QVector3D up = QVector3D::crossProduct(offset, side1);
    const float u = QVector3D::dotProduct(offset, across) / determinant;
    const float v = QVector3D::dotProduct(ray.dir, up) / determinant;
    if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return {};
    return QVector3D::dotProduct(side2, up) / determinant;
}

}  // namespace

MeshTree::MeshTree(const TriMesh& mesh) : m_mesh(mesh) {
    if (mesh.faces.empty()) return;
    std::vector<std::uint64_t> keys = curveKeys(mesh);
    radixSortByCurve(keys);
    m_faces.assign(keys.begin(), keys.end());  // the lower halves
    build(keys, 0, static_cast<std::uint32_t>(keys.size()));
}

Box MeshTree::build(const std::vector<std::uint64_t>& keys, std::uint32_t first, std::uint32_t last) {
    const std::size_t index = m_nodes.size();
    m_nodes.emplace_back();

    Node node;
    if (last - first <= kLeafFaces) {
        node.first = first;
        node.count = last - first;
        for (std::uint32_t i = first; i < last; ++i) {
            for (const QVector3D& corner : m_mesh.corners(m_faces[i])) node.box.add(corner);
        }
    } else {
        // The highest bit in which the keys differ halves the space that they lie in.
        const std::uint64_t bit = std::bit_floor(keys[first] ^ keys[last - 1]);
        const auto upper = std::partition_point(keys.begin() + first, keys.begin() + last,
                                                [bit](std::uint64_t key) { return !(key & bit); });
        const auto middle = static_cast<std::uint32_t>(upper - keys.begin());
        node.box = build(keys, first, middle);
        node.first = static_cast<std::uint32_t>(m_nodes.size());
        node.box.add(build(keys, middle, last));
    }
    m_nodes[index] = node;
    return node.box;
}

std::optional<MeshTree::Hit> MeshTree::firstHit(const Ray& ray, float from, float to) const {
    std::optional<Hit> nearest;
    std::array<std::uint32_t, kDeepest + 2> pending{};
    for (std::size_t waiting = m_nodes.empty() ? 0 : 1; waiting > 0;) {
        const std::uint32_t index = pending[--waiting];
        const Node& node = m_nodes[index];
        if (!meetsBox(ray, node.box, from, to)) continue;

        if (node.count == 0) {
            pending[waiting++] = node.first;
            pending[waiting++] = index + 1;
            continue;
        }
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            const auto distance = distanceToFace(ray, m_mesh.corners(m_faces[i]));
            if (!distance || *distance < from || *distance > to) continue;
            to = *distance;
            nearest = Hit{to, static_cast<int>(m_faces[i])};
        }
    }
    return nearest;
}

}  // namespace hostmesh
