#pragma once

// Records of elements that branch off others, from which an editor rebuilds them after their parent has moved.

#include <vector>

#include "support/structure/support.h"

/// Group 0 holds the seeds, and group k + 1 what branches off the elements of group k.
template <class Record>
using BranchList = std::vector<std::vector<Record>>;

/// An element's geometry as it was recorded, and its place on its parent. A new record is a seed.
struct CasBranchInfo {
    explicit CasBranchInfo(const Support& source)
        : topRadius(source.topRadius),
          bottomRadius(source.bottomRadius),
          topPnt(source.topPnt),
          bottomPnt(source.bottomPnt) {}

    float topRadius;
    float bottomRadius;
    FVector3D topPnt;
    FVector3D bottomPnt;
    float ratio = 1.0f;  ///< 0 at the parent's `topPnt`, 1 at its `bottomPnt`
    int parentIdx = -1;  ///< in the group before
};

struct CasUpwardHornInfo : CasBranchInfo {
    explicit CasUpwardHornInfo(Support* source) : CasBranchInfo(*source), horn(source) {}

    Support* horn;
    Support* touch = nullptr;
};

struct CasSlimInfo : CasBranchInfo {
    explicit CasSlimInfo(Support* source) : CasBranchInfo(*source), slim(source) {}

    Support* slim;
    bool bottomAttached = false;  ///< otherwise `topPnt` is the end on the parent
    Support* farJoint = nullptr;
    Support* attachJoint = nullptr;
};

/// A connector, or a connector, horn or slim that hangs from one.
struct CasConnMainInfo : CasBranchInfo {
    explicit CasConnMainInfo(Support* source) : CasBranchInfo(*source), element(source), type(source->type) {}

    Support* element;
    SupportType type;
    bool bottomAttached = false;    ///< of a slim
    Support* farElement = nullptr;  ///< a horn's touch, or the joint at a slim's free end
    Support* attachJoint = nullptr;
};

/// An upward horn that stands on a connector, between its ends.
struct ConnMidHornInfo {
    FVector3D topPnt;
    float ratio = 0;  ///< 0 at the connector's `topPnt`, 1 at its `bottomPnt`
    float topRadius = 0;
    float bottomRadius = 0;
    float tipDepth = 0;
};

inline Support*& elementOf(CasUpwardHornInfo& record) { return record.horn; }
inline Support*& elementOf(CasSlimInfo& record) { return record.slim; }
inline Support*& elementOf(CasConnMainInfo& record) { return record.element; }

/// Visits all records but the seeds, parents first.
template <class Record, class Visit>
void forEachBranch(const BranchList<Record>& groups, Visit visit) {
    for (std::size_t generation = 1; generation < groups.size(); ++generation) {
        for (const Record& record : groups[generation]) visit(record);
    }
}
