#include "host/hollowing/hollowing_job.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

#include "foundation/text/number_text.h"
#include "foundation/text/translation_markers.h"
#include "hollow/columns/bottom_surface.h"
#include "hollow/lattice/column_prepro.h"
#include "hollow/seams/seam_closing.h"
#include "hollow/wall/hollow.h"
#include "host/hollowing/base_opening.h"
#include "host/hollowing/cavity_shells.h"
#include "host/hollowing/drain_openings.h"
#include "host/hollowing/open_edges.h"
#include "host/hollowing/wall_once_filled.h"
#include "model/baked_copy.h"

namespace {

// mm; how far above the cut of an open bottom, or above the base that open cells remake, the model meets what was
// built: the wall's lowest layer lies just above the cut.
constexpr float kSeamReach = 0.01f;

/// How far above the lowest point the flat base may lie, for the user.
std::string baseFlatness() { return significantText(kBaseHeight, 3) + " mm"; }

std::string feetOffFlatBaseText() {
    return "Columns were left out where the base is not flat, lying more than " + baseFlatness() +
           " above the lowest point: rising from that point, they would hang below the model.";
}

constexpr const char* kFeetOnRim =
    "Columns were left out at the rim of the base: rising from it, their walls would lie on the model's side.";

constexpr const char* kFeetUnderSide =
    "Columns were left out where the model's side comes in over the base just above it: rising from the base, their "
    "walls would run outside the model.";

std::string narrowOpeningText(const UndrainedCavities& undrained) {
    const bool one = undrained.count == 1;
    const std::string cavities = one ? "A cavity that opens" : std::to_string(undrained.count) + " cavities that open";
    return cavities + " through the base " + (one ? "does" : "do") + " not drain there: no disc " +
           significantText(undrained.noDiscFits, 2) + " mm across fits into " + (one ? "its" : "their") +
           " openings, and resin runs out only where one " + significantText(kNarrowestDrain, 2) + " mm across fits. " +
           (one ? "It counts" : "They count") + " as closed.";
}

constexpr const char* kFeetRoundHoles =
    "Columns were left solid round a hole of the base: a cell there would have to wrap round the wall kept about the "
    "hole.";

std::string lackOf(DigEmptyBase::OpenCellsLack lack) {
    using enum DigEmptyBase::OpenCellsLack;
    switch (lack) {
        case Nothing:
            break;
        case Base:
            // What lies lowest ends at the cut or below it, and the rest begins above it, as over a raft.
            return "Open columns need a base with the model standing on it, and nothing stands on this one: the model "
                   "has no section " +
                   significantText(DigEmptyBase::kBottomCutHeight, 3) +
                   " mm above its lowest point, where the columns open.";
        case WideBase:
            return "Open columns need a base wider than twice the wall.";
        case Corners:
            return "Open columns need a corner of a column on the base inside the wall, and none lies there: make the "
                   "columns smaller or the wall thinner.";
        case FeetRoundHoles:
            return "Open columns need a base without holes under them: every foot here lies round a hole of the base.";
        case Layers:
            return "Open columns stand inside the wall, and the model is too thin for one.";
        case FlatBase:
            return "Open columns need a flat base, lying within " + baseFlatness() +
                   " of the lowest point: rising from that point, these would all hang below the model.";
        case Rim:
            return "Open columns need room on the base inside its rim: each would stand with a wall on it.";
        case FlatBaseAndRim:
            return "Open columns need a flat base, lying within " + baseFlatness() +
                   " of the lowest point, with room inside its rim: rising from that point, some would hang below the "
                   "model, and each of the others would stand with a wall on the rim.";
        case Side:
            return "Open columns need the model to stand on the base round them: here its side comes in over the base "
                   "just above it, and rising from the base, the columns would run outside the model.";
        case SideAndMore:
            return "Open columns need a flat base, lying within " + baseFlatness() +
                   " of the lowest point, with the model standing on it round them and room inside its rim: here "
                   "the model's side comes in over the base just above it, and rising from the base, some columns "
                   "would run outside the model, and the others hang below it or stand with a wall on the rim.";
    }
    return "";
}

/// `layerStep`: mm, of the wall's heights.
std::string lackOf(DigEmptyBase::WallLack lack, bool openBottom, float layerStep) {
    using enum DigEmptyBase::WallLack;
    switch (lack) {
        case Nothing:
            break;
        case Height:
            // An open bottom has no wall below the cavity.
            if (openBottom) {
                return "The model is too low for a cavity that opens through its base: the wall above it takes up "
                       "all of its height.";
            }
            // The wall needs a step of its heights more than the two walls, and rounds its count of steps to the
            // nearest: a model higher than the walls by less than half a step gets no more steps than they take.
            return "The model is too low for a cavity: the walls above and below it leave less than " +
                   significantText(layerStep / 2, 2) + " mm of its height between them.";
        case TallParts:
            if (openBottom) {
                return "No part of the model is taller than the wall above a cavity that opens through its base.";
            }
            return "No part of the model is taller than twice the wall.";
        case Room:
            return "No part of the model is thick enough for a cavity " + significantText(Hollow::kNarrowestCavity, 3) +
                   " mm across between two walls this thick: there is no room for one.";
        case Measure:
            return "The model is hollow already, and the wall round its cavity cannot be measured, as the infill "
                   "needs: "
                   "fill it solid first to hollow it anew.";
    }
    return "";
}

std::string lackOf(DigEmptyBase::BottomLack lack) {
    using enum DigEmptyBase::BottomLack;
    switch (lack) {
        case Nothing:
            break;
        case Base:
            return "The base is too small to be opened.";
        case Cavity:
            return "The bottom was left closed: the cavity does not reach down to the base.";
        case Outline:
            // Just above the cut the model is wider than the base, by more than the wall, as over a thin plinth.
            return "The bottom was left closed: the cavity reaches beyond the base's outline at the cut.";
    }
    return "";
}

std::string lackOf(DigEmptyBase::ClosedCellsLack lack) {
    using enum DigEmptyBase::ClosedCellsLack;
    switch (lack) {
        case Nothing:
            break;
        case Layers:
            return "Columns need a cavity at least two layers high below their top: make the wall thinner or the "
                   "columns higher.";
        case Corners:
            return "Columns need a corner of a column inside the cavity, and none lies there: as far up as the "
                   "columns reach, the cavity is narrower than a column. Make the columns smaller or the wall thinner.";
        case Tubes:
            return "Columns need a piece of the cavity that holds one column over two layers, and none does: make the "
                   "wall thinner or the columns smaller.";
        case Record:
            return "Columns stand only inside the model's own cavity, and none fits in it: make the columns smaller.";
    }
    return "";
}

/// Cross infill needs a closed bottom: over an open one the model is hollowed as without infill.
bool buildsInfill(const HollowingSettings& settings) {
    return settings.infill != InfillKind::None && !(settings.infill == InfillKind::Cross && settings.openBottom);
}

/// Where nothing is built in the model's own closed cavities, the new wall takes them in: it is built round the model
/// filled solid. Open cells rise from the base and know of no cavity, so they need the solid model as well.
bool takesInCavities(const HollowingSettings& settings) {
    if (settings.fillSolid) return false;
    const bool columns = settings.infill == InfillKind::HexColumns || settings.infill == InfillKind::SquareColumns;
    return !buildsInfill(settings) || (settings.openBottom && columns);
}

/// Whether every shell fits in a cube `wall` mm on a side.
bool allSmallerThan(const ModelBase& model, const std::vector<HollowShellRecord>& shells, float wall) {
    return std::ranges::all_of(shells,
                               [&](const HollowShellRecord& shell) { return widestExtentOf(model, shell) < wall; });
}

HollowMode modeFor(const HollowingSettings& settings, bool alreadyHollow) {
    if (settings.fillSolid) return HollowMode::FillSolid;
    if (!alreadyHollow) return HollowMode::NewCavity;
    return settings.infill == InfillKind::Cross ? HollowMode::LatticeOnly : HollowMode::WallAndLattice;
}

void markDeleted(VertexElements& mesh, const DetermHollowResultInfo& cavities) {
    for (const HollowShellRecord& shell : cavities.shells) {
        for (const std::int32_t number : shell.faces) {
            fIndex_t face;
            mesh.getFaceIdxByPhaseSize(number, face);
            mesh.setFIdxStatus(face, VertexElement::Deleted);
        }
    }
}

/// Returns how high the base's faces reach (mm): a face of the base may rise from it far up the model's bottom.
float markBaseDeleted(ModelBase& model) {
    float top = model.minPnt.z + kBaseHeight;
    FVector3D corners[3];
    fIndex_t face;
    for (int number = 0; model.mesh.getTriIdx(number, face); ++number) {
        model.mesh.getVertexNormaFlag(face, corners, nullptr, nullptr);
        if (!isBottomFace(corners, model.minPnt.z)) continue;
        model.mesh.setFIdxStatus(face, VertexElement::Deleted);
        top = std::max({top, corners[0].z, corners[1].z, corners[2].z});
    }
    return top;
}

/// In mm³; negative for a mesh that is inside out.
double volumeOf(const VertexElements& mesh) {
    double sixfold = 0;
    // Block by block: a look-up of each face by its number walks the blocks anew.
    for (const auto& block : mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            if (block->isDeleted(face)) continue;
            const std::array<FVector3D, 3> corners = block->corners(face);
            const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
            sixfold += DVector3D::dotProduct(a, DVector3D::crossProduct(b, c));
        }
    }
    return sixfold / 6;
}

/// What keeps any cavity out of a mesh as it stands, or "".
const char* shapeLackOf(const VertexElements& mesh) {
    if (mesh.triangleSize() == 0) return "The model has no faces.";
    // The wall sees the sections of such a model as holes, with nothing round them.
    if (volumeOf(mesh) < 0) return "The model is inside out: its faces point inward.";
    return "";
}

/// Takes the live faces that reach down to `top` (mm) out of the mesh, as three corners each.
std::vector<FVector3D> takeFacesBelow(VertexElements& mesh, float top) {
    std::vector<FVector3D> corners;
    FVector3D triangle[3];
    int status = 0;
    fIndex_t face;
    for (int number = 0; mesh.getTriIdx(number, face); ++number) {
        mesh.getVertexNormaFlag(face, triangle, nullptr, &status);
        if (status == VertexElement::Deleted || std::min({triangle[0].z, triangle[1].z, triangle[2].z}) > top) continue;
        corners.insert(corners.end(), triangle, triangle + 3);
        mesh.setFIdxStatus(face, VertexElement::Deleted);
    }
    return corners;
}

}  // namespace

std::shared_ptr<HollowingJob> HollowingJob::Create(const std::vector<const ModelBase*>& sources,
                                                   const HollowingSettings& settings) {
    return std::make_shared<HollowingJob>(sources, settings);
}

HollowingJob::HollowingJob(const std::vector<const ModelBase*>& sources, const HollowingSettings& settings)
    : settings_(settings) {
    for (const ModelBase* source : sources) models.push_back(copies_.emplace_back(bakedCopy(*source)).get());
    wallThickness = settings.wallThickness;
    precision = settings.precision;
    bottomMode = settings.openBottom ? BottomMode::Open : BottomMode::Closed;
    infillKind = settings.infill;
    infillDensity = settings.density;
    sideHolesEnabled = settings.sideHoles;
    sideHoleSize = settings.sideHoleSize;
    sideHoleOffset = settings.columnGap;
    setCallProgressBackFunc([this](float percent, ProgressType, ProgressBase*) { reportProgress(percent); });
}

// The task's height buckets refer to one of the copies.
HollowingJob::~HollowingJob() { clear(); }

void HollowingJob::hollowStart() {
    if (!hasColumnInfill()) return;
    // The process has one store for the columns of all runs.
    static std::mutex prepassInUse;
    prepassTurn_ = std::unique_lock(prepassInUse);
    columnPrepass()->init(models, settings_.columnSize, settings_.columnGap);
}

void HollowingJob::hollowModelStart(ModelBase* model) {
    ++modelsStarted_;
    // The model before may have left a wall that it measured or raised for itself, or a bottom that its columns closed.
    wallThickness = settings_.wallThickness;
    bottomMode = settings_.openBottom ? BottomMode::Open : BottomMode::Closed;
    columnCapHeight = settings_.columnHeight.value_or(model->size.z);
    cavities_ = {};
    cavities_.shells = findCavityShells(model->mesh);
    // Kept, each would get a wall of its own: where the old wall has room for the new cavity as well, its inner side
    // would come loose in it. A cavity that opens through the base is no closed shell, and stays. Voids that are all
    // smaller than the wall every way, as scans leave, are no cavity that a wall was built round: taken for one, they
    // would get a lattice in the solid round them, or none, and the model would come back solid.
    const bool onlyBubbles = !settings_.fillSolid && allSmallerThan(*model, cavities_.shells, settings_.wallThickness);
    // A lattice built in the cavities stands in them and goes wherever they go: left in a filled model, its pillars
    // would stay sunk in the solid, and a wall built anew would find them in its cavity. A lattice added to the
    // cavity as it stands is kept to the cavity itself, and stands beside the old one.
    const bool keepsCavities = modeFor(settings_, /*alreadyHollow=*/true) == HollowMode::LatticeOnly && !onlyBubbles;
    std::vector<HollowShellRecord> lattice;
    if (!keepsCavities) lattice = findLatticeShells(model->mesh, cavities_.shells);
    if (!cavities_.shells.empty() && (takesInCavities(settings_) || onlyBubbles)) {
        std::ranges::move(lattice, std::back_inserter(cavities_.shells));
        lattice.clear();
        markDeleted(model->mesh, std::exchange(cavities_, {}));
        refreshInPlace(*model);
    }
    // Its openings stay open in the result, where the user would not look for them.
    sourceOpenEdges_ = settings_.fillSolid ? 0 : countOpenEdges(model->mesh);
    hollowResults = {{model->getUUID(), &cavities_}};
    hollowMode = modeFor(settings_, !cavities_.shells.empty());

    std::ranges::move(lattice, std::back_inserter(cavities_.shells));
    if (hollowMode == HollowMode::LatticeOnly) recordCavityCells(*model, wallThickness, cavities_);
    if (hollowMode == HollowMode::FillSolid) {
        if (opensThroughBase(*model, settings_.wallThickness)) cavities_.shells.emplace_back().open = true;
    } else if (hasCrossInfill()) {
        unturnedMesh_.emplace(*model);
    }
    translation_ = model->translation;
    shapeLack_ = shapeLackOf(model->mesh);
}

void HollowingJob::hollowModelResult(ModelBase* model, int result) {
    unturnedMesh_.reset();
    // A wall built anew takes the place of the model's own cavity, which `assemble` removes: where neither a wall nor
    // a lattice came out, the model would come back solid.
    if (result == kHollowed && hollowMode == HollowMode::WallAndLattice && hollow->getHollowTriVec().empty() &&
        latticeTris.empty()) {
        result = kNotHollowed;
        setTaskMessage(markedForTranslation(kCannotHollow));
    }
    model->translation = translation_;
    HollowingOutcome outcome;
    if (settings_.fillSolid && cavities_.shells.empty()) {
        outcome.message = "The model has no cavity to fill.";
    } else if (result == kHollowed) {
        const bool drains = settings_.openBottom && cavityReachesPlate();
        // An opened bottom drains a cavity only where its opening is wide enough for resin to run out; the open cells
        // of columns are as wide as the columns.
        const UndrainedCavities undrained =
            drains && !openBottomColumns
                ? undrainedCavities(hollow->bottomCavityRings, hollow->heights.front(), hollow->getHollowTriVec())
                : UndrainedCavities{};
        outcome.trapsResin = !settings_.fillSolid && (!drains || undrained.count > 0);
        // Each warning that holds, in this order.
        const auto warn = [&](const std::string& warning) {
            outcome.message += outcome.message.empty() ? warning : " " + warning;
        };
        if (outcome.trapsResin && settings_.openBottom && bottomLack != BottomLack::Nothing) warn(lackOf(bottomLack));
        if (!settings_.fillSolid && undrained.count > 0) warn(narrowOpeningText(undrained));
        if (columnsOffFlatBase > 0) warn(feetOffFlatBaseText());
        if (columnsOnRim > 0) warn(kFeetOnRim);
        if (columnsUnderSide > 0) warn(kFeetUnderSide);
        if (columnsRoundHoles > 0) warn(kFeetRoundHoles);
        if (!settings_.fillSolid && settings_.infill == InfillKind::Cross && latticeTris.empty()) {
            // Asked for an open bottom, the model is hollowed as without infill even where its base stays closed.
            warn(settings_.openBottom
                     ? "No infill was added: cross infill needs a closed bottom, and an open one was asked for."
                     : "No infill was added: the cavity is too small for it, or is not closed.");
        }
        if (sourceOpenEdges_ > 0) {
            warn("The model is not closed: " + std::to_string(sourceOpenEdges_) +
                 " of its edges are open, and the result is open there too. Repair the model to close them.");
        }
        assemble(*model, outcome);
        // A piece of the cavity that the opened base does not reach keeps its resin all the same.
        if (drains && !settings_.fillSolid && !findCavityShells(model->mesh).empty()) outcome.trapsResin = true;
        if (hollowMode != HollowMode::LatticeOnly) {
            outcome.wallSeamsMended = hollow->seamsAsBuilt();
            outcome.unsettledPairs = static_cast<std::size_t>(hollow->stats().unsettledPairs);
            outcome.unsettledFlights = static_cast<std::size_t>(hollow->stats().unsettledFlights);
        }
        if (settings_.fillSolid && opensThroughBase(*model, settings_.wallThickness)) {
            warn("The bottom has further openings, which are still open.");
        }
        outcome.model = std::move(copies_[outcomes_.size()]);
    } else {
        // The task's own message first, then why. Where the task stopped before it told that the wall is missing,
        // as the grid of cross infill stops on a tiny model, the missing wall is the reason all the same.
        outcome.message = withoutTranslationMarkers(taskMessage());
        const bool noWall = wallLack != WallLack::Nothing && wallLack != WallLack::Measure;
        if (outcome.message.empty() && noWall) outcome.message = kCannotHollow;
        if (outcome.message.empty()) outcome.message = "The model cannot be hollowed with these settings.";
        if (const std::string reason = refusalReason(*model); !reason.empty()) outcome.message += " " + reason;
    }
    outcomes_.push_back(std::move(outcome));
}

std::string HollowingJob::refusalReason(ModelBase& model) const {
    if (*shapeLack_ != '\0') return shapeLack_;
    // The wall was built over an open bottom where the bottom is open, or where open columns rise from the base; not
    // where the task left the bottom closed and built it again over a closed one.
    const bool builtAgainClosed = bottomBuiltAgainClosed;
    const bool wallOpensBase = (bottomMode == BottomMode::Open && !builtAgainClosed) || openBottomColumns;
    // Over a closed bottom the cells stand on its wall; over an open one they rise from the base itself.
    if (hasColumnInfill() && settings_.columnHeight) {
        if (!settings_.openBottom && *settings_.columnHeight <= wallThickness) {
            return "The columns end inside the bottom wall: make them higher than the wall is thick.";
        }
        if (settings_.openBottom && openCellsLack == OpenCellsLack::Layers && *settings_.columnHeight < model.size.z) {
            return "The columns end below the lowest layer of the wall: make them higher.";
        }
    }
    // However hollow it is, a model too low for any wall would stay too low when filled. Where the wall did find a
    // cavity, what is missing lies in the columns, whatever voids the model has of its own. Its closed cavities were
    // taken in already; one that opens through the base was not.
    if (hollowMode == HollowMode::NewCavity && (wallLack == WallLack::TallParts || wallLack == WallLack::Room) &&
        opensThroughBase(model, settings_.wallThickness)) {
        // Its wall may be too thin for a second one, or the model too thin for any wall, filled or not.
        if (const WallLack filled = wallLackOnceFilled(model, *this); filled != WallLack::Nothing) {
            return lackOf(filled, wallOpensBase, Hollow::layerStepOf(precision, wallThickness));
        }
        return "The model is hollow already, and its cavity opens through the base: fill it solid first to hollow it "
               "anew.";
    }
    std::string wall = lackOf(wallLack, wallOpensBase, Hollow::layerStepOf(precision, wallThickness));
    if (!wall.empty() && builtAgainClosed) wall = lackOf(bottomLack) + " " + wall;
    for (const std::string& lack : {lackOf(openCellsLack), wall, lackOf(closedCellsLack)}) {
        if (!lack.empty()) return lack;
    }
    return "";
}

void HollowingJob::hollowEnd() {
    unturnedMesh_.reset();
    clear();
    if (prepassTurn_) {
        columnPrepass()->clear();
        prepassTurn_.unlock();
    }
    while (outcomes_.size() < copies_.size()) {
        outcomes_.emplace_back().message =
            resultCode() == kStopped ? "Cancelled." : "Hollowing failed: " + taskMessage();
    }
    if (onEnd) onEnd();
}

void HollowingJob::reportProgress(float percentOfModel) {
    if (modelsStarted_ == 0) return;
    const float modelsDone = static_cast<float>(modelsStarted_ - 1) + std::min(percentOfModel / 100, 1.0f);
    const float share = modelsDone / static_cast<float>(copies_.size());
    if (share <= shareDone_) return;
    shareDone_ = share;
    if (onProgress) onProgress(share);
}

void HollowingJob::assemble(ModelBase& model, HollowingOutcome& outcome) {
    // The wall was built round the sections of the whole, which unite a body sunk into another away: left in, its faces
    // would stand in the cavity or across the wall. A mesh of one shell has none. The search reads the mesh under its
    // own lock.
    DetermHollowResultInfo buried;
    if ((hollowMode == HollowMode::NewCavity || hollowMode == HollowMode::WallAndLattice) &&
        hollow->foundSeveralShells()) {
        buried.shells = findBuriedShells(model.mesh);
    }
    {
        const RWMutex::WriteMutex lock(model.modelMutex);
        markDeleted(model.mesh, buried);
        if (hollowMode == HollowMode::WallAndLattice) markDeleted(model.mesh, cavities_);
        const float baseTop = openBottomColumns ? markBaseDeleted(model) : 0;
        // The wall and the lattice were built apart, and meet in seams. A model is closed on its own unless its bottom
        // was remade, and then meets them there too: at the cut for an open bottom, at its base for open cells. The
        // rest of the model stays as it was, openings of its own included.
        float remadeTop = -std::numeric_limits<float>::infinity();
        if (openBottomColumns) {
            remadeTop = baseTop + kSeamReach;
        } else if (bottomOpened) {
            remadeTop = bottomCutZ + kSeamReach;
        }
        std::vector<FVector3D> corners;
        if (remadeTop > -std::numeric_limits<float>::infinity()) corners = takeFacesBelow(model.mesh, remadeTop);
        const std::size_t modelCorners = corners.size();
        // The wall's list is taken over rather than copied: it may hold more than anything else of the run.
        std::vector<FVector3D>& wall = hollow->getHollowTriVec();
        const std::size_t wallCorners = wall.size();
        if (corners.empty()) {
            corners.swap(wall);
        } else {
            corners.insert(corners.end(), wall.begin(), wall.end());
        }
        wall = {};
        addLattice(corners);
        // A closed wall and a closed lattice make a closed whole. Looking at the lattice alone first pays where it is
        // the smaller of the two.
        const auto lattice = std::span(corners).subspan(modelCorners + wallCorners);
        const bool closed =
            modelCorners == 0 && hollow->wallClosed() && lattice.size() < wallCorners && isBalanced(lattice);
        if (!closed) {
            outcome.openEdges =
                closeSeams(corners, modelCorners, remadeTop, /*mayFold=*/!lattice.empty(), &outcome.seamsMended);
        }
        model.mesh.triangles(corners);
    }
    refreshInPlace(model);
}

void HollowingJob::addLattice(std::vector<FVector3D>& corners) const {
    const std::size_t first = corners.size();
    corners.reserve(first + 3 * latticeTris.size());
    for (const DigEmptyTri& tri : latticeTris) corners.insert(corners.end(), {tri.pnt0, tri.pnt1, tri.pnt2});
    if (hasCrossInfill()) {
        for (FVector3D& corner : std::span(corners).subspan(first)) {
            corner = FVector3D(fromDiagonal.rotatedVector(DVector3D(corner)));
        }
    }
}

bool HollowingJob::cavityReachesPlate() const { return openBottomColumns || bottomOpened; }
