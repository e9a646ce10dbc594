// Finds what branches off a set of elements, generation by generation. `collectMark` keeps anything from being
// recorded twice.

#include "support/structure/cascade/cas_support.h"
#include "support/structure/end_point_grid.h"
#include "support/structure/support_group_base.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

using Elements = CasSupport::Elements;

bool liesOn(const FVector3D& pnt, const Support& parent) {
    if (!BoundBox(parent.topPnt, parent.bottomPnt).contain(pnt)) return false;
    FVector3D nearest;
    VexaMathHelper::nearestPntOnSeg(pnt, parent.topPnt, parent.bottomPnt, nearest);
    return same(pnt, nearest);
}

/// The elements of one kind that a collection may record. Their marks are cleared when it ends.
class Candidates {
public:
    explicit Candidates(const Elements& all) : elements(all), grid(all) {}
    ~Candidates() {
        for (Support* element : elements) element->collectMark = false;
    }
    Candidates(const Candidates&) = delete;
    Candidates& operator=(const Candidates&) = delete;

    Elements unmarkedAlong(const Support& parent) const {
        Elements found = grid.over(BoundBox2D(parent.topPnt, parent.bottomPnt));
        std::erase_if(found, [](const Support* element) { return element->collectMark; });
        return found;
    }

    /// Marks and answers the first unmarked touch or joint round `centre`, or null.
    Support* claimBallAt(const FVector3D& centre) const {
        for (Support* ball : grid.near(centre, kTolerance)) {
            if (ball->collectMark || !same(ball->midPnt(), centre)) continue;
            ball->collectMark = true;
            return ball;
        }
        return nullptr;
    }

private:
    const Elements& elements;
    EndPointGrid grid;
};

/// The records of the branches of one parent.
template <class Record>
struct Offspring {
    const Support& parent;
    int parentIdx;
    std::vector<Record>& records;

    Record& add(Support* branch, const FVector3D& branchPnt) const {
        branch->collectMark = true;
        Record& record = records.emplace_back(branch);
        const double length = VexaMathHelper::manhattanDistance(parent.topPnt, parent.bottomPnt);
        const double fromTop = VexaMathHelper::manhattanDistance(parent.topPnt, branchPnt);
        record.ratio = length > 0 ? static_cast<float>(fromTop / length) : 0;
        record.parentIdx = parentIdx;
        return record;
    }

    /// A horn that starts at `sharedEnd` is the parent's neighbour, not its branch.
    void addHorns(const Candidates& horns, const FVector3D& sharedEnd, const Candidates* touches,
                  Support* Record::*touchField) const {
        for (Support* horn : horns.unmarkedAlong(parent)) {
            if (same(horn->bottomPnt, sharedEnd) || !liesOn(horn->bottomPnt, parent)) continue;
            Record& record = add(horn, horn->bottomPnt);
            if (touches) record.*touchField = touches->claimBallAt(horn->topPnt);
        }
    }

    void addSlims(const Candidates& slims, const Candidates& joints, bool withFarJoint,
                  Support* Record::*farField) const {
        for (Support* slim : slims.unmarkedAlong(parent)) {
            const bool byTop = liesOn(slim->topPnt, parent);
            if (!byTop && !liesOn(slim->bottomPnt, parent)) continue;
            const FVector3D& branchPnt = byTop ? slim->topPnt : slim->bottomPnt;
            Record& record = add(slim, branchPnt);
            record.bottomAttached = !byTop;
            record.attachJoint = joints.claimBallAt(branchPnt);
            if (withFarJoint) record.*farField = joints.claimBallAt(byTop ? slim->bottomPnt : slim->topPnt);
        }
    }
};

/// Cuts `groups` back to its seeds; false without any.
template <class Record>
bool keepSeeds(BranchList<Record>& groups) {
    if (groups.size() > 1) groups.resize(1);
    return !groups.empty() && !groups.front().empty();
}

/// `findBranches(offspring, parentIsSeed)` records the branches of one parent.
template <class Record, class FindBranches>
void growFromSeeds(BranchList<Record>& groups, FindBranches findBranches) {
    for (Record& seed : groups.front()) elementOf(seed)->collectMark = true;
    for (std::size_t generation = 0; generation < groups.size(); ++generation) {
        std::vector<Record> next;
        int index = 0;
        for (Record& parent : groups[generation]) {
            findBranches(Offspring<Record>{*elementOf(parent), index++, next}, generation == 0);
        }
        if (!next.empty()) groups.push_back(std::move(next));
    }
    for (Record& seed : groups.front()) elementOf(seed)->collectMark = false;
}

}  // namespace

void CasSupport::casCollectUpwardHorns(BranchList<CasUpwardHornInfo>& groups, const Elements& horns,
                                       const Elements& touches, bool withTouch) {
    if (!keepSeeds(groups)) return;
    const Candidates hornPool(horns), touchPool(touches);
    growFromSeeds(groups, [&](const Offspring<CasUpwardHornInfo>& offspring, bool) {
        offspring.addHorns(hornPool, offspring.parent.bottomPnt, withTouch ? &touchPool : nullptr,
                           &CasUpwardHornInfo::touch);
    });
}

void CasSupport::casCollectSlims(BranchList<CasSlimInfo>& groups, const Elements& slims, const Elements& joints,
                                 bool withJoints) {
    if (!keepSeeds(groups)) return;
    const Candidates slimPool(slims), jointPool(joints);
    growFromSeeds(groups, [&](const Offspring<CasSlimInfo>& offspring, bool) {
        offspring.addSlims(slimPool, jointPool, withJoints, &CasSlimInfo::farJoint);
    });
}

void CasSupport::casCollectConnMainRels(BranchList<CasConnMainInfo>& groups, const Elements& connMains,
                                        const Elements& horns, const Elements& touches, const Elements& slims,
                                        const Elements& joints, bool withEnds) {
    if (!keepSeeds(groups)) return;
    const Candidates mainPool(connMains), hornPool(horns), touchPool(touches), slimPool(slims), jointPool(joints);
    growFromSeeds(groups, [&](const Offspring<CasConnMainInfo>& offspring, bool parentIsSeed) {
        const Support& parent = offspring.parent;
        const bool onConnector = parent.type == Main;
        if (onConnector) {
            for (Support* main : mainPool.unmarkedAlong(parent)) {
                if (liesOn(main->bottomPnt, parent)) offspring.add(main, main->bottomPnt);
            }
        }
        // The horns on a seed connector are its mid horns, which have records of their own.
        if (parent.type == UpwardHorn || (onConnector && !parentIsSeed)) {
            offspring.addHorns(hornPool, onConnector ? parent.topPnt : parent.bottomPnt,
                               withEnds ? &touchPool : nullptr, &CasConnMainInfo::farElement);
        }
        if (onConnector || parent.type == Slim) {
            offspring.addSlims(slimPool, jointPool, withEnds, &CasConnMainInfo::farElement);
        }
    });
}

void CasSupport::collectConnMainRels(Elements& connMains, Elements& horns, Elements& touches, Elements& slims,
                                     Elements& joints) const {
    horns = group->getAllSupport(UpwardHorn);
    touches = group->getAllSupport(UpwardTouch);
    slims = group->getAllSupport(Slim);
    joints = group->getAllSupport(Joint);
    connMains = group->getAllSupport(Main);
    std::erase_if(connMains, [&](const Support* main) { return !isConnMain(*main) || !checkConnSupConnHorn(main); });
}
