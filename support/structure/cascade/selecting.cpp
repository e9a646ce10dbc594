// What goes with an element when it is selected: whatever cannot stand without it, and whatever only stood for it.

#include <algorithm>

#include "support/structure/cascade/cas_support.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

/// The first unselected element that `matches`, or null.
template <class Predicate>
Support* firstDue(const std::vector<Support*>& elements, Predicate matches) {
    const auto found =
        std::ranges::find_if(elements, [&](const Support* s) { return !s->isSelected() && matches(*s); });
    return found == elements.end() ? nullptr : *found;
}

/// The unselected element of least `distance`, or null; the first of equals.
template <class Distance>
Support* nearestDue(std::vector<Support*> elements, Distance distance) {
    std::erase_if(elements, [](const Support* s) { return s->isSelected(); });
    return elements.empty() ? nullptr : *std::ranges::min_element(elements, {}, distance);
}

/// A connector that only starts at the column's foot, or only ends at its top, does without it.
bool connectorNeedsColumn(const Support& connector, const Support& column) {
    constexpr double kEndZone = 0.05;  // mm
    const double top = column.topPnt.z;
    const double bottom = column.bottomPnt.z;
    const double middle = (top + bottom) / 2;
    if (const FVector3D& lower = lowerEnd(connector); sameXY(lower, column.topPnt)) {
        return lower.z > bottom + kTolerance && lower.z <= top && lower.z >= std::min(middle, bottom + kEndZone);
    }
    const FVector3D& upper = higherEnd(connector);
    return sameXY(upper, column.topPnt) && upper.z > bottom + kTolerance && upper.z < top + kTolerance &&
           upper.z <= std::max(middle, top - kEndZone);
}

bool slimHangsOn(const Support& slim, const Support& connector, double reach) {
    const auto isClose = [&](const FVector3D& end) {
        FVector3D nearest;
        return VexaMathHelper::pntDistSeg(end, connector.topPnt, connector.bottomPnt, nearest) <= reach;
    };
    return BoundBox(slim.topPnt, slim.bottomPnt).overlap(BoundBox(connector.topPnt, connector.bottomPnt)) &&
           (isClose(slim.topPnt) || isClose(slim.bottomPnt));
}

}  // namespace

void CasSupport::casSelectUpwardHorn(Support* horn, Elements& out) {
    if (!beginStep(Way::Select, UpwardHorn, horn, out)) return;
    Support* const touch = nearestDue(touchesOf(*horn), [&](const Support* s) {
        return VexaMathHelper::manhattanDistance(horn->topPnt, s->midPnt());
    });
    Support* const main = firstDue(near(Main, horn->bottomPnt), topAt(horn->bottomPnt));
    if (main && (isVertMain(*main) ? checkCanRemoveVertMain(main) : checkCanRemoveConnMain(main))) {
        follow(Way::Select, main, out);
    }
    casSelectUpwardTouch(touch, out);
}

void CasSupport::casSelectDownwardHorn(Support* horn, Elements& out) {
    constexpr double kUpright = 0.003;  // mm
    if (!beginStep(Way::Select, DownwardHorn, horn, out)) return;
    for (Support* touch : touchesOf(*horn)) casSelectDownwardTouch(touch, out);

    Support* const main = firstDue(near(Main, horn->bottomPnt), bottomAt(horn->bottomPnt));
    if (!main) return;
    if (!sameXY(main->topPnt, main->bottomPnt, kUpright)) {
        casSelectConnMain(main, out);
    } else if (!checkVertMainBeSupped(main)) {
        casSelectVertMain(main, out);
    }
}

void CasSupport::casSelectVertMain(Support* column, Elements& out) {
    if (!beginStep(Way::Select, Main, column, out)) return;
    bool tookNeighbour = followHornsOfColumn(Way::Select, *column, out);
    tookNeighbour |= selectMainsOnColumn(*column, out);

    const std::size_t before = out.size();
    for (Support* slim : near(Slim, column->topPnt)) {
        if (withinColumn(slim->topPnt, *column) || withinColumn(slim->bottomPnt, *column)) casSelectSlim(slim, out);
    }
    Elements bosses = near(Stable, column->bottomPnt);
    std::erase_if(bosses, [&](const Support* boss) { return !same(boss->topPnt, column->bottomPnt); });
    const auto offAxis = [&](const Support* boss) {
        return VexaMathHelper::sqDist(FVector2D(boss->topPnt), FVector2D(column->bottomPnt));
    };
    casSelectStable(nearestDue(bosses, offAxis), out);
    tookNeighbour |= out.size() > before;

    selectFootOfColumn(*column, /*alone=*/!tookNeighbour, out);
}

bool CasSupport::selectMainsOnColumn(const Support& column, Elements& out) {
    bool cascaded = false;
    for (Support* main : near(Main, column.topPnt)) {
        if (main->isSelected()) continue;
        if (isConnMain(*main) ? connectorNeedsColumn(*main, column) : same(main->bottomPnt, column.topPnt)) {
            follow(Way::Select, main, out);
            cascaded = true;
        } else if (isStubIn(*main, column)) {
            take(Way::Select, main, out);
        }
    }
    return cascaded;
}

void CasSupport::selectFootOfColumn(const Support& column, bool alone, Elements& out) {
    const FVector3D& foot = column.bottomPnt;
    Support* const pad = firstDue(near(Bottom, foot), topAt(foot));
    casSelectBottom(pad, out);

    if (checkGroundMain(&column)) {
        for (Support* piece : near(Raft, foot)) {
            if (piece->hasEndPoints() && hasEndOver(*piece, foot)) take(Way::Select, piece, out);
        }
        return;
    }
    if (pad || !alone) return;

    Support* const joint = firstDue(near(Joint, foot), [&](const Support& s) { return isJointAt(s, foot); });
    if (!take(Way::Select, joint, out)) return;
    for (Support* main : near(Main, foot)) {
        if (isConnMain(*main) && same(main->topPnt, foot)) take(Way::Select, main, out);
    }
}

void CasSupport::casSelectConnMain(Support* connector, Elements& out) {
    constexpr double kSlimReach = 0.1;  // mm
    if (!beginStep(Way::Select, Main, connector, out)) return;
    for (Support* horn : along(UpwardHorn, *connector)) {
        if (hasEndAt(*connector, horn->bottomPnt)) casSelectUpwardHorn(horn, out);
    }

    const Elements mains = along(Main, *connector);
    // First those that start at one of its ends, then those that end there. One whose other end is held by a column
    // stays.
    for (const bool startsHere : {true, false}) {
        for (Support* next : mains) {
            if (next->isSelected() || !isConnMain(*next)) continue;
            if (hasEndAt(*connector, startsHere ? next->topPnt : next->bottomPnt) &&
                !getConnedVertMain2(next, /*atBottom=*/startsHere)) {
                casSelectConnMain(next, out);
            }
        }
    }
    for (Support* column : mains) {
        if (column->isSelected() || !isVertMain(*column)) continue;
        const bool standsOnIt = same(column->bottomPnt, higherEnd(*connector));
        if (standsOnIt ? !checkVertMainBeSupped(column)
                       : same(column->topPnt, lowerEnd(*connector)) && checkCanRemoveVertMain(column)) {
            casSelectVertMain(column, out);
        }
    }

    for (Support* slim : along(Slim, *connector, kSlimReach)) {
        if (slimHangsOn(*slim, *connector, kSlimReach)) casSelectSlim(slim, out);
    }
}

void CasSupport::casSelectStable(Support* boss, Elements& out) {
    if (!beginStep(Way::Select, Stable, boss, out)) return;
    for (Support* main : near(Main, boss->topPnt)) {
        if (same(main->bottomPnt, boss->topPnt)) casSelectVertMain(main, out);
    }
    casSelectBottom(firstDue(near(Bottom, boss->bottomPnt), topAt(boss->bottomPnt)), out);
}

void CasSupport::casSelectBottom(Support* pad, Elements& out) {
    if (!beginStep(Way::Select, Bottom, pad, out)) return;
    casSelectVertMain(firstDue(near(Main, pad->topPnt), bottomAt(pad->topPnt)), out);
    casSelectStable(firstDue(near(Stable, pad->topPnt), bottomAt(pad->topPnt)), out);
}

void CasSupport::casSelectUpwardTouch(Support* touch, Elements& out) {
    followTouch(Way::Select, UpwardTouch, touch, out);
}

void CasSupport::casSelectDownwardTouch(Support* touch, Elements& out) {
    followTouch(Way::Select, DownwardTouch, touch, out);
}

void CasSupport::casSelectJoint(Support* joint, Elements& out) { followJoint(Way::Select, joint, out); }

void CasSupport::casSelectSlim(Support* slim, Elements& out) { followSlim(Way::Select, slim, out); }
