#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "driver/std_thread.h"
#include "driver/task_base.h"
#include "foundation/math/bound_box.h"
#include "foundation/math/quaternion.h"
#include "hollow/bottom/base_pieces.h"
#include "hollow/bottom/cut_bottom.h"
#include "hollow/columns/column_records.h"
#include "hollow/determ_hollow_result_info.h"
#include "hollow/dig_empty_tri.h"
#include "hollow/grid/grid_fast_templ.h"
#include "hollow/grid/slice_levels.h"
#include "model/tri_model_base.h"
#include "slicing/contour/cut_graph.h"

class CandiElement;
class ColumnPreproOp;
class ConvexHull;
class Hollow;
class ModelBase;
class PathBoolOp;
class ToothStuffFull;
class Triangulate;
struct HexColInfo;

enum class BottomMode : std::uint8_t { Closed = 0, Open = 2 };

enum class InfillKind : std::uint8_t { None = 0, Cross = 1, HexColumns = 2, SquareColumns = 3 };

enum class HollowMode : std::uint8_t {
    NewCavity = 0,
    FillSolid = 1,       ///< removes the recorded cavities
    LatticeOnly = 2,     ///< measures the wall around the recorded cavity and keeps it
    WallAndLattice = 3,  ///< measures that wall and builds it anew; so does every higher value
};

/// The task that turns models into shells. A host derives from it, fills the settings and `models`, calls `digEmpty`
/// and leaves all of them alone until `hollowEnd`, but from its own hooks. A model may change `wallThickness` and
/// `bottomMode` for the models after it; a host that wants each to start from its own settings sets them again in
/// `hollowModelStart`.
///
/// It works on the stored vertices and ignores transforms; the models' bounds must be fresh. It adds neither the wall
/// nor the lattice to a mesh: `hollowModelResult` finds them in `hollow` and `latticeTris`, facing into the void. The
/// mesh of a hollowed model has its open bottom cut; after cross infill it is left turned by `toDiagonal`, and so is
/// the lattice, but not the wall. Any other model keeps the mesh that it had.
class DigEmptyBase : public qel::TaskBase {
public:
    /// The result for one model. After `kNotHollowed` the task's message may tell why.
    static constexpr int kNotHollowed = 0;
    static constexpr int kHollowed = 1;
    /// The result codes of a run that ended early.
    static constexpr int kStopped = -1;
    static constexpr int kFailed = -2;
    /// The message of a model that got no wall, or no columns; the host tells why after it.
    static constexpr std::string_view kCannotHollow = "Cann't hollow with the thickness !";

    /// The types of its progress reports: the milestones of the task, and the way through one stage.
    static constexpr ProgressType kTaskProgress = 0;
    static constexpr ProgressType kStageProgress = 5;

    /// mm above the lowest point, where an open bottom is cut.
    static constexpr double kBottomCutHeight = 0.2;

    /// The threads of a stage that starts its own.
    static constexpr int kWorkerCount = 3;

    DigEmptyBase();
    ~DigEmptyBase() override;
    DigEmptyBase(const DigEmptyBase&) = delete;
    DigEmptyBase& operator=(const DigEmptyBase&) = delete;

    /// Queues the task on the shared pool, unless it has been started before.
    void digEmpty();
    void run() override;

    // The hooks run on the task's thread. `hollowEnd` runs after a failure too, and must not destroy the task.
    virtual void hollowModelResult(ModelBase* model, int result) = 0;
    /// Emptying `models` here ends the run at once: no model more, no `hollowEnd`.
    virtual void hollowModelStart(ModelBase* /*model*/) {}
    virtual void hollowStart() = 0;
    virtual void hollowEnd() = 0;

    /// Percent of the current model, not always rising. Workers call it too, one at a time; the listener must not
    /// ask for the current model.
    virtual void setProgress(float value);

    ModelBase* getCurrentModel() const;
    void setCurrentModel(ModelBase* model);

    /// From any thread. The request stays set, and ends the run with `kStopped`.
    void setCancelFlag(bool cancel) { cancelFlag = cancel; }
    bool getCancelFlag() const { return cancelFlag; }
    /// Throws `qel::ExceptionBase` after a request to cancel or to stop. Every long loop calls it, on any thread.
    void throwIfStopped();

    /// Releases the working data of the last model.
    void clear();
    void handleError() {}

    // ---- Settings; lengths in mm

    std::int32_t cellsPerWall = 2;               ///< grid cells across the wall
    float wallThickness = 1.2f;                  ///< a measured or a raised one takes its place, from that model on
    float precision = 0.01f;                     ///< 0 to 1: from 3 to 13 layers for each wall thickness
    BottomMode bottomMode = BottomMode::Closed;  ///< columns turn `Open` into `Closed`, from that model on
    InfillKind infillKind = InfillKind::None;
    float sideHoleSize = 6;  ///< the distance between side holes, and six times their diameter
    /// How far a side hole's outline is carried along its side's outward normal, onto the side of the column that
    /// faces it: the bore's length where the columns stand this far apart, as a host that sets it to their gap has it.
    float sideHoleOffset = 2;
    HollowMode hollowMode = HollowMode::NewCavity;
    float columnCapHeight = 15;  ///< above the lowest point, where column cells end
    float infillDensity = 0;     ///< percent
    bool sideHolesEnabled = false;
    std::vector<ModelBase*> models;
    /// By the UUID of the model; borrowed.
    std::unordered_map<std::string, DetermHollowResultInfo*> hollowResults;

    // ---- The stages of one model, on the task's thread

    int digOneModel(ModelBase* model);
    /// Why the current model got no cavity for a wall: the wall builder found none, or the wall of its own cavity could
    /// not be measured.
    enum class WallLack : std::uint8_t {
        Nothing,
        Height,     ///< too low for a window of layers: hardly taller than twice the wall, or than one over an open
                    ///< bottom
        TallParts,  ///< no section goes on for a wall's thickness below and above it (over an open bottom: above it),
                    ///< and no shell is taller
        Room,       ///< the sections that do leave no cavity between their insets, or none goes on in a shell that
                    ///< is taller
        Measure,    ///< the wall round the model's own cavity could not be measured
    };
    /// What a new wall would lack in `model`: the stages of `digOneModel` as far as the wall, and no further. For a
    /// host that asks this of a model other than those it hollows, on a task of its own that it never starts; the
    /// model's mesh is left cut where the bottom is open. `Nothing` where the settings are refused, or ask for more
    /// than a new cavity.
    WallLack trialWall(ModelBase* model);
    /// The wall around the largest recorded cavity of `workModel`, in mm; 0 when it cannot be measured.
    double detectModelThick();
    /// Fills `bottomCutPaths` and, unless `pathsOnly`, removes what lies below them.
    void cutBottomFunc(ModelBase* model, bool pathsOnly);
    /// Stands the cut model and its wall on the plate again, leaving the cavity open. A piece of the model below the
    /// cut that the cavity does not reach gets its own faces back, so that the model stays whole where it cannot be
    /// opened.
    void processBottomPro(ModelBase* model);

    /// Appends the infill, if the settings ask for one.
    void collectInnerTris_(ModelBase* model, std::vector<DigEmptyTri>& out);

    /// Cross infill needs a closed bottom; with an open one no lattice is built.
    bool hasCrossInfill() const { return infillKind == InfillKind::Cross && bottomMode == BottomMode::Closed; }
    bool hasColumnInfill() const {
        return infillKind == InfillKind::HexColumns || infillKind == InfillKind::SquareColumns;
    }
    /// The entry of `workModel` in `hollowResults`, or null.
    DetermHollowResultInfo* recordedCavities() const;

    /// Makes a solid of a model with an open bottom; false when it stays as it is.
    bool stuffFull_bottom_(ModelBase* model);

    // ---- The cavity in the cells of `grid`, for cross infill. The mesh has been turned, its bounds have not.

    /// Mark the cells that the surface crosses, from slices at constant z and at constant y, which run in parallel.
    void sampleHoriSlicerPaths_(ModelBase* model);
    void sampleVertSlicerPaths_(ModelBase* model);
    /// Appends the contours in which the plane at `level` cuts `faces` of the turned mesh, in (x, y) or else in (x, z).
    /// Each repeats its first point.
    void layerSlice_(bool horizontal, float level, std::span<const MeshFace> faces, const BoundBox2D& box,
                     std::vector<std::vector<FVector2D>>& out) const;
    /// The same from a graph whose normals have their z across the slice. Gaps are bridged.
    static void genLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                     const BoundBox2D& box, std::vector<std::vector<FVector2D>>& out);

    /// Marks what can be reached from outside. False, with nothing marked, for fewer than ten cells along an axis.
    bool markPeriphery_();
    /// Starts `shrinkFront` from the surface cells.
    void initWaitShrinkCells_();
    /// Moves it one cell inward.
    void shrinkModelBoundCells_();
    /// Ends it: those of its cells that touch the cavity become `boundaryCells`.
    void processLastShrinkCells_();

    // ---- The largest cavity, for the host to call

    /// Flags the largest group of triangles that touch, give or take a quarter of the wall. Without triangles the
    /// results stay as they are.
    void determineBigHollow_();

    std::vector<FVector3D> bigHollowTriPnts;  ///< its input, three corners for each triangle
    std::vector<bool> bigHollowTriFlags;
    std::int32_t bigGroupRoot = 0;  ///< one of the group's cells, by its rank among all occupied ones
    CellKeyGrid bigGrid;

    // ---- Column cells. They need `HexPreproOp::init` or `QuadPreproOp::init` with the models before the run.
    // Their triangles are appended to `tris`, and face into the cells.

    int columnCornerCount() const;
    /// The store for `infillKind`.
    std::shared_ptr<ColumnPreproOp> columnPrepass() const;
    static constexpr std::uint64_t pntKey_(std::int32_t x, std::int32_t y) {
        return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
    }

    /// Closed cells: the columns, cut by the layers that `hollow` has recorded, which this uses up.
    void genHexTris_inner_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris);
    /// The same for cells that open through a flat base, followed by the faces that replace that base.
    void genHexTris_bottom_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris);
    /// For clockwise hexagons with a height range each: prisms whose ends bend like the surface beyond them, by up to
    /// two cells of `grid`.
    void genHexTris_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris) const;

    /// Cuts the recorded cavities at the heights in `cavityPaths`; the worker takes every third from `first` on.
    void genCavityPaths_concur_();
    void genCavityPaths_(int first);
    /// False for a counter-clockwise outline whose pockets fold over themselves.
    bool checkHexPathValid_(const std::vector<PairInt>& outline);
    /// Whether the tube is inside `cavityPaths` at one of its quarters.
    bool checkCavitySpecify_(const HollowHexPaths& tube) const;

    // ---- Side holes between column cells

    /// A point of a hole's outline. Its u runs along the side, from p1 to p0.
    struct genLayerSideHolePnts_retPnts {
        DVector3D pnt;
        bool onTop = false;  ///< of the band
        bool onBottom = false;
        bool isMinU = false;
        bool isMaxU = false;
    };
    using SideHole = std::vector<genLayerSideHolePnts_retPnts>;

    /// 4 * 2^steps points, counter-clockwise from (radius, 0).
    static void genCirclePath_(double radius, int steps, std::vector<DVector2D>& out);
    /// The sides with which two counter-clockwise columns face each other.
    static void getMatchTwoMatchSideIdx_(const FVector2D* a, const FVector2D* b, int cornerCount, int& sideA,
                                         int& sideB);
    /// What the band from `z0` to `z1` holds of the lowest hole that reaches it, in the middle of the side p0-p1.
    /// Empty without one, and on a side that is not longer than the hole is wide.
    static void genLayerSideHolePnts_(const FVector2D& p0, const FVector2D& p1, float z0, float z1,
                                      const std::vector<DVector2D>& circle, double radius, double firstLevel,
                                      double pitch, SideHole& out);
    /// The face around a hole. Where the hole ends inside the band, its outermost point is flagged as on that level.
    static void triSidePart_(const HollowHexSidePart& part, SideHole& hole, std::vector<DigEmptyTri>& tris);
    /// Both faces of a wall and the bore between them; `hole` lies on `a`.
    void triSidePartWithHole_(const HollowHexSidePart& a, const HollowHexSidePart& b, SideHole& hole,
                              std::vector<DigEmptyTri>& tris) const;
    /// What carries a hole on side `a` onto the side that faces it.
    DVector3D sideHoleShift_(const HollowHexSidePart& a) const;

    // ---- Working data of the current model

    std::shared_ptr<Hollow> hollow;
    ModelBase* workModel = nullptr;
    std::int32_t modelIndex = 0;  ///< with columns: the model's entry in their pre-pass, -1 for none
    FVector3D modelOffset;        ///< the model's, when its turn came; kept for a host, the task never reads it

    float bottomCutZ = 0;
    std::vector<std::vector<FVector2D>> bottomCutPaths;  ///< each repeats its first point
    std::vector<TriOpData> bottomCutFaces;               ///< those that the cut removed
    PlaneCut bottomCut;                                  ///< of an open bottom, face by face
    BasePieces bottomPieces;                             ///< of `bottomCut`
    bool bottomOpened = false;  ///< the cavity opens through the cut, where the skirt stands it on the plate
    /// Why an open bottom was left closed after all, if it was.
    enum class BottomLack : std::uint8_t {
        Nothing,
        Base,     ///< nothing is left of the model's outline at the cut once the wall is taken off its rim
        Cavity,   ///< the base is wide enough, but the cavity does not reach down to the cut
        Outline,  ///< the cavity reaches down to the cut, but not wholly over the model's outline there
    };
    BottomLack bottomLack = BottomLack::Nothing;
    /// Whether the bottom, asked open, was left closed and the model hollowed again over a closed one.
    bool bottomBuiltAgainClosed = false;
    /// Columns with an open bottom; `bottomMode` then reads `Closed`, since the mesh is not cut.
    bool openBottomColumns = false;
    /// What kept columns with an open bottom from the current model, if anything. What lies at the base (a base too
    /// narrow, feet without a corner, off the flat base, on its rim or under the model's side) is not set where the
    /// wall found no cavity, which `wallLack` tells.
    enum class OpenCellsLack : std::uint8_t {
        Nothing,
        Base,            ///< the model has no outline at the cut
        WideBase,        ///< nothing is left of the base once the wall is taken off its rim
        Corners,         ///< what is left holds no corner of a column
        FeetRoundHoles,  ///< every foot with a corner lies round a hole of the base
        Layers,          ///< the wall has fewer than two layers below the top of the columns
        FlatBase,        ///< every foot lies off the flat base
        Rim,             ///< every foot runs along the rim of the base
        FlatBaseAndRim,  ///< every foot lies off the flat base or runs along its rim, and some do each
        Side,            ///< the model's side comes in over every foot below the cells' first layer
        SideAndMore,     ///< that over some feet, and the others lie off the flat base or run along its rim
    };
    OpenCellsLack openCellsLack = OpenCellsLack::Nothing;
    /// Columns with an open bottom left without a cell, by what kept each of their feet from one; a column with feet
    /// kept off for more than one reason counts under each. A column that has its cell from another foot is not
    /// counted.
    std::int32_t columnsOffFlatBase = 0;  ///< a foot lies off the flat base
    std::int32_t columnsOnRim = 0;        ///< a foot runs along the rim of the base
    std::int32_t columnsUnderSide = 0;    ///< the model's side comes in over a foot below the cell's first layer
    /// A foot lies round a hole of the base, or the column's cell ends at a foot that reaches the wall kept round one.
    std::int32_t columnsRoundHoles = 0;
    WallLack wallLack = WallLack::Nothing;
    /// What kept columns in a closed cavity from the current model, if anything. Not set where the cavity itself is
    /// missing, which `wallLack` tells.
    enum class ClosedCellsLack : std::uint8_t {
        Nothing,
        Layers,   ///< fewer than two layers of the cavity lie below the top of the columns
        Corners,  ///< no layer of the cavity holds a corner of a column
        Tubes,    ///< no column keeps one piece of the cavity for two layers
        Record,   ///< no cell lies inside the recorded cavity
    };
    ClosedCellsLack closedCellsLack = ClosedCellsLack::Nothing;

    std::shared_ptr<VertexForEach> sliceSource;  ///< height buckets of the mesh, before any turn
    std::vector<bool> recordedShellFaces;        ///< by global face number
    std::vector<std::int32_t> shellIndices;

    std::unique_ptr<GridFastTempl<DigEmptyCellType>> grid;
    std::int32_t bottomCutLayer = 0;  ///< the grid's layer at `bottomCutZ`; kept for a host, the task never reads it
    double cellSize = 0;
    double sampleStepFactor = 0.33;
    float sampleStep = 0;
    double sampleStepD = 0;  ///< `sampleStep` in double, from which the float is taken; kept for a host
    BoundBox2D sliceBox;     ///< holds the slices that are being sampled
    std::vector<std::int64_t> shrinkFront;
    std::vector<std::int64_t> boundaryCells;

    std::vector<HollowCavityPaths> cavityPaths;  ///< ascending
    std::unique_ptr<VertexElements> cavityMesh;  ///< the faces of the recorded cavities
    std::shared_ptr<VertexForEach> cavitySliceSource;
    /// By edge of the flat base: how many of its faces use it, and whether the first ran from the lower index.
    std::unordered_map<std::uint64_t, std::pair<std::int32_t, bool>> bottomEdgeUses;

    std::vector<DigEmptyTri> latticeTris;
    /// The size of `latticeTris` after the infill; kept for a host, the task never reads it.
    std::int32_t latticeTriCount = 0;

    // ---- Tools of the stages

    /// Turns straight down onto (1, 1, 1), so that all three axes of a grid lean alike; and back.
    const DQuaternion toDiagonal;
    const DQuaternion fromDiagonal;
    std::unique_ptr<Triangulate> triangulator;
    std::unique_ptr<PathBoolOp> pathBoolOp;  ///< kept for a host, the task never uses it
    std::unique_ptr<ConvexHull> convexHull;
    std::unique_ptr<CandiElement> candiElement;
    std::unique_ptr<ToothStuffFull> boundaryFiller;
    std::int32_t workerCount = 0;
    StdThread worker;  ///< never started; the stages start threads of their own

private:
    /// False where a hook emptied the list.
    bool digAllModels();
    void clampPrecision();
    /// Runs `body` on three threads, with 0, 1 and 2. When all have ended, throws what the first of them threw.
    void runWorkers(const std::function<void(int)>& body);

    // The steps of `digOneModel`. Those that return bool may refuse the model.
    /// Resets what the last model left.
    void startModel(ModelBase* model);
    /// Finds what the stages look up for `workModel` by number: its faces, and its entry in the column pre-pass.
    void indexModel();
    /// Whether a stage changes the model's own mesh, which then goes back as it was unless the model is hollowed.
    bool changesMesh() const;
    int runStages(ModelBase* model);
    /// Columns over an open bottom leave the mesh uncut, and open their cells themselves.
    void chooseBottom();
    /// Whether the model is cut off above its lowest point and stood on the plate by a skirt: an open bottom without
    /// columns. The same before `chooseBottom` and after it.
    bool cutsOpenBottom() const { return bottomMode == BottomMode::Open && !hasColumnInfill(); }
    /// The working box.
    BoundBox cutAndBuildWall(ModelBase* model);
    /// Leaves the reason for the user; false, for `return refuse(...)`.
    bool refuse(std::string_view reason);
    bool checkSettings();
    bool checkColumnSettings();
    bool checkRecord();
    void selectAllShells(const DetermHollowResultInfo& record);
    bool fillSolid();
    void prepareBottom();
    BoundBox workingBox() const;
    void thickenWallForGrid(const BoundBox& box);
    void markRecordedShellFaces();
    void buildWall();
    WallLack lackOfWall() const;
    /// Without cells.
    void layOutGrid(const BoundBox& box);
    bool findCavityCells();
    void sampleSlices(ModelBase* model, bool horizontal, float firstProgress);
    void updateGridData(bool horizontal, float level, const std::vector<std::vector<FVector2D>>& paths);
    void collectCrossTris_(std::vector<DigEmptyTri>& out);
    DVector3D columnCellSizes() const;
    void collectColumnTris_(std::vector<DigEmptyTri>& out);
    bool producedAnything() const;

    mutable RWMutex taskLock;  // guards the next two
    float progressValue = 0;   // the last value given to `setProgress`; never read
    ModelBase* currentModel = nullptr;
    std::atomic<bool> cancelFlag = false;
};
