#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/display/line_model.h"
#include "model/model_base.h"
#include "support/structure/supports.h"

/// One closed path of the raft's lowest layer.
struct RaftSlicePath {
    std::vector<FVector2D> path;
    bool isOuter = false;  ///< false for a hole
    BoundBox2D box;
};

/// All supports of one model, in clusters, in the model's coordinates. It owns the clusters and their elements.
///
/// Lists of elements are snapshots in a fixed order: clusters as they entered, elements as they were added. Erased
/// objects are freed through `MemManagerBase`, so a snapshot stays good while its holder is a reader there.
/// Lock order: `listLock`, a cluster's lock, the lock of the look-up tables.
class SupportGroupBase : public ModelSupports {
public:
    explicit SupportGroupBase(ModelBase* owner);
    ~SupportGroupBase() override;

    /// The height of the platform in the model's coordinates.
    float getZCoordGround() const;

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
    /// Empties `raftBox2D`; it erases nothing.
    void clearAll();

    // Rendering

    void clearRenderBuffer();
    /// See `Supports::updataModelVectexSort`.
    unsigned updataModelVectexSort(unsigned base);

    // What the model and the slicer call

    void forEachElement(const std::function<void(SupportElement&)>& visit) const override;
    std::vector<SupportElement*> liveElements() const override;
    void eraseElements(const std::vector<SupportElement*>& elements) override;
    SupportConfig supportConfig() const override;

    ModelBase* const model;

    /// Guards the next two, and the elements' geometry during motions.
    mutable RWMutex listLock;
    std::vector<Supports*> supportsList;  ///< changed only by `pushBackSupports` and by erasing
    Supports* lastGenSupports = nullptr;  ///< of the last hand-placed or previewed support; one of `supportsList`

    std::vector<RaftSlicePath> raftSlicePaths;
    BoundBox2D raftBox2D{FVector2D(1, 1), FVector2D(-1, -1), /*ordered=*/true};
    std::vector<std::vector<FVector2D>> raftProjOutlines;  ///< the model's projection, kept for the raft builder
    std::vector<BoundBox2D> raftProjBoxes;

    std::atomic<bool> changedFlag = false;
    std::atomic<std::uint64_t> changeCount = 0;

    LineModel helpLines;
    float pntTolerance = 0.004f;  ///< mm; of the searches that merge columns
    float jointTolerance = 0.003f;

private:
    friend class Supports;
    struct Garbage;

    // Called by a cluster of the group, under its lock.
    void noteAdded(const Support* element, Supports* cluster);
    void noteErased(const Support* element, const Supports* cluster);

    /// Everything that the clusters hold, whatever its type and status.
    std::vector<Support*> heldElements() const;
    template <class Predicate>
    std::vector<Support*> elementsWhere(Predicate keep) const;
    template <class MovePoint, class TurnDirection>
    void moveRigidly(MovePoint move, TurnDirection turn);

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
};

/// The support group of `model`, made on first use.
SupportGroupBase& supportGroup(ModelBase& model);
/// The support group of `model`, or null while it has none.
SupportGroupBase* findSupportGroup(const ModelBase* model);
