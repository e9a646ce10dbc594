#pragma once

#include <memory>
#include <vector>

#include "foundation/mesh/vertex_for_each.h"
#include "support/points/determine_sup_pnt.h"
#include "support/points/main_sup_tree_data.h"

class DelaunayTriangulate;
class Support;
class Supports;
template <class Weight>
class GenMinSpanTree;

/// The placement context of one model: what the layout stages and the hand placer share, and the geometry of tips,
/// feet and collisions. All in model coordinates and mm; directions are unit vectors.
/// The const operations keep no scratch data and may run on several threads at once.
class ZyAddSupportParams {
public:
    /// Both are borrowed and may be null. Detection reports to `progress`.
    explicit ZyAddSupportParams(ModelBase* owner, qel::ProgressBase* progress = nullptr);
    ~ZyAddSupportParams();
    ZyAddSupportParams(const ZyAddSupportParams&) = delete;
    ZyAddSupportParams& operator=(const ZyAddSupportParams&) = delete;

    /// Deletes the tree entries and the quadtree.
    void clearMem();

    /// The height of the platform; 0 without a model.
    float getZCoordGround() const;
    /// The image of `p` across the mirror line, at the same height.
    void getSymPnt(const FVector3D& p, FVector3D& out) const;

    // Tips and feet

    /// How deep a tip may sink in at `p`: half the way to where `dir` last leaves the material within `maxLen`,
    /// or else `maxLen`. A `maxLen` above 2 is answered unmeasured.
    float getModelThickUpSupPnt(float maxLen, const FVector3D& p, const FVector3D& dir) const;
    /// The two ends of the touch piece at a support point, sunk in by `depth`, and their middle.
    void genOneTouchInHornTip(const FVector3D& p, const FVector3D& n, FVector3D& touchIn, FVector3D& touchOut,
                              FVector3D& hornStart, float depth) const;
    /// The same for a foot's touch piece of length `len`.
    void genOneTouchInHornTail(const FVector3D& p, const FVector3D& n, float len, FVector3D& touchIn,
                               FVector3D& touchOut, FVector3D& hornStart) const;
    /// Sets `fingers` to at most `modelConnectPoint` (3 for 0) well-spread ones that reach from (`centre`.xy, `z`)
    /// down onto the model, the shortest first.
    void genOneNearModelBottomClaw(const FVector3D& centre, float z, bool touchOn, float modelConnectDiameter,
                                   float middleUpDiameter, float topUpDiameter, float topDownDiameter,
                                   int modelConnectPoint, std::vector<ClawFingerInfo>& fingers) const;

    // Collision tests: true when the piece meets the model, and false while the support parameter of the same name
    // is off. Pieces have flat ends.

    /// A horn from its contact end `a` (radius `r` * `ratio`) to its free end `b` (radius `r`), along its axis and
    /// eight lines of its mantle. It may leave the model, but neither enter it again nor end in it.
    /// `isTip` tells which depth is the contact's, a tip's or a foot's; `testJoint` also wants room for a ball at `b`.
    bool hornCollisionDetection(const FVector3D& a, const FVector3D& b, float r, float ratio, bool isTip,
                                bool testJoint) const;
    /// A vertical column from `top` (radius `rUp`) down to `stopZ` (radius `rDown`). `testInside` also refuses one
    /// that is buried whole, and `testJoint` wants room for a ball at `top`. Unless `exactTop`, the test starts lower
    /// when tips are too short to keep a column clear of the model.
    /// `hitZ` is raised to the highest hit, whose face goes to `hitFace` (else element -1).
    bool mainCollisionDetection(const FVector3D& top, float rUp, float rDown, float stopZ, bool testInside,
                                bool testJoint, bool exactTop, float* hitZ = nullptr,
                                fIndex_t* hitFace = nullptr) const;
    /// The vertical line from `p` to the height `z`. It is switched with the columns' test.
    bool vertSegCollisionDetection(const FVector3D& p, float z) const;
    /// A connector of radius `r`. `testInside` also refuses one that is buried whole.
    bool connCollisionDetection(const FVector3D& a, const FVector3D& b, float r, bool testInside) const;
    /// A piece of radius `r` whose ends may lie on the model: for 2 `r` from each end only its axis must be free.
    bool crossCollisionDetection(const FVector3D& a, const FVector3D& b, float r) const;

    /// Builds a column into `cluster`, with the boss and pad that it needs where it ends on the platform, and
    /// answers its main element (null when that shape has no mesh), whose `skipStableBrace` becomes `mark`.
    /// The radii count only with `ownRadii`.
    Support* genMainSupStruct(Supports* cluster, const FVector3D& top, const FVector3D& bottom, bool mark,
                              bool withMirror, bool ownRadii, float topRadius, float bottomRadius) const;

    bool mirror = false;  ///< hand-placed supports get a twin across the mirror line
    FVector2D mirrorPnt;
    FVector2D mirrorDir{0, 1};

    ModelBase* const model;
    const std::unique_ptr<DetermineSupPnt> determine;

    // The layout engine sets these from the support parameters. A clearance includes the radius.
    float mainUpClearance = 0;
    float mainDownClearance = 0;
    float crossClearance = 0;
    float smallPillarClearance = 0;
    bool smallPillarOn = false;
    float smallPillarRadius = 0;
    float smallPillarUpDepth = 0;
    float smallPillarDownDepth = 0;
    float maxSmallPillarLength = 0;
    float maxConnectAngleDeg = 0;
    float wideRadius = 0;
    float cosLimit = 0;
    float densityRatio = 0;

    BoundBox2D searchBox;
    std::vector<std::unique_ptr<MainSupTreeData>> treeData;
    /// Over `searchBox`; may be null. It borrows the entries of `treeData`, so replace it only after `clearMem`.
    std::unique_ptr<QuadTreeBase> quadTree;
    std::shared_ptr<VertexForEach> xySlice;

    bool initDone = false;
    bool grid2dNearGroundReady = false;
    bool modelContactAllowed = true;
    bool doubleCrossOn = true;

    // Shared by the layout stages, one at a time.
    const std::unique_ptr<DelaunayTriangulate> delaunay;
    const std::unique_ptr<GenMinSpanTree<float>> spanTree;

    // What the hand placer is to do for the bracing stage.
    double manualConnectLength = 0;
    bool groundMain = true;  ///< `braceTarget` stands on the platform
    Support* braceTarget = nullptr;
};
