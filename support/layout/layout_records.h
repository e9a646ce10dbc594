#pragma once

// What the layout stages hand to each other. Everything is in the model's coordinates and in mm.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "support/points/main_sup_tree_data.h"
#include "support/structure/support.h"

/// How far the layout has got with a support point.
enum class MainKind : std::uint8_t {
    Unhandled = 0,
    Served = 1,      ///< a tree entry or an auxiliary element stands for its column
    ToPlatform = 2,  ///< a column from `columnTop` straight down
    MiddleOfV = 4,   ///< a column from `columnTop` to `columnBottom`
    OnModel = 5,
    BetweenEnds = 6,  ///< like `MiddleOfV`; made among the columns on the model
};

/// A "main": one support point and the column that carries it.
struct MainSupportData {
    /// An unhandled point.
    static MainSupportData at(const SupPntInfo& info, PntKind kind, std::int32_t owner);

    SupPntInfo supPntInfo;  ///< becomes the point record of its tip
    FVector3D supPnt;
    PntKind pntKind = PntKind::None;
    std::int32_t ownerIndex = 0;  ///< the group of a tri-group column
    bool edgeMoved = false;       ///< area runs only
    FVector3D supNormal;          ///< the direction of the tip
    MainKind mainKind = MainKind::Unhandled;
    bool extendedMain = false;    ///< the column was moved sideways from under the tip
    bool extConnected = false;    ///< and is joined to it by a connector
    bool besideSearched = false;  ///< a column beside the tip was looked for, and none fits
    FVector3D columnTop;
    FVector3D columnBottom;   ///< equals `columnTop` for a column to the platform
    bool slimColumn = false;  ///< a small pillar on the model, with the next two as its radii
    float slimTopRadius = 0;
    float slimBottomRadius = 0;
    std::vector<FVector2D> bracedDirs;  ///< unit directions to the slim columns that it is braced to
};

/// A candidate column of a tri group.
struct MainSupportDataTri {
    static constexpr std::uint64_t kBesideModel = ~std::uint64_t{0};

    bool operator<(const MainSupportDataTri& other) const { return groupId < other.groupId; }

    std::uint64_t intervalKey = kBesideModel;  ///< of the free interval that it stands in
    std::int32_t groupId = 0;
    FVector2D pos2d;
    float zLow = 0;
    float zHigh = 0;
    bool valid = false;
};

struct MainSupportDataTriComp2 {
    bool operator()(const MainSupportDataTri& a, const MainSupportDataTri& b) const { return a.zHigh < b.zHigh; }
};

enum class AuxKind : std::uint8_t {
    Withdrawn = 0,  ///< by a later stage; nothing is built for it
    UpwardHorn = 1,
    DownwardHorn = 2,
    Connector = 3,
    Joint = 5,
    UpwardTouch = 6,
    DownwardTouch = 7,
    Slim = 10,
};

/// Any element of the layout that is not a vertical column.
struct AuxiSupportData {
    /// With the configured radii.
    static AuxiSupportData piece(AuxKind kind, const FVector3D& from, const FVector3D& to,
                                 const SupPntInfo& info = {}) {
        return {kind, from, to, false, 0, 0, 0, info};
    }
    static AuxiSupportData piece(AuxKind kind, const FVector3D& from, const FVector3D& to, float fromRadius,
                                 float toRadius, const SupPntInfo& info = {}) {
        return {kind, from, to, true, fromRadius, toRadius, 0, info};
    }
    static AuxiSupportData joint(const FVector3D& centre, float radius) {
        return {AuxKind::Joint, centre, {}, false, radius, 0, 0, {}};
    }

    AuxKind auxKind = AuxKind::Withdrawn;
    FVector3D p0;  ///< the end on the model, or else the upper one; a joint's centre
    FVector3D p1;
    bool ownRadii = false;
    float radius0 = 0;  ///< a joint's counts even without `ownRadii`
    float radius1 = 0;
    float upThickCopy = 0;
    SupPntInfo supPntInfo;  ///< of tips and slims
};

using Mains = std::vector<MainSupportData>;
using Auxes = std::vector<AuxiSupportData>;
using TriColumns = std::vector<MainSupportDataTri>;

/// A tree entry for the column of `main`.
std::unique_ptr<MainSupTreeData> makeTreeEntry(const MainSupportData& main, TreeKind kind);

/// Lower tops first. `byKindAndKey` puts the point's kind and then a clearly larger `sortKey` before that; it is no
/// strict weak order, so sort with `sortTreeEntries`.
bool cmp_MainSupTreeData(const MainSupTreeData* a, const MainSupTreeData* b, bool byKindAndKey);
/// Stable.
void sortTreeEntries(std::span<std::unique_ptr<MainSupTreeData>> entries, bool byKindAndKey);

enum class AboutKind : std::uint8_t { None = 0, ToPlatform = 2, OnModel = 5, MiddleOfV = 6 };

/// One of a group of columns that are braced to each other.
struct MainSupAbout {
    std::int32_t sortIndex = 0;   ///< in the sorted list of candidates that it came from
    std::int32_t treeIndex = -1;  ///< -1 for a main
    AboutKind aboutKind = AboutKind::None;
    float zHigh = 0;
    float zLow = 0;
    float joinTop = 0;  ///< braces stay below this
    FVector2D pos2d;
    std::vector<FVector2D> aboutList;  ///< unit directions of its braces within the group
};

/// A tip that is to be tied to a tri-group column on the model.
struct MergeTriModelSupInfo {
    std::int32_t mergeIndex = 0;  ///< of its main
    FVector3D tipTouchIn;         ///< both zero without a touch
    FVector3D tipTouchOut;
    FVector3D tipHornStart;
    FVector3D tipHornEnd;
    float joinZ = 0;  ///< where its connector meets the column
    float supZ = 0;   ///< of its support point
};

/// Columns so close together that one of them can carry all their tips. It has at least one member.
struct AddSupportMergeScope {
    void updateCent();
    void updateCentSup();

    std::vector<MainSupTreeData*> members;  ///< borrowed; the founder first
    FVector3D centre;
    MainSupTreeData* centreSup = nullptr;  ///< the member that keeps its column
};

// Sort records. Sort them stably, so that a run repeats exactly.

struct AddSupportAddStableSupSort {
    bool operator<(const AddSupportAddStableSupSort& other) const { return key < other.key; }

    FVector2D dir;
    float key = 0;
};

struct AddSupportExtendToGround {
    bool operator<(const AddSupportExtendToGround& other) const { return key < other.key; }

    FVector2D candPos;
    FVector2D candOffset;  ///< from the support point
    float key = 0;         ///< its length
};

/// The largest key comes first.
struct MainSeriesSort {
    bool operator<(const MainSeriesSort& other) const { return key > other.key; }

    std::int32_t index = 0;
    std::int32_t key = 0;
};

struct MergeExtSupsToTriSupsSort {
    bool operator<(const MergeExtSupsToTriSupsSort& other) const { return key < other.key; }

    std::int32_t index = 0;
    float key = 0;
};

struct MainSupSort {
    bool operator<(const MainSupSort& other) const { return key < other.key; }

    std::int32_t index = 0;
    float key = 0;
    float zLow = 0;
    AboutKind kind = AboutKind::None;
    std::int32_t ownerIndex = 0;
    bool fromTree = false;  ///< `index` is that of a tree entry, not of a main
};
