#pragma once

#include <limits>
#include <unordered_set>
#include <vector>

#include "support/structure/cascade/branch_records.h"
#include "support/structure/touching.h"

class SupportGroupBase;
class Supports;

/// Knows how the elements of one group hang together: what goes with a picked element, what branches off what, and
/// what stands where. It has no lock; nobody may edit the group meanwhile. Its lists only borrow their elements.
class CasSupport {
public:
    using Elements = std::vector<Support*>;
    static constexpr unsigned kNoIdx = std::numeric_limits<unsigned>::max();

    explicit CasSupport(SupportGroupBase* owner) : group(owner) {}

    // Cascades. They change statuses only, and append each element that they change to `out`.
    // Deselecting is not the exact reverse of selecting.

    void casSelectSupport(Support* pick, Elements& out) { casSelectSupports({pick}, out); }
    void casSelectSupports(const Elements& picks, Elements& out);
    void casDeselectSupport(Support* pick, Elements& out) { casDeselectSupports({pick}, out); }
    void casDeselectSupports(const Elements& picks, Elements& out);

    // Their steps. Each passes over an element of another type or one that is done, and follows its neighbours only
    // once `genClassifySups` has run.

    void casSelectUpwardHorn(Support* horn, Elements& out);
    void casSelectDownwardHorn(Support* horn, Elements& out);
    void casSelectVertMain(Support* column, Elements& out);
    void casSelectConnMain(Support* connector, Elements& out);
    void casSelectStable(Support* boss, Elements& out);
    void casSelectBottom(Support* pad, Elements& out);
    void casSelectUpwardTouch(Support* touch, Elements& out);
    void casSelectDownwardTouch(Support* touch, Elements& out);
    void casSelectJoint(Support* joint, Elements& out);
    void casSelectSlim(Support* slim, Elements& out);

    void casDeselectUpwardHorn(Support* horn, Elements& out);
    void casDeselectDownwardHorn(Support* horn, Elements& out);
    void casDeselectVertMain(Support* column, Elements& out);
    void casDeselectConnMain(Support* connector, Elements& out);
    void casDeselectStable(Support* boss, Elements& out);
    void casDeselectBottom(Support* pad, Elements& out);
    void casDeselectUpwardTouch(Support* touch, Elements& out);
    void casDeselectDownwardTouch(Support* touch, Elements& out);
    void casDeselectJoint(Support* joint, Elements& out);
    void casDeselectSlim(Support* slim, Elements& out);

    void genClassifySups();
    /// These two replace their lists, and leave out previews.
    void collectAllHornsAndTouchs(Elements& horns, Elements& touches) const;
    void collectAllSlimsAndJoints(Elements& slims, Elements& joints) const;
    /// Selects the joints that join nothing unselected any more.
    void collectLeftJoints(Elements& out) const;
    /// Deselects the joints that join two unselected ends again.
    void collectLeftJoints2(Elements& out) const;

    // Branch lists. The caller gives group 0; the collections append the further groups, out of the given elements.

    static void casCollectUpwardHorns(BranchList<CasUpwardHornInfo>& groups, const Elements& horns,
                                      const Elements& touches, bool withTouch);
    static void casCollectSlims(BranchList<CasSlimInfo>& groups, const Elements& slims, const Elements& joints,
                                bool withJoints);
    static void casCollectConnMainRels(BranchList<CasConnMainInfo>& groups, const Elements& connMains,
                                       const Elements& horns, const Elements& touches, const Elements& slims,
                                       const Elements& joints, bool withEnds);
    /// Sets the lists for the above; `connMains` are the connectors that end in an upward horn.
    void collectConnMainRels(Elements& connMains, Elements& horns, Elements& touches, Elements& slims,
                             Elements& joints) const;

    /// Build the branches again in `cluster`, on their parents' recorded points, and record the new elements.
    /// The old ones are the caller's to erase.
    void updateCasUpwardHorns(Supports* cluster);
    void updateCasSlims(Supports* cluster);
    void updateCasConnMains(Supports* cluster);

    /// Set `out` to what the rebuilds above replace.
    void collectCasUpwardHorns(Elements& out) const;
    void collectCasSlims(Elements& out) const;
    void collectCasConnMains(Elements& out) const;

    /// Drop the records of these branches and of all that hangs from them; seeds stay.
    void removeUpwardHornsInSels(const Elements& elements);
    void removeSlimsInSels(const Elements& elements);
    void removeConnMainsInSels(const Elements& elements);
    void removeUpwardHornsInMids() { removeUpwardHornsInSels(midHorns); }

    /// The position among the seeds, or `kNoIdx`. A point must be exactly a seed's `topPnt`, or either end of a slim.
    unsigned getUpwardHornIdxInCas0(const Support* horn) const;
    unsigned getUpwardHornIdxInCas0(const FVector3D& pnt) const;
    unsigned getSlimIdxInCas0(const Support* slim) const;
    unsigned getSlimIdxInCas0(const FVector3D& pnt) const;
    unsigned getConnMainIdxInCas0(const Support* element) const;
    unsigned getConnMainIdxInCas0(const FVector3D& pnt) const;

    // What hangs on one element

    /// Sets `out` to the horns between the connector's ends, and appends them to `midHorns`.
    void collectConnMidHorns(const Support* connector, std::vector<ConnMidHornInfo>& out);
    /// Sets `byTop` to the mains that have their `topPnt` on `column` or stand on it, appends to `byBottom` the
    /// connectors that have their `bottomPnt` on it, and fills the fields from `midHorns` to `connMainSeeds`.
    void getConnedVertMainSups(const Support* column, Elements& byBottom, Elements& byTop);
    /// Sets `bottomConnBars` to the bars and pads at a foot, and `bottomConnEnds` to the bars' other ends.
    void colBottomConnInfos(const FVector2D& foot);
    /// Whether the raft is, or is going to be, bottom-connected; then `bottomConnWidth` and `bottomConnHeight` are set.
    bool checkBottomConnRaft();

    // Queries

    static bool checkVertMainSup(const Support* element);
    static bool checkPntOnVertMain(const FVector3D& pnt, const Support* column);
    bool checkPntOnVertMain(const FVector3D& pnt) const;
    /// Whether `column` does not end in a joint of the group, or of `elements`.
    bool checkGroundMain(const Support* column) const;
    static bool checkGroundMain(const Support* column, const Elements& elements);
    /// Whether something unselected carries the column's foot.
    bool checkVertMainBeSupped(const Support* column) const;
    bool checkConnSupConnHorn(const Support* connector) const;
    static bool checkOneDownwardHorn(const Elements& elements);
    /// Whether nothing unselected rests on its top. Like the next, false before `genClassifySups`.
    bool checkCanRemoveVertMain(const Support* column) const;
    bool checkCanRemoveConnMain(const Support* connector) const;
    /// Whether a connector that comes back finds something at its far end `pnt`, which is its upper one if `up`.
    bool checkCanAddConnSup(const FVector3D& pnt, bool up) const;
    /// The first column through one end of `connector`, or null. For the second form a column's ends do not count.
    Support* getConnedVertMain(const Support* connector, bool atBottom) const;
    Support* getConnedVertMain2(const Support* connector, bool atBottom) const;

    enum VertMainSupType : int { OnPlatform = 0, OnModel = 1, OnJoint = 2 };
    VertMainSupType getVertMainSupType(const Support* column) const;
    /// The nearest column that stands on the platform and not at `pnt` itself, or null.
    Support* getNearestGroundMain(const FVector2D& pnt, bool /*unused*/) const;

    SupportGroupBase* const group;
    static constexpr float pntTolerance = touching::kTolerance;

    // Of the last cascade.
    std::vector<Elements> classifySups;  ///< by type
    std::vector<CasUpwardHornInfo> upwardHornSeeds;
    std::vector<CasSlimInfo> slimSeeds;

    BranchList<CasUpwardHornInfo> upwardHornGroups;
    BranchList<CasSlimInfo> slimGroups;  ///< every cascade replaces it
    BranchList<CasConnMainInfo> connMainGroups;

    Elements midHorns;
    std::unordered_set<Support*> connedVertMains;  ///< columns with feet of their own, at the far end of a connector
    // One entry for each of the other mains on the column.
    std::vector<FVector3D> connFarEnds;
    std::vector<float> connFarRadii;
    std::vector<float> connAttachHeights;
    std::vector<std::vector<ConnMidHornInfo>> connMainMidHorns;
    std::vector<CasConnMainInfo> connMainSeeds;  ///< those of them that end in an upward horn

    Elements bottomConnBars;
    std::vector<FVector2D> bottomConnEnds;
    float bottomConnWidth = 0;
    float bottomConnHeight = 0;

private:
    enum class Way { Select, Deselect };
    using Step = void (CasSupport::*)(Support*, Elements&);

    void cascade(Way way, const Elements& picks, Elements& out);
    /// Null for a type without a rule.
    static Step stepFor(Way way, const Support& element);
    void follow(Way way, Support* element, Elements& out);
    /// Changes the status of an element that is due, and lists it.
    static bool take(Way way, Support* element, Elements& out);
    /// How every step starts; answers whether to go on to the neighbours.
    bool beginStep(Way way, SupportType type, Support* element, Elements& out);

    // Candidates for the rules: the elements of `type` with an end in some part of the plane, in list order.
    Elements over(SupportType type, const BoundBox2D& region) const;
    Elements near(SupportType type, const FVector3D& pnt, double reach = touching::kTolerance) const;
    Elements along(SupportType type, const Support& element, double reach = touching::kTolerance) const;

    // Rules that hold both ways.
    Elements touchesOf(const Support& horn) const;
    /// Answers whether a downward horn went along.
    bool followHornsOfColumn(Way way, const Support& column, Elements& out);
    void followTouch(Way way, SupportType touchType, Support* touch, Elements& out);
    void followJoint(Way way, Support* joint, Elements& out);
    void followSlim(Way way, Support* slim, Elements& out);

    /// Answers whether the cascade went on through one of them.
    bool selectMainsOnColumn(const Support& column, Elements& out);
    void selectFootOfColumn(const Support& column, bool alone, Elements& out);

    float widestTouchRadius = 0;  // as of `genClassifySups`
};

/// Whether one of `elements` has its `bottomPnt` at `pnt`.
bool checkConnSupPnt1(const FVector3D& pnt, const std::vector<Support*>& elements);
