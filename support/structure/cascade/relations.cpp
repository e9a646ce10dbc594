// Questions about what stands on, hangs from and ends in an element.

#include <algorithm>
#include <cmath>

#include "support/structure/cascade/cas_support.h"
#include "support/structure/raft/support_raft.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

/// The first live element near `pnt` that `matches`, or null.
template <class Predicate>
Support* firstAt(const SupportGroupBase& group, const FVector3D& pnt, Predicate matches) {
    for (Support* element : group.elementsNear(pnt, kTolerance)) {
        if (matches(*element)) return element;
    }
    return nullptr;
}

bool isHornFrom(const Support& s, SupportType type, const FVector3D& foot) {
    return s.type == type && same(s.bottomPnt, foot);
}

double planeOffset(const FVector3D& a, const FVector3D& b) {
    return VexaMathHelper::manhattanDistance(FVector2D(a), FVector2D(b));
}

}  // namespace

bool checkConnSupPnt1(const FVector3D& pnt, const std::vector<Support*>& elements) {
    return std::ranges::any_of(elements, [&](const Support* s) { return same(s->bottomPnt, pnt); });
}

bool CasSupport::checkVertMainSup(const Support* element) { return isVertMain(*element); }

bool CasSupport::checkPntOnVertMain(const FVector3D& pnt, const Support* column) {
    return sameXY(pnt, column->topPnt) && pnt.z >= column->bottomPnt.z && pnt.z <= column->topPnt.z;
}

bool CasSupport::checkPntOnVertMain(const FVector3D& pnt) const {
    return firstAt(*group, pnt, [&](const Support& s) { return isVertMain(s) && checkPntOnVertMain(pnt, &s); });
}

bool CasSupport::checkGroundMain(const Support* column) const {
    return checkGroundMain(column, group->elementsNear(column->bottomPnt, kTolerance));
}

bool CasSupport::checkGroundMain(const Support* column, const Elements& elements) {
    return std::ranges::none_of(elements,
                                [&](const Support* s) { return !s->isRemoved() && isJointAt(*s, column->bottomPnt); });
}

bool CasSupport::checkVertMainBeSupped(const Support* column) const {
    const FVector3D& foot = column->bottomPnt;
    return firstAt(*group, foot, [&](const Support& s) {
        const bool isMainBelow = s.type == Main && &s != column && same(higherEnd(s), foot);
        return !s.isSelected() && (isHornFrom(s, DownwardHorn, foot) || isMainBelow);
    });
}

bool CasSupport::checkConnSupConnHorn(const Support* connector) const {
    const FVector3D& top = connector->topPnt;
    return firstAt(*group, top, [&](const Support& s) { return isHornFrom(s, UpwardHorn, top); });
}

bool CasSupport::checkOneDownwardHorn(const Elements& elements) {
    return std::ranges::count(elements, DownwardHorn, &Support::type) == 1;
}

bool CasSupport::checkCanRemoveVertMain(const Support* column) const {
    if (classifySups.empty()) return false;
    const FVector3D& top = column->topPnt;
    const FVector3D& foot = column->bottomPnt;
    const bool onJoint = firstAt(*group, foot, [&](const Support& s) { return !s.isSelected() && isJointAt(s, foot); });
    return !firstAt(*group, top, [&](const Support& s) {
        return !s.isSelected() && same(s.bottomPnt, top) && (isConnMain(s) || (!onJoint && s.type == UpwardHorn));
    });
}

bool CasSupport::checkCanRemoveConnMain(const Support* connector) const {
    const FVector3D& top = connector->topPnt;
    const auto restsOnIt = [&](const Support& s) { return !s.isSelected() && isHornFrom(s, UpwardHorn, top); };
    return !classifySups.empty() && !firstAt(*group, top, restsOnIt);
}

bool CasSupport::checkCanAddConnSup(const FVector3D& pnt, bool up) const {
    return !classifySups.empty() && firstAt(*group, pnt, [&](const Support& s) {
        if (!s.isSelected()) return isVertMain(s) && alongColumn(pnt, s);
        return up && (s.type == Main || s.type == UpwardHorn) && same(s.bottomPnt, pnt);
    });
}

Support* CasSupport::getConnedVertMain(const Support* connector, bool atBottom) const {
    const FVector3D& end = atBottom ? connector->bottomPnt : connector->topPnt;
    return firstAt(*group, end, [&](const Support& s) { return isVertMain(s) && alongColumn(end, s); });
}

Support* CasSupport::getConnedVertMain2(const Support* connector, bool atBottom) const {
    const FVector3D& end = atBottom ? connector->bottomPnt : connector->topPnt;
    return firstAt(*group, end, [&](const Support& s) { return isVertMain(s) && withinColumn(end, s); });
}

CasSupport::VertMainSupType CasSupport::getVertMainSupType(const Support* column) const {
    if (checkGroundMain(column)) return OnPlatform;
    const FVector3D& foot = column->bottomPnt;
    return firstAt(*group, foot, [&](const Support& s) { return isHornFrom(s, DownwardHorn, foot); }) ? OnModel
                                                                                                      : OnJoint;
}

Support* CasSupport::getNearestGroundMain(const FVector2D& pnt, bool) const {
    const FVector3D here(pnt, 0);
    // Whatever is nearer than a column found within the reach has been seen as well.
    for (const double reach : {4.0, 16.0, 64.0, double{INFINITY}}) {
        Support* nearest = nullptr;
        double least = std::nextafter(reach * reach, INFINITY);
        for (Support* main : near(Main, here, reach)) {
            const double distance = VexaMathHelper::sqDist(pnt, FVector2D(main->topPnt));
            if (distance >= least || !isVertMain(*main) || sameXY(main->topPnt, here) || !checkGroundMain(main))
                continue;
            nearest = main;
            least = distance;
        }
        if (nearest) return nearest;
    }
    return nullptr;
}

void CasSupport::collectConnMidHorns(const Support* connector, std::vector<ConnMidHornInfo>& out) {
    constexpr double kReach = 0.002;  // mm
    out.clear();
    const float length = connector->topPnt.distanceToPoint(connector->bottomPnt);
    if (length == 0) return;

    const BoundBox box = BoundBox(connector->topPnt, connector->bottomPnt).offsetCpy(kReach);
    for (Support* horn : along(UpwardHorn, *connector, kReach)) {
        const FVector3D& foot = horn->bottomPnt;
        if (hasEndAt(*connector, foot) || !box.contain(foot)) continue;
        FVector3D nearest;
        if (VexaMathHelper::pntDistSeg(foot, connector->topPnt, connector->bottomPnt, nearest) >= kReach) continue;
        out.push_back({horn->topPnt, connector->topPnt.distanceToPoint(foot) / length, horn->topRadius,
                       horn->bottomRadius, horn->tipDepth});
        midHorns.push_back(horn);
    }
}

void CasSupport::getConnedVertMainSups(const Support* column, Elements& byBottom, Elements& byTop) {
    byTop.clear();
    connFarEnds.clear();
    connFarRadii.clear();
    connAttachHeights.clear();
    connMainMidHorns.clear();
    connMainSeeds.clear();
    connedVertMains.clear();
    midHorns.clear();

    const auto record = [&](const Support& main, bool farIsBottom) {
        connFarEnds.push_back(farIsBottom ? main.bottomPnt : main.topPnt);
        connFarRadii.push_back(farIsBottom ? main.bottomRadius : main.topRadius);
        connAttachHeights.push_back(farIsBottom ? main.topPnt.z : main.bottomPnt.z);
        connMainMidHorns.emplace_back();
    };
    const auto recordConnector = [&](Support* connector, bool farIsBottom) {
        Support* const farColumn = getConnedVertMain(connector, farIsBottom);
        if (farColumn && getVertMainSupType(farColumn) != OnJoint) {
            connedVertMains.insert(farColumn);
            return;
        }
        record(*connector, farIsBottom);
        if (farColumn || !checkConnSupConnHorn(connector)) return;
        connMainSeeds.emplace_back(connector);
        collectConnMidHorns(connector, connMainMidHorns.back());
    };
    const auto isOnColumn = [&](const FVector3D& end) {
        return planeOffset(end, column->bottomPnt) < kTolerance && end.z > column->bottomPnt.z - kTolerance &&
               end.z < column->topPnt.z + kTolerance;
    };

    for (Support* main : along(Main, *column)) {
        if (main == column) continue;
        if (planeOffset(main->topPnt, main->bottomPnt) <= kTolerance) {
            if (!same(main->bottomPnt, column->topPnt) && !isStubIn(*main, *column)) continue;
            byTop.push_back(main);
            record(*main, /*farIsBottom=*/false);
        } else if (same(higherEnd(*main), column->bottomPnt)) {
            continue;  // it carries the column
        } else if (isOnColumn(main->topPnt)) {
            byTop.push_back(main);
            recordConnector(main, /*farIsBottom=*/true);
        } else if (isOnColumn(main->bottomPnt)) {
            byBottom.push_back(main);
            recordConnector(main, /*farIsBottom=*/false);
        }
    }
}

void CasSupport::colBottomConnInfos(const FVector2D& foot) {
    bottomConnBars.clear();
    bottomConnEnds.clear();
    const FVector3D here(foot, 0);
    for (Support* piece : near(Raft, here)) {
        // A plate's stand-in end points would make it a pad at the origin.
        if (!piece->hasEndPoints() || !hasEndOver(*piece, here)) continue;
        bottomConnBars.push_back(piece);
        if (sameXY(piece->topPnt, piece->bottomPnt)) continue;
        bottomConnEnds.emplace_back(sameXY(piece->topPnt, here) ? piece->bottomPnt : piece->topPnt);
    }
}

bool CasSupport::checkBottomConnRaft() {
    bool hasBoss = false;
    const Support* const telling = group->findFirst([&](const Support& s) {
        hasBoss |= s.type == Stable;
        return s.type == Bottom || s.type == Raft;
    });
    if (telling) {
        if (telling->type == Bottom || !telling->hasEndPoints()) return false;
        bottomConnWidth = telling->topRadius;
        bottomConnHeight = telling->bottomRadius;
    } else {
        const auto para = SupportPara::GetInstance();
        if (hasBoss || para->raft.raftShape != "Bottom connected") return false;
        bottomConnWidth = SupportRaft::bottomConnWidth();
        bottomConnHeight = para->raft.thickness;
    }
    group->raftBox2D.combine(FVector2D(0, 0));
    return true;
}
