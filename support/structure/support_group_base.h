#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/spatial/quad_tree.h"
#include "model/display/line_model.h"
#include "model/model_base.h"
#include "support/structure/support_layout_engine.h"
#include "support/structure/supports.h"

class AutoAddSupportBase;
class CasSupport;
class DetermineSupPnt;
class EndPointGrid;
class SupportGroupTool;
class ZyAddSupport;
class ZyAddSupportParams;

/// One closed path of the raft's lowest layer.
struct RaftSlicePath {
    std::vector<FVector2D> path;
    bool isOuter = false;  ///< false for a hole
    BoundBox2D box;
};

/// An element in a classification tree.
struct SupportTreeData : QuadTreeDataBase {
    explicit SupportTreeData(Support* element) : support(element) {}

    Support* support;
    BoundBox box;  ///< stays empty
};

/// The length of a table that `SupportType` indexes.
inline constexpr std::size_t kSupportTypeCount = 17;

/// All supports of one model, in clusters, in the model's coordinates. It owns the clusters and their elements, and
/// its layout engine, which it gets from the maker that the layout folder installs.
///
/// Lists of elements are snapshots in a fixed order: clusters as they entered, elements as they were added. Erased
/// objects are freed through `MemManagerBase`, so a snapshot stays good while its holder is a reader there.
/// Lock order: `listLock`, a cluster's lock, the lock of the look-up tables.
class SupportGroupBase : public ModelSupports {
public:
    /// Throws `std::logic_error` while no layout engine is installed.
    explicit SupportGroupBase(ModelBase* owner);
    ~SupportGroupBase() override;
    SupportGroupBase(const SupportGroupBase&) = delete;
    SupportGroupBase& operator=(const SupportGroupBase&) = delete;

    /// The height of the platform in the model's coordinates.
    float getZCoordGround() const;

    /// Sets the maker of every group's layout engine from now on; one call, before the first group is made.
    static void installLayoutEngine(SupportLayoutEngine::Maker maker);

    SupportGroupTool* getGroupTool() const { return groupTool.get(); }
    /// The layout engine's placement context, and its detection.
    ZyAddSupportParams& placement() const;
    DetermineSupPnt* getDetermineSupPnt() const;

    /// Takes ownership. Does nothing for null, or for a cluster that is here already.
    void pushBackSupports(Supports* cluster);
    /// Tells observers that something changed: raises `changedFlag` and `changeCount`.
    void supportUpdataFunc();

    // Queries

    /// All elements that are not `Removed`; markers (touch models) only `withAll`. The other forms filter the plain
    /// list.
    std::vector<Support*> getAllSupport(bool withAll) const;
    std::vector<Support*> getAllSupport(SupportStatus status) const;
    std::vector<Support*> getAllSupport(SupportType type) const;
    std::vector<Support*> getAllSupportNoRealTime() const;
    /// The `Removed` elements that clusters still hold.
    std::vector<Support*> getAllDeleteSupport() const;
    /// Counts markers too, but neither removed elements nor previews.
    int getSupNum() const;
    /// The first of the plain list that `matches`, or null. Nothing is copied.
    Support* findFirst(const std::function<bool(const Support&)>& matches) const;
    /// Those of the plain list that have an end, or as a touch or joint their centre, over `region`; without a scan.
    /// Whoever moves end points other than by the motions below calls `setSupsBoxInvalid` afterwards.
    std::vector<Support*> elementsOver(const BoundBox2D& region) const;
    /// The same within `reach` of `pnt`, in x and y.
    std::vector<Support*> elementsNear(const FVector3D& pnt, double reach) const;
    /// The first cluster that holds `element`, or null. Takes constant time, and any pointer may be asked about.
    Supports* getBelongSupports(const Support* element) const;
    /// Sets `out` to the slanted mains that have an end on the vertical `column`.
    void getConnMains(const Support* column, std::vector<Support*>& out) const;
    /// Sets `out` to the stored contact records of all upward horns and slims.
    void getSupPntInfos(std::vector<SupPntInfo>& out) const;

    // Boxes, of `getAllSupportNoRealTime`

    void getBoundBox(BoundBox& box) const override;
    void getBoundBox2D(BoundBox2D& box) const override;
    void getBoundBox(FVector3D& min, FVector3D& max) const;
    /// Under the rotation and scale of `placed`.
    void getBoundBox(FVector3D& min, FVector3D& max, const ModelBase* placed) const;
    /// Under the model's rotation and scale, grows `extent` by the rafts and the top points of all but the joints,
    /// and `columns` by the vertical ones among the latter. Neither box is reset.
    void getBoundBox2D_keepDiam(BoundBox& extent, BoundBox& columns) const;
    void setSupsBoxInvalid();

    // Selection

    void deselectSupports();
    void selectAllRafts();

    // Rigid motions of vertices, end points, contact points and markers

    /// Counter-clockwise about the z axis (radians), then by `shift`.
    void applyZRot(double angle, const FVector2D& shift);
    /// Takes over only x and y of each rotated point.
    void applyQuaternionKeepZ(const DQuaternion& rotation);
    void offset(const FVector3D& shift);

    // Erasing. With `deleteLater` an element that leaves the group becomes `Removed` and is freed later, once, and so
    // is a cluster that it leaves empty; without, both are the caller's. A touch model always goes with its partner.

    /// Nulls `element`. False, with no effect, when the group does not hold it.
    bool eraseSupport(Support*& element, bool deleteLater);
    /// Passes over elements that the group does not hold, and drops every empty cluster. Always true.
    bool eraseSupports(const std::vector<Support*>& elements, bool deleteLater);
    /// False for null.
    bool eraseSupports(const Supports* cluster, bool deleteLater);
    /// Erases the selected elements `now`, or else only gives them the status `MarkedDeleted`.
    void deleteSelectSupports(bool now);
    /// Forgets `lastGenSupports`, and erases it if it is only a preview.
    void clearRealTimeAddSup();
    /// Erases everything that the clusters hold, whatever its status.
    void clearAllSupports();
    /// Erases the preview, all live supports and the raft's paths.
    void clear();
    /// Empties `raftBox2D` and ends the layout engine's readiness for a run; it erases nothing.
    void clearAll();

    // The raft. `pending` is a cluster that counts although it may not have joined the group yet.

    /// Builds a new raft (an empty `raftShape` means the configured one) and every column that stands on the platform
    /// again, into `cluster` or else a new one, which joins the group unless it stays empty.
    /// Appends what they replace to `removed`, WHICH THE CALLER MUST ERASE NEXT; what is in it already counts as gone.
    /// Throws `std::runtime_error` for a raft that cannot be built, having changed nothing, not even `removed`.
    void updataRaft(Supports* cluster, std::vector<Support*>& removed, std::string raftShape);
    /// Appends the boss and pad under `element` and sets their `collectMark`. False for a column that ends in a joint.
    bool colGroundMainRelSups(Support* element, std::vector<Support*>& out) const;
    /// Sets `out` to the feet of the columns that stand on the platform.
    void collectNearGroundPos(std::vector<FVector2D>& out, const Supports* pending = nullptr) const;
    /// Cuts `raftSlicePaths` just above the platform or, with `useGiven`, just above `z`.
    void genRaftSlicePaths(bool useGiven, float z, const Supports* pending = nullptr);
    bool checkPntInRaftSlicePaths(const FVector2D& p) const;
    /// The same, but a hole in the raft counts as raft.
    bool checkPntInRaftOutline(const FVector2D& p) const;
    /// Whether the raft has room for the foot of a column of radius `r`.
    bool checkPntsInRaftSlicePaths(const FVector2D& p, float r) const;

    // Pieces of a bottom-connected raft. The caller owns the elements. Their end points have z = 0, `topRadius` is
    // their width and `bottomRadius` their height. Triangles are three points each, with a direction for each point.

    /// An element without end points.
    static Support* createSupport(SupportType type, const std::vector<FVector3D>& tris,
                                  const std::vector<FVector3D>& /*normals*/);
    Support* createBottomConnBarSup(float width, float height, const FVector2D& a, const FVector2D& b) const;
    Support* createBottomConnCircleSup(float diameter, float height, const FVector2D& p) const;
    /// Replaces both lists.
    void getBottomConnBarTris(float width, float height, const FVector2D& a, const FVector2D& b,
                              std::vector<FVector3D>& tris, std::vector<FVector3D>& normals) const;
    /// Appends a pad that stands on the origin.
    static void getBottomConnCircleTris(float diameter, float height, std::vector<FVector3D>& tris,
                                        std::vector<FVector3D>& normals);

    // Classification trees: build, ask, clear; on one thread, with nothing erased meanwhile.

    /// `enabled` has `kSupportTypeCount` entries. An empty `input` means the whole group.
    void genClassifyTreeAndDatas_(const bool* enabled, bool withVertMains, const std::vector<Support*>& input);
    void clearClassifyTreeAndDatas_();
    /// Whether `column` does not end in a joint.
    bool checkGroundMain_tree_(const Support* column);
    /// The one unselected main that starts on `column` and ends in an upward horn; null for none or several.
    Support* checkMainHaveExt_(const Support* column);
    /// Sets `out` to what makes up `column`: the one horn that starts at `hornFoot`, the connectors but `except`, the
    /// joints on top and the foot, all of them now selected, and last `column` itself. False, with `out` empty, when
    /// there is not exactly one such horn or a connector carries a joint.
    bool getVertMainColSups_mergeSups_(Support* column, const FVector3D& hornFoot, const Support* except, bool onModel,
                                       std::vector<Support*>& out);

    // Cross braces. They go into `cluster`, and `out` is set to them.

    /// A ladder between two columns, whose radii are `radii[0]` and `radii[1]`. A `radius` of -1 is the configured one.
    void connectTwoMainSupsCommon(Supports* cluster, const FVector3D& top1, const FVector3D& bottom1,
                                  const FVector3D& top2, const FVector3D& bottom2, const float* radii,
                                  std::vector<Support*>& out, float radius) const;
    /// Braces the column `self` to the best other one, near and long, and answers that; null when it is too far.
    Support* connectToNearMain(Supports* cluster, const FVector3D& top, const FVector3D& bottom, const Support* self,
                               std::vector<Support*>& out, const std::vector<Support*>& exclude) const;

    // Supports placed by hand. Each gets a cluster of its own, `lastGenSupports`.

    /// Takes ownership.
    void setLastGenSupports(Supports* cluster, bool asRealTime);
    /// Makes the preview an ordinary support.
    virtual void realTimeSup2NormalSup();
    bool checkLowEdgeSimple(const FVector3D& pos, const FVector3D& dir) const;
    /// Answers the hand placer's code. `withBottomConn` ties a new column into a bottom-connected raft.
    int addOneSupportByHand(const FVector3D& pos, FVector3D dir, bool withBottomConn);
    /// For a picked point and its surface normal; 0 when nothing was placed, as on a surface that faces up.
    virtual int onAddOneSupportByHand(const FVector3D& pos, const FVector3D& normal, bool checkLowEdge);
    /// Erases the touch models in `elements`, and gives the tips among them new ones, which it answers.
    std::vector<Support*> updataTouchModel(const std::vector<Support*>& elements);
    void updataTouchModel();
    /// Replaces `helpLines` by a short line under each point.
    void setTouchPointAndCreateHelpLine(const std::vector<FVector3D>& pnts);
    /// The crossing of the segment with the model that is nearest to `b`, and its distance from `a`. Without any: the
    /// surface point nearest to `a`, if within `r`, and by how much it is.
    bool getSupInter(const FVector3D& a, const FVector3D& b, float r, FVector3D& hit, float& dist) const;

    // Rendering

    void clearRenderBuffer();
    /// See `Supports::updataModelVectexSort`.
    unsigned updataModelVectexSort(unsigned base);

    // What the model and the slicer call

    void forEachElement(const std::function<void(SupportElement&)>& visit) const override;
    std::vector<SupportElement*> liveElements() const override;
    void eraseElements(const std::vector<SupportElement*>& elements) override;

    ModelBase* const model;

    /// Guards the next two, and the elements' geometry during motions.
    mutable RWMutex listLock;
    std::vector<Supports*> supportsList;  ///< changed only by `pushBackSupports` and by erasing
    Supports* lastGenSupports = nullptr;  ///< of the last hand-placed or previewed support; one of `supportsList`

    std::vector<RaftSlicePath> raftSlicePaths;
    BoundBox2D raftBox2D{FVector2D(1, 1), FVector2D(-1, -1), /*ordered=*/true};
    std::vector<std::vector<FVector2D>> raftProjOutlines;  ///< what the raft builder last built on
    std::vector<BoundBox2D> raftProjBoxes;

    std::atomic<bool> changedFlag = false;
    std::atomic<std::uint64_t> changeCount = 0;

    LineModel helpLines;
    float pntTolerance = 0.004f;  ///< mm; of the searches that merge columns
    float jointTolerance = 0.003f;

    /// By type; a tree is null without elements, and borrows its items from `classifyDatas`.
    std::vector<std::unique_ptr<QuadTreeBase>> classifyTrees;
    std::vector<std::vector<std::unique_ptr<SupportTreeData>>> classifyDatas;
    std::vector<std::int32_t> filterCells;  ///< cells of the detection grid, written by the layout's point filters

    /// The layout engine, through what the group itself asks of it.
    const std::unique_ptr<SupportLayoutEngine> layout;
    ZyAddSupport* const layoutEngine;  ///< the same engine, owned by `layout`
    const std::unique_ptr<CasSupport> casSupport;
    const std::shared_ptr<AutoAddSupportBase> autoAddSupport;
    const std::shared_ptr<SupportGroupTool> groupTool;

private:
    friend class Supports;
    struct Garbage;

    // Called by a cluster of the group, under its lock.
    void noteAdded(Support* element, Supports* cluster);
    void noteErased(const Support* element, const Supports* cluster);

    /// Everything that the clusters hold, whatever its type and status.
    std::vector<Support*> heldElements() const;
    template <class Predicate>
    std::vector<Support*> elementsWhere(Predicate keep) const;
    template <class MovePoint, class TurnDirection>
    void moveRigidly(MovePoint move, TurnDirection turn);

    void fillEndPointGrid() const;
    void dropEndPointGrid();

    void eraseOneByOne(const std::vector<Support*>& elements);

    // These run under the write lock of `listLock`.
    void release(Supports* cluster, bool deleteLater, Garbage& garbage);
    void release(Support* element, bool deleteLater, Garbage& garbage);
    void dropIfEmpty(Supports* cluster, bool deleteLater, Garbage& garbage);
    void dropEmptyClusters(bool deleteLater, Garbage& garbage);

    std::uint64_t clustersEntered = 0;

    mutable RWMutex cacheLock;  // guards the look-up tables below
    std::unordered_multimap<const Support*, Supports*> holders;
    std::uint64_t holdersVersion = 1;
    mutable std::vector<Support*> allSupportCache;  // `heldElements` as of `cachedVersion`
    mutable std::uint64_t cachedVersion = 0;
    mutable std::unique_ptr<EndPointGrid> endPointGrid;  // made when first asked, and dropped by erasing and moving
};

/// The support group of `model`, made on first use. Any thread may ask, also while others look the group up.
SupportGroupBase& supportGroup(ModelBase& model);
/// The support group of `model`, or null while it has none; a group being made on another thread is seen whole or not
/// at all.
SupportGroupBase* findSupportGroup(const ModelBase* model);
