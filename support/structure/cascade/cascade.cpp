// The frame of a cascade, and the rules that hold for selecting and deselecting alike.

#include <algorithm>

#include "support/structure/cascade/cas_support.h"
#include "support/structure/support_group_base.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

void collectTwoTypes(const SupportGroupBase& group, SupportType firstType, std::vector<Support*>& first,
                     SupportType secondType, std::vector<Support*>& second) {
    first.clear();
    second.clear();
    for (Support* element : group.getAllSupportNoRealTime()) {
        if (element->type == firstType) first.push_back(element);
        if (element->type == secondType) second.push_back(element);
    }
}

}  // namespace

void CasSupport::casSelectSupports(const Elements& picks, Elements& out) { cascade(Way::Select, picks, out); }

void CasSupport::casDeselectSupports(const Elements& picks, Elements& out) { cascade(Way::Deselect, picks, out); }

void CasSupport::cascade(Way way, const Elements& picks, Elements& out) {
    genClassifySups();
    upwardHornSeeds.clear();
    slimSeeds.clear();
    Elements horns, touches, slims, joints;
    collectAllHornsAndTouchs(horns, touches);
    collectAllSlimsAndJoints(slims, joints);

    for (Support* pick : picks) {
        if (pick) follow(way, pick, out);
    }
    if (way == Way::Select) {
        collectLeftJoints(out);
    } else {
        collectLeftJoints2(out);
    }

    BranchList<CasUpwardHornInfo> hornGroups{upwardHornSeeds};
    casCollectUpwardHorns(hornGroups, horns, touches, /*withTouch=*/true);
    forEachBranch(hornGroups, [&](const CasUpwardHornInfo& branch) {
        for (Support* part : {branch.horn, branch.touch}) take(way, part, out);
    });

    slimGroups = {slimSeeds};
    casCollectSlims(slimGroups, slims, joints, /*withJoints=*/true);
    forEachBranch(slimGroups, [&](const CasSlimInfo& branch) {
        for (Support* part : {branch.slim, branch.farJoint, branch.attachJoint}) take(way, part, out);
    });
}

CasSupport::Step CasSupport::stepFor(Way way, const Support& element) {
    const auto either = [way](Step select, Step deselect) { return way == Way::Select ? select : deselect; };
    using C = CasSupport;
    switch (element.type) {
        case UpwardHorn:
            return either(&C::casSelectUpwardHorn, &C::casDeselectUpwardHorn);
        case DownwardHorn:
            return either(&C::casSelectDownwardHorn, &C::casDeselectDownwardHorn);
        case Main:
            if (isVertMain(element)) return either(&C::casSelectVertMain, &C::casDeselectVertMain);
            return either(&C::casSelectConnMain, &C::casDeselectConnMain);
        case Stable:
            return either(&C::casSelectStable, &C::casDeselectStable);
        case Bottom:
            return either(&C::casSelectBottom, &C::casDeselectBottom);
        case UpwardTouch:
            return either(&C::casSelectUpwardTouch, &C::casDeselectUpwardTouch);
        case DownwardTouch:
            return either(&C::casSelectDownwardTouch, &C::casDeselectDownwardTouch);
        case Joint:
            return either(&C::casSelectJoint, &C::casDeselectJoint);
        case Slim:
            return either(&C::casSelectSlim, &C::casDeselectSlim);
        default:
            return nullptr;
    }
}

void CasSupport::follow(Way way, Support* element, Elements& out) {
    if (element->type == Raft) take(way, element, out);
    if (const Step step = stepFor(way, *element)) (this->*step)(element, out);
}

bool CasSupport::take(Way way, Support* element, Elements& out) {
    if (!element || element->isRemoved() || element->isSelected() == (way == Way::Select)) return false;
    out.push_back(element);
    element->status = way == Way::Select ? SupportStatus::Selected : SupportStatus::Normal;
    return true;
}

bool CasSupport::beginStep(Way way, SupportType type, Support* element, Elements& out) {
    if (!element || element->type != type || !take(way, element, out)) return false;
    if (type == UpwardHorn) upwardHornSeeds.emplace_back(element);
    if (type == Slim) slimSeeds.emplace_back(element);
    return !classifySups.empty();
}

CasSupport::Elements CasSupport::near(SupportType type, const FVector3D& pnt, double reach) const {
    return over(type, BoundBox2D(pnt).offsetCpy(reach));
}

CasSupport::Elements CasSupport::over(SupportType type, const BoundBox2D& region) const {
    Elements elements = group->elementsOver(region);
    std::erase_if(elements, [type](const Support* element) { return element->type != type; });
    return elements;
}

CasSupport::Elements CasSupport::along(SupportType type, const Support& element, double reach) const {
    return over(type, BoundBox2D(element.topPnt, element.bottomPnt).offsetCpy(reach));
}

void CasSupport::genClassifySups() {
    classifySups.assign(kSupportTypeCount, {});
    widestTouchRadius = 0;
    for (Support* element : group->getAllSupport(/*withAll=*/false)) {
        if (const auto index = static_cast<std::size_t>(element->type); index < kSupportTypeCount) {
            classifySups[index].push_back(element);
        }
        if (element->type == UpwardTouch || element->type == DownwardTouch) {
            widestTouchRadius = std::max(widestTouchRadius, element->topRadius);
        }
    }
}

void CasSupport::collectAllHornsAndTouchs(Elements& horns, Elements& touches) const {
    collectTwoTypes(*group, UpwardHorn, horns, UpwardTouch, touches);
}

void CasSupport::collectAllSlimsAndJoints(Elements& slims, Elements& joints) const {
    collectTwoTypes(*group, Slim, slims, Joint, joints);
}

void CasSupport::collectLeftJoints(Elements& out) const {
    for (Support* joint : group->getAllSupport(Joint)) {
        const FVector3D centre = joint->midPnt();
        const auto needsJoint = [&](const Support* s) {
            return s->type != Joint && !s->isSelected() && hasEndAt(*s, centre);
        };
        if (!joint->isSelected() && std::ranges::none_of(group->elementsNear(centre, kTolerance), needsJoint)) {
            take(Way::Select, joint, out);
        }
    }
}

void CasSupport::collectLeftJoints2(Elements& out) const {
    for (Support* joint : group->getAllSupport(Joint)) {
        if (!joint->isSelected()) continue;
        const FVector3D centre = joint->midPnt();
        bool carries = false;
        bool isCarried = false;
        for (const Support* s : group->elementsNear(centre, kTolerance)) {
            if (s->type == Joint || s->isSelected()) continue;
            const bool bottomHere = same(s->bottomPnt, centre);
            carries |= bottomHere;
            isCarried |= same(s->topPnt, centre) || (s->type == DownwardHorn && bottomHere);
        }
        if (carries && isCarried) take(Way::Deselect, joint, out);
    }
}

CasSupport::Elements CasSupport::touchesOf(const Support& horn) const {
    Elements touches = near(horn.type == UpwardHorn ? UpwardTouch : DownwardTouch, horn.topPnt, widestTouchRadius);
    std::erase_if(touches, [&](const Support* touch) { return !same(horn.topPnt, touch->midPnt(), touch->topRadius); });
    return touches;
}

bool CasSupport::followHornsOfColumn(Way way, const Support& column, Elements& out) {
    const auto passes = [&](const FVector3D& p, double reach) {
        return sameXY(p, column.topPnt, reach) && p.z > column.bottomPnt.z && p.z < column.topPnt.z;
    };
    for (Support* horn : near(UpwardHorn, column.topPnt, std::max<double>(column.topRadius, kTolerance))) {
        if (same(horn->bottomPnt, column.topPnt) || passes(horn->bottomPnt, kTolerance) ||
            passes(horn->topPnt, column.topRadius)) {
            follow(way, horn, out);
        }
    }
    const std::size_t before = out.size();
    for (Support* horn : near(DownwardHorn, column.bottomPnt)) {
        if (same(horn->bottomPnt, column.bottomPnt)) follow(way, horn, out);
    }
    return out.size() > before;
}

void CasSupport::followTouch(Way way, SupportType touchType, Support* touch, Elements& out) {
    if (!beginStep(way, touchType, touch, out)) return;
    for (Support* horn :
         near(touchType == UpwardTouch ? UpwardHorn : DownwardHorn, touch->midPnt(), touch->topRadius)) {
        if (same(horn->topPnt, touch->midPnt(), touch->topRadius)) follow(way, horn, out);
    }
}

void CasSupport::followJoint(Way way, Support* joint, Elements& out) {
    if (!beginStep(way, Joint, joint, out)) return;
    const FVector3D centre = joint->midPnt();
    for (const SupportType type : {UpwardHorn, DownwardHorn}) {
        for (Support* horn : near(type, centre, joint->topRadius)) {
            if (same(horn->bottomPnt, centre, joint->topRadius)) follow(way, horn, out);
        }
    }
    for (const SupportType type : {Main, Slim}) {
        for (Support* bar : near(type, centre)) {
            if (hasEndAt(*bar, centre)) follow(way, bar, out);
        }
    }
}

void CasSupport::followSlim(Way way, Support* slim, Elements& out) {
    if (!beginStep(way, Slim, slim, out)) return;
    for (Support* joint : along(Joint, *slim)) {
        if (hasEndAt(*slim, joint->midPnt())) follow(way, joint, out);
    }
}
