#include "hollow/triangulate_path_3d_simple.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kEqualKeys = 0.0001;

bool isConvex(const tcpsPathPntNode& corner) { return corner.radian < std::numbers::pi; }

std::size_t cornerCountOf(const std::vector<FVector3D>& ring) {
    return ring.size() - (ring.size() > 1 && ring.front() == ring.back() ? 1 : 0);
}

}  // namespace

TriangulatePath3DSimple& TriangulatePath3DSimple::GetInstance() {
    thread_local TriangulatePath3DSimple instance;
    return instance;
}

template <class AxisAt, class OnEar>
void TriangulatePath3DSimple::cutEars(std::span<const FVector3D> points, AxisAt axisAt, OnEar onEar) {
    const int count = static_cast<int>(points.size());
    calSizeAndAdjustMem_(count);
    for (int i = 0; i < count; ++i) {
        tcpsPathPntNode& corner = corners_[i];
        corner.index = i;
        corner.previous = VexaMathHelper::preIdx(i, count);
        corner.next = VexaMathHelper::nxtIdx(i, count);
        calPathPntNodeRadian_(corner, points, axisAt(corner));
        calPathPntNodeSegLen_(corner, points, /*toNext=*/false);
        calPathPntNodeSegLen_(corner, points, /*toNext=*/true);
    }
    initSegmentTree_(0, 0, count - 1);

    int lastTouched = tree_[0].candidate;
    for (int left = count; left > 2; --left) {
        // Without a convex corner the root may still name one that is gone, and its ear would be cut twice.
        const int candidate = tree_[0].candidate;
        const bool gone = corners_[candidate].index < 0;
        tcpsPathPntNode& ear = corners_[gone ? lastTouched : candidate];
        tcpsPathPntNode& before = corners_[ear.previous];
        tcpsPathPntNode& after = corners_[ear.next];
        onEar(before.index, ear.index, after.index);

        before.next = after.index;
        after.previous = before.index;
        calPathPntNodeRadian_(before, points, axisAt(before));
        calPathPntNodeRadian_(after, points, axisAt(after));
        calPathPntNodeSegLen_(before, points, /*toNext=*/true);
        calPathPntNodeSegLen_(after, points, /*toNext=*/false);
        setLeaf(std::exchange(ear.index, -1), /*open=*/false);
        setLeaf(before.index, isConvex(before));
        setLeaf(after.index, isConvex(after));
        lastTouched = after.index;
    }
}

void TriangulatePath3DSimple::triangulate(std::vector<FVector3D>& ring, const FVector3D& reference,
                                          std::vector<int>& indices, bool& reversed) {
    reversed = false;
    const std::size_t count = cornerCountOf(ring);
    if (count < 3) return;

    reversed = FVector3D::dotProduct(VexaMathHelper::area(ring), reference) < 0;
    if (reversed) std::ranges::reverse(ring);
    indices.clear();
    cutEars(
        std::span(ring).first(count), [&](const tcpsPathPntNode&) { return reference; },
        [&](int before, int ear, int after) {
            indices.insert(indices.end(), {before, ear, after});
        });
}

void TriangulatePath3DSimple::triangulate(std::vector<FVector3D>& ring, const FVector3D& reference,
                                          std::vector<FVector3D>& triangles, std::vector<FVector3D>& normals) {
    if (cornerCountOf(ring) < 3) return;
    bool reversed = false;
    triangulate(ring, reference, ears_, reversed);

    triangles.clear();
    normals.clear();
    for (const int corner : ears_) triangles.push_back(ring[corner]);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const FVector3D* tri = &triangles[i];
        normals.insert(normals.end(), 3, FVector3D::normal(tri[1] - tri[0], tri[2] - tri[1]));
    }
}

void TriangulatePath3DSimple::triangulate(const std::vector<FVector2D>& ring, float value, tcpsLackCoord lack,
                                          const FVector3D& reference, std::vector<FVector3D>& triangles,
                                          std::vector<FVector3D>& normals) {
    const int axis = static_cast<int>(lack);
    path_.resize(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        path_[i][axis] = value;
        path_[i][(axis + 1) % 3] = ring[i].x;
        path_[i][(axis + 2) % 3] = ring[i].y;
    }
    triangulate(path_, reference, triangles, normals);
}

void TriangulatePath3DSimple::triangulate(const std::vector<FVector3D>& points, const std::vector<int>& ids,
                                          std::vector<FVector3D>& vertexNormals, std::vector<int>& outIds) {
    if (points.size() < 3) return;
    outIds.clear();
    const auto axisAt = [&](const tcpsPathPntNode& at) { return vertexNormals[at.index] + vertexNormals[at.previous]; };
    cutEars(points, axisAt, [&](int before, int ear, int after) {
        if (!discardFlipped) {
            vertexNormals[before] =
                FVector3D::crossProduct(points[ear] - points[before], points[after] - points[before]);
        } else if (FVector3D::dotProduct(vertexNormals[ear], vertexNormals[before]) < 0) {
            return;
        }
        outIds.insert(outIds.end(), {ids[before], ids[ear], ids[after]});
    });
}

void TriangulatePath3DSimple::freeMem() {
    corners_ = decltype(corners_)();
    tree_ = decltype(tree_)();
    path_ = decltype(path_)();
    ears_ = decltype(ears_)();
}

void TriangulatePath3DSimple::calSizeAndAdjustMem_(int cornerCount) {
    corners_.resize(cornerCount);
    tree_.resize(getSegmentTreeMaxIdx_(0, 0, cornerCount - 1) + 1);
}

int TriangulatePath3DSimple::getSegmentTreeMaxIdx_(int node, int lo, int hi) {
    if (lo == hi) return node;
    const int mid = (lo + hi) / 2;
    return std::max(getSegmentTreeMaxIdx_(2 * node + 1, lo, mid), getSegmentTreeMaxIdx_(2 * node + 2, mid + 1, hi));
}

void TriangulatePath3DSimple::initSegmentTree_(int node, int lo, int hi) {
    if (lo == hi) {
        corners_[lo].leaf = node;
        tree_[node] = {isConvex(corners_[lo]), lo};
        return;
    }
    const int mid = (lo + hi) / 2;
    initSegmentTree_(2 * node + 1, lo, mid);
    initSegmentTree_(2 * node + 2, mid + 1, hi);
    const TreeNode& left = tree_[2 * node + 1];
    const TreeNode& right = tree_[2 * node + 2];
    const bool leftIsSharper = corners_[left.candidate].radian < corners_[right.candidate].radian;
    tree_[node] = {left.open || right.open, leftIsSharper ? left.candidate : right.candidate};
}

void TriangulatePath3DSimple::setLeaf(int corner, bool open) {
    tree_[corners_[corner].leaf].open = open;
    updateTreeNodeToRoot_(corners_[corner].leaf);
}

void TriangulatePath3DSimple::updateTreeNodeToRoot_(int leaf) {
    for (int node = leaf; node > 0;) {
        node = (node - 1) / 2;
        const TreeNode& left = tree_[2 * node + 1];
        const TreeNode& right = tree_[2 * node + 2];
        tree_[node].open = left.open || right.open;
        if (left.open && right.open) {
            tree_[node].candidate = betterEar(left.candidate, right.candidate);
        } else if (tree_[node].open) {
            tree_[node].candidate = left.open ? left.candidate : right.candidate;
        }
    }
}

int TriangulatePath3DSimple::betterEar(int left, int right) const {
    const auto key = [this](const tcpsPathPntNode& at) {
        return byLength ? std::max(at.sqLenPrevious, at.sqLenNext) : at.radian;
    };
    const auto shorterEdge = [](const tcpsPathPntNode& at) { return std::min(at.sqLenPrevious, at.sqLenNext); };
    const tcpsPathPntNode& a = corners_[left];
    const tcpsPathPntNode& b = corners_[right];
    if (std::abs(key(a) - key(b)) < kEqualKeys) return shorterEdge(a) < shorterEdge(b) ? left : right;
    return key(a) < key(b) ? left : right;
}

void TriangulatePath3DSimple::calPathPntNodeRadian_(tcpsPathPntNode& node, std::span<const FVector3D> points,
                                                    const FVector3D& axis) {
    const FVector3D& here = points[node.index];
    node.radian = static_cast<float>(
        VexaMathHelper::radianBetweenSimple(points[node.next] - here, points[node.previous] - here, axis));
}

void TriangulatePath3DSimple::calPathPntNodeSegLen_(tcpsPathPntNode& node, std::span<const FVector3D> points,
                                                    bool toNext) {
    (toNext ? node.sqLenNext : node.sqLenPrevious) =
        static_cast<float>(VexaMathHelper::sqDist(points[node.index], points[toNext ? node.next : node.previous]));
}
