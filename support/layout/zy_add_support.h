#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "driver/progress_base.h"
#include "support/layout/layout_records.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/auto_add_support_base.h"

class GenSupportStruct;
class LayoutRun;
class SupportGroupBase;
class Supports;

/// The layout engine of one model: it turns support points into one new cluster of the model's support group.
///
/// Call `init` once the model is loaded and lifted, and `autoSupportInit` before each run. One thread at a time; some
/// stages borrow the shared pool, and give the same result on any number of threads.
///
/// A run ends early with whatever the progress callback throws, or with `std::runtime_error` for unusable settings or
/// a shape without a mesh. The group's supports are then as they were. A point that no stage can serve is no error.
class ZyAddSupport : public qel::ProgressBase {
public:
    static constexpr ProgressType kLayoutProgress = 0;
    static constexpr short kQuadTreeDepth = 5;

    /// From the index of a main on the model to those of its feet, followed by that of the joint that they meet in.
    using FootMap = std::unordered_map<int, std::vector<int>>;

    explicit ZyAddSupport(SupportGroupBase* owner);
    ~ZyAddSupport() override;
    ZyAddSupport(const ZyAddSupport&) = delete;
    ZyAddSupport& operator=(const ZyAddSupport&) = delete;

    /// Takes over the model's present mesh and the support parameters; throws if these are unusable.
    void init();
    /// Does nothing before `init`.
    void autoSupportInit();

    // Runs. Each answers the elements of the new cluster, and does nothing before `init`.

    /// Detects the points, or takes them from the group's tips. It needs `autoSupportInit`.
    /// Whatever `keptRafts` holds or receives is erased when the raft is rebuilt, and then leaves the list.
    std::vector<Support*> autoSupport(SupEditStatus status, std::vector<Support*>& keptRafts);
    /// On the points that the detection holds as its result.
    std::vector<Support*> autoSupport2();
    /// Supports a selection anew. Its old supports become `Removed` and are appended to `removed`, for the caller to
    /// erase; when the raft is rebuilt they are erased with it and leave the list.
    std::vector<Support*> areaAddSupport(std::vector<Support*>& removed, const DetermineSupPnt::AreaIds& areaIds,
                                         bool noLowEdgeMove);
    /// All stages, on the given points, which it takes.
    std::vector<Support*> createSupportFunc(std::vector<Support*>& keptRafts, Mains& points, bool areaMode);

    /// See `ZyAddSupportByHand`.
    int addOneSupportByHand(Supports* cluster, const FVector3D& p, const FVector3D& n, bool byUser, bool flag2,
                            bool flag3);

    /// Frees the column tree and all that detection holds.
    void clearAll();
    /// `autoSupport` does nothing until the next `autoSupportInit`.
    void clearGrid2dNearGround() { params->grid2dNearGroundReady = false; }
    bool checkCancel() const { return false; }

    // Points

    /// Moves a point from the rim of a downward face onto the face, far enough for the whole tip. 1 if it moved.
    int adjustLowEdgeSupportPnt(FVector3D& pnt, FVector3D& normal) const;
    /// Whether there is only air just below `pnt`, on both sides along `dir`. True before `init`.
    bool checkLowEdgeSimple(const FVector3D& pnt, const FVector3D& dir) const;
    /// 1 if the vertical segment from `top` to `lowZ` meets the model; `out` is then the highest such point.
    int getVertSegUpmostInter(const FVector3D& top, float lowZ, FVector3D& out) const;
    /// Drops the points in insert holes that open downwards, and the higher of two close ones if either is kept.
    void filterSupPntInToothCircle_(std::vector<DetermResultSupPnt>& points) const;
    /// Finds the low points, and adds one for each suspended area that has none.
    void suspendDetermineLowPnts_();

    // Tri groups: columns on a regular pattern that several tips share. All but the first need `useTriGroups`.

    /// Fills `positions` and `triCandGroup`: one lattice, or separate `triangles`.
    void genCandiTriSupsPos_(std::vector<FVector2D>& positions, bool triangles);
    /// Appends the columns that can stand on the platform, and those that can stand on the model.
    void genTriSupsPos_(TriColumns& groundTris, TriColumns& upperTris);
    /// Splits groups whose columns do not overlap in height, and numbers them anew.
    void reGroupTriModel_(TriColumns& tris) const;
    /// Appends a main with a foot on the model for each of `upperTris` that finds one.
    void genTriModelCandiInfos_(const TriColumns& upperTris, Mains& mains, Auxes& auxes, bool areaMode);
    /// Leads extended mains to the tri columns, which are the tree entries from `firstTri` on.
    void mergeExtSupsToTriSups_(int firstTri, Mains& mains, Auxes& auxes);
    /// Ties unhandled tips to the tri columns on the model.
    void mergeScopeIsolatedNearModel_(Mains& mains, Auxes& auxes);

    // Columns on the platform

    /// A tip along the normal with a column under it, or else beside it ("extended").
    int genNearGroundRelated(Mains& mains, Auxes& auxes, std::vector<FVector3D>& /*unused*/);
    /// A vertical tip and its column. False when the model is in the way; true also for a point too low for one.
    bool genVerticalToGround(int index, Mains& mains, Auxes& auxes, bool /*unused*/);
    /// `genVerticalToGround` for every unhandled main.
    int processCanVertToGround(Mains& mains, Auxes& auxes);
    /// Enters the columns into the tree, merges close ones and braces the rest.
    int processIsolatedNearGrounds(Mains& mains, TriColumns& groundTris, Auxes& auxes);
    void mergeScopeIsolatedNearGrounds_(Mains& /*unused*/, TriColumns& /*unused*/, Auxes& auxes);
    void mergeScopeIsolatedNearGrounds(Mains& mains, TriColumns& tris, Auxes& auxes);
    void mergeScopeIsolatedNearGrounds_ext_(Mains& mains, Auxes& auxes);

    // Supports on the model

    int genNearFarModelRelated(Mains& mains, Auxes& auxes, bool /*unused*/);
    /// A slim or regular column on the model. In `triMode` it has no tip and starts at the main's `columnTop`.
    /// False when nothing fits; true also when the landing place is forbidden. Changes only that main and `auxes`.
    bool genOneNearModelRelated_0_(int index, Mains& mains, Auxes& auxes, bool triMode, bool inShellOverride) const;
    int processIsolatedNearModels(Mains& mains, Auxes& auxes, const FootMap& footMap);
    void processIsolatedSlims_(Mains& mains, Auxes& auxes);
    /// A short slanted pillar for each point that is still unhandled.
    void genShortSpecialSup(Mains& mains, Auxes& auxes);
    /// For each point that is still unhandled, a low point or one whose underside no tip within detection's reach
    /// carries (a tip counts only on a ceiling that material joins to the point's), the shortest support that fits: a
    /// short pillar onto any landing below, a slim column straight down onto the model, or else a tip that leans away
    /// from what blocks its column, to a column on the platform beside it or to one standing on the model.
    void genLeaningSups(Mains& mains, Auxes& auxes);
    /// The ways of `genLeaningSups`, for the unhandled mains whose flag in `wanted` is set. The first is
    /// `genShortSpecialSup` with the next squarest landings too, where the squarest one has no room.
    void genShortPillarsOnAnyLanding(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted);
    /// A slim column straight down onto the model, for a drop too long for a short pillar and too short for a column
    /// with a full tip.
    void genSlimColumnsDown(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted);
    /// Its columns enter the tree and get ladders, as those beside their tips do in the stages that join columns.
    void genLeaningToGround(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted);
    void genLeaningOnModel(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted);

    // Ladders: zig-zags of 45-degree rungs between two vertical columns. Rungs that meet the model are left out.

    /// Without `emit` it only measures `connReachZ`. With exactly one of `reachA` and `reachB`, the first rung is a
    /// horn that ends on that column's top.
    void connectTwoMainSupsCommon_(const FVector3D& topA, const FVector3D& footA, const FVector3D& topB,
                                   const FVector3D& footB, bool onPlatform, Auxes& auxes, bool emit, bool reachA,
                                   bool reachB, bool smallPillar);
    /// Builds the rungs at once.
    void connectTwoMainSupsNearGround_(GenSupportStruct& builder, float /*unused*/, const FVector3D& topA,
                                       const FVector3D& footA, const FVector3D& topB, const FVector3D& footB) const;

    // Elements

    /// Builds what the records and the tree entries describe. Throws when a shape that it needs has no mesh.
    void genSupportStructure(Supports* cluster, const Mains& mains, const Auxes& auxes) const;
    /// Gives tall, free-standing columns a leg.
    void addStableSupsToHighMainSups(Supports* cluster);
    /// Merges close ones among the group's vertical mains `mids`, which stand on the platform or all `onModel`, and
    /// braces the new columns. One that is `fixed` keeps its place. New elements go to `sups`; those that they replace
    /// get their `collectMark` set and are appended to `removed`, for the caller to erase. Junctions stay clear of
    /// `minBaseHeight` above the platform. Does nothing before `init`.
    void postMergeMidSups(const std::vector<Support*>& mids, const std::vector<bool>& fixed, bool onModel,
                          float minBaseHeight, std::vector<Support*>& removed, std::vector<Support*>& /*unused*/,
                          Supports* sups);

    /// Reports a percentage of the layout, which is where a cancel takes effect.
    void report(float percent) { setProgressBase(lastPercent = percent, kLayoutProgress); }
    void repeatReport() { report(lastPercent); }

    SupportGroupBase* const group;
    const std::unique_ptr<ZyAddSupportParams> params;

    bool useTriGroups = false;    ///< whole-model runs switch it off
    bool triGroupOption = false;  ///< triangles instead of a lattice
    std::int32_t enhancedAuto = 0;

    std::vector<FVector2D> triCandPos;
    std::vector<std::int32_t> triCandGroup;
    std::vector<std::int32_t> triMainIds;
    std::vector<std::vector<std::int32_t>> triAuxIds;
    std::int32_t triGroupCounter = 0;  ///< the next group id
    std::vector<std::vector<std::int32_t>> triOwnerEntries;

    /// Steps to the grid cells where a regular column, and a slim one, looks for a place to stand.
    std::vector<std::int32_t> standCellPattern;
    std::vector<std::int32_t> pillarCellPattern;

    /// How high the last measured ladder reaches on each of its columns; -FLT_MAX for not at all.
    float connReachZ[2] = {};

    // One entry for each extended main: its index, and those of its horn, its connector and its column's joint.
    std::vector<std::int32_t> extMainIds;
    std::vector<std::int32_t> extHornIds;
    std::vector<std::int32_t> extConnIds;
    std::vector<std::int32_t> extJointIds;
    std::vector<bool> extMerged;  ///< led to a tri column; may be empty

private:
    /// A run on given points reports less, and leaves rebuilt columns to a cluster of their own.
    enum class RunKind { Detected, Area, GivenPoints };

    void beginRun(bool wholeModel);
    /// Lists main `index` among the extended ones, with its elements, which end `auxes`.
    void noteExtendedMain(std::size_t index, const Auxes& auxes);
    Mains mainsOfDetectedPoints(bool heedKeepFlags);
    std::vector<Support*> runStages(LayoutRun& run, Mains mains, RunKind kind);
    void planSupports(Mains& mains, Auxes& auxes, RunKind kind);

    float lastPercent = 0;
};
