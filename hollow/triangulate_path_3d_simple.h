#pragma once

#include <span>
#include <vector>

#include "foundation/math/vectors.h"

/// A corner of the ring that is being cut.
struct tcpsPathPntNode {
    int index;  ///< -1 once it is cut off
    int previous;
    int next;
    float radian;  ///< the interior angle
    float sqLenPrevious;
    float sqLenNext;
    int leaf;
};

/// The coordinate that a planar ring leaves out.
enum class tcpsLackCoord { X = 0, Y = 1, Z = 2 };

/// Fills a nearly planar ring by cutting ears: the sharpest corner first, then always the convex corner with the
/// shortest edges. Ears are not tested for overlap, so only a ring that is close to convex is covered exactly once.
/// Fewer than three corners leave the outputs as they are; otherwise they are replaced.
class TriangulatePath3DSimple {
public:
    /// The calling thread's own; it keeps its scratch memory between calls.
    static TriangulatePath3DSimple& GetInstance();

    /// Three corners and three copies of the normal for each triangle. `ring` may repeat its first point, and is
    /// reversed in place when it runs clockwise about `reference`.
    void triangulate(std::vector<FVector3D>& ring, const FVector3D& reference, std::vector<FVector3D>& triangles,
                     std::vector<FVector3D>& normals);
    /// For a ring in the plane where `lack` has `value`; its two coordinates follow that one in cyclic order.
    void triangulate(const std::vector<FVector2D>& ring, float value, tcpsLackCoord lack, const FVector3D& reference,
                     std::vector<FVector3D>& triangles, std::vector<FVector3D>& normals);
    /// Three positions for each triangle, in the ring as it is afterwards.
    void triangulate(std::vector<FVector3D>& ring, const FVector3D& reference, std::vector<int>& indices,
                     bool& reversed);
    /// For a ring on a bent surface, taken in the given order: three of `ids` for each triangle. Unless
    /// `discardFlipped` is set, each cut overwrites the normal of the corner before the ear with that of the ear.
    void triangulate(const std::vector<FVector3D>& points, const std::vector<int>& ids,
                     std::vector<FVector3D>& vertexNormals, std::vector<int>& outIds);

    void freeMem();

    /// With vertex normals: drops an ear whose normal opposes that of the corner before it.
    bool discardFlipped = false;
    /// Otherwise the smallest angle decides for every ear.
    bool byLength = true;

private:
    struct TreeNode {
        bool open;  // some corner below it is convex
        int candidate;
    };

    template <class AxisAt, class OnEar>
    void cutEars(std::span<const FVector3D> points, AxisAt axisAt, OnEar onEar);
    void calSizeAndAdjustMem_(int cornerCount);
    void initSegmentTree_(int node, int lo, int hi);
    void updateTreeNodeToRoot_(int leaf);
    void setLeaf(int corner, bool open);
    int betterEar(int left, int right) const;
    static int getSegmentTreeMaxIdx_(int node, int lo, int hi);
    static void calPathPntNodeRadian_(tcpsPathPntNode& node, std::span<const FVector3D> points, const FVector3D& axis);
    static void calPathPntNodeSegLen_(tcpsPathPntNode& node, std::span<const FVector3D> points, bool toNext);

    std::vector<tcpsPathPntNode> corners_;
    std::vector<TreeNode> tree_;
    std::vector<FVector3D> path_;
    std::vector<int> ears_;
};
