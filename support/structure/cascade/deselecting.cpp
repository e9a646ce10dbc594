// What comes back with an element when it is deselected.

#include <algorithm>

#include "support/structure/cascade/cas_support.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

/// The first selected element that `matches`, or null.
template <class Predicate>
Support* firstSelected(const std::vector<Support*>& elements, Predicate matches) {
    const auto found = std::ranges::find_if(elements, [&](const Support* s) { return s->isSelected() && matches(*s); });
    return found == elements.end() ? nullptr : *found;
}

}  // namespace

void CasSupport::casDeselectUpwardHorn(Support* horn, Elements& out) {
    if (!beginStep(Way::Deselect, UpwardHorn, horn, out)) return;
    for (Support* touch : touchesOf(*horn)) casDeselectUpwardTouch(touch, out);
    for (Support* main : near(Main, horn->bottomPnt)) {
        if (!main->isSelected()) continue;
        if (same(main->topPnt, horn->bottomPnt)) return follow(Way::Deselect, main, out);
        if (isVertMain(*main) && alongColumn(horn->bottomPnt, *main)) casDeselectVertMain(main, out);
    }
}

void CasSupport::casDeselectDownwardHorn(Support* horn, Elements& out) {
    if (!beginStep(Way::Deselect, DownwardHorn, horn, out)) return;
    for (Support* touch : touchesOf(*horn)) casDeselectDownwardTouch(touch, out);
    if (Support* main = firstSelected(near(Main, horn->bottomPnt), bottomAt(horn->bottomPnt))) {
        follow(Way::Deselect, main, out);
    }
}

void CasSupport::casDeselectVertMain(Support* column, Elements& out) {
    if (!beginStep(Way::Deselect, Main, column, out)) return;
    followHornsOfColumn(Way::Deselect, *column, out);

    for (Support* connector : near(Main, column->topPnt)) {
        if (!connector->isSelected() || !isConnMain(*connector)) continue;
        const bool byTop = alongColumn(connector->topPnt, *column);
        if (!byTop && !alongColumn(connector->bottomPnt, *column)) continue;
        const FVector3D& here = byTop ? connector->topPnt : connector->bottomPnt;
        const FVector3D& farEnd = byTop ? connector->bottomPnt : connector->topPnt;
        if (checkCanAddConnSup(farEnd, /*up=*/farEnd.z > here.z)) casDeselectConnMain(connector, out);
    }

    const FVector3D& foot = column->bottomPnt;
    casDeselectStable(firstSelected(near(Stable, foot), topAt(foot)), out);
    for (Support* pad : near(Bottom, foot)) {
        if (same(pad->topPnt, foot)) casDeselectBottom(pad, out);
    }
    for (Support* piece : near(Raft, foot)) {
        if (hasEndOver(*piece, foot)) take(Way::Deselect, piece, out);
    }
}

void CasSupport::casDeselectConnMain(Support* connector, Elements& out) {
    if (!beginStep(Way::Deselect, Main, connector, out)) return;
    for (Support* horn : near(UpwardHorn, connector->topPnt)) {
        if (same(horn->bottomPnt, connector->topPnt)) casDeselectUpwardHorn(horn, out);
    }
    for (Support* column : near(Main, connector->bottomPnt)) {
        if (isVertMain(*column) && same(column->topPnt, connector->bottomPnt)) casDeselectVertMain(column, out);
    }
    for (Support* next : along(Main, *connector)) {
        if (isConnMain(*next) &&
            (same(next->topPnt, connector->bottomPnt) || same(next->bottomPnt, connector->topPnt))) {
            casDeselectConnMain(next, out);
        }
    }
}

void CasSupport::casDeselectStable(Support* boss, Elements& out) {
    if (!beginStep(Way::Deselect, Stable, boss, out)) return;
    casDeselectVertMain(firstSelected(near(Main, boss->topPnt), bottomAt(boss->topPnt)), out);
    casDeselectBottom(firstSelected(near(Bottom, boss->bottomPnt), topAt(boss->bottomPnt)), out);
}

void CasSupport::casDeselectBottom(Support* pad, Elements& out) {
    if (!beginStep(Way::Deselect, Bottom, pad, out)) return;
    for (Support* main : near(Main, pad->topPnt)) {
        if (same(main->bottomPnt, pad->topPnt)) casDeselectVertMain(main, out);
    }
    for (Support* boss : near(Stable, pad->topPnt)) {
        if (same(boss->bottomPnt, pad->topPnt)) casDeselectStable(boss, out);
    }
}

void CasSupport::casDeselectUpwardTouch(Support* touch, Elements& out) {
    followTouch(Way::Deselect, UpwardTouch, touch, out);
}

void CasSupport::casDeselectDownwardTouch(Support* touch, Elements& out) {
    followTouch(Way::Deselect, DownwardTouch, touch, out);
}

void CasSupport::casDeselectJoint(Support* joint, Elements& out) { followJoint(Way::Deselect, joint, out); }

void CasSupport::casDeselectSlim(Support* slim, Elements& out) { followSlim(Way::Deselect, slim, out); }
