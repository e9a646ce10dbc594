#pragma once

// What the stages that join columns on the platform, on the model and slim ones have in common.

#include <vector>

#include "support/layout/zy_add_support.h"

/// An extended column whose top is no higher than this above the platform is braced to no other.
constexpr float kTallestUnbracedExtended = 7.0f;  // mm

/// The stretch of a vertical column that a ladder may use.
struct ColumnSpan {
    FVector2D pos;
    float top = 0;
    float foot = 0;
};

/// Puts ladders between columns of one kind.
class Bracer {
public:
    enum class Columns { OnPlatform, OnModel, Slim };

    Bracer(ZyAddSupport& engine, Auxes& auxes, Columns columns) : engine_(engine), auxes_(auxes), columns_(columns) {}

    /// False when no rung fits. With `reachA` or `reachB` the first rung ends on that column's top.
    bool ladder(const ColumnSpan& a, const ColumnSpan& b, bool reachA = false, bool reachB = false) const;
    /// If just one of two tri columns is a lone centre, raises its `reachZ` to where a ladder between them meets it.
    void measureReach(MainSupTreeData& a, const ColumnSpan& spanA, MainSupTreeData& b, const ColumnSpan& spanB) const;

private:
    void connect(const ColumnSpan& a, const ColumnSpan& b, bool emit, bool reachA, bool reachB) const;

    ZyAddSupport& engine_;
    Auxes& auxes_;
    Columns columns_;
};

bool withinBraceReach(const FVector2D& a, const FVector2D& b);
/// Whether two unit directions are within about 20 degrees of each other.
bool nearlySameDirection(const FVector2D& a, const FVector2D& b);
bool isBracedToward(const std::vector<FVector2D>& braces, const FVector2D& direction);

/// Calls `build` unless either column has a brace that way already, and notes the new one if it answers true.
template <class Build>
void braceInFreeDirection(const FVector2D& a, std::vector<FVector2D>& bracesOfA, const FVector2D& b,
                          std::vector<FVector2D>& bracesOfB, Build build) {
    const FVector2D direction = (b - a).normalized();
    if (isBracedToward(bracesOfA, direction) || isBracedToward(bracesOfB, -direction) || !build()) return;
    bracesOfA.push_back(direction);
    bracesOfB.push_back(-direction);
}

/// The height of the raft, or else of a pad, plus `base`.
float plateTopAbove(float base);

// Vs: a column ends a little below its top, and two 45-degree connectors carry it onto its neighbours.

/// The height at which a column that is free below `z` forks.
float forkHeightBelow(float z);
/// Appends the connectors and the joint at `fork`. False, with nothing appended, when the model is in the way.
bool addV(const ZyAddSupportParams& context, const FVector3D& fork, const FVector3D& landingA,
          const FVector3D& landingB, Auxes& auxes);

// Columns on the model are braced in groups that overlap in height.

/// Deals out the candidates that are tall enough to need a brace; each joins the first one that it overlaps.
/// Answers positions in `candidates`, a group's opener being the first of them.
std::vector<std::vector<int>> groupByHeight(const std::vector<MainSupSort>& candidates);
MainSupAbout groupMember(const MainSupSort& candidate, int sortIndex, const FVector2D& pos);
std::vector<FVector2D> positionsOf(const std::vector<MainSupAbout>& members);

// With tri groups, all neighbours are braced instead of a spanning tree.

std::vector<FVector2D> positionsOf(const ZyAddSupportParams& context, const std::vector<int>& entries);
/// The pairs among the tree `entries` that are close neighbours within one tri group.
std::vector<PairInt> triGroupSides(const ZyAddSupportParams& context, const std::vector<int>& entries);
/// Ends a lone centre, with a joint, where the ladders reach it. False when none does: it gets no column then.
bool endAtReach(MainSupTreeData& loneCentre, Auxes& auxes);

/// Keeps the braces few by giving each column two partners, and more only for the sake of one that has fewer.
class BracePartners {
public:
    explicit BracePartners(std::size_t columnCount) : partners_(columnCount) {}

    void add(int a, int b);
    /// Adds the pair if it is new and one of the two needs a partner.
    bool admit(int a, int b);

private:
    std::vector<std::vector<int>> partners_;
};
