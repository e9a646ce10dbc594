// Where columns meet the platform, and where the raft lies under them.

#include <algorithm>

#include "slicing/contour/eles_slice.h"
#include "support/structure/end_point_grid.h"
#include "support/structure/support_group_base.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

/// The live elements of `type` in the group, and then in `pending`.
std::vector<Support*> elementsOf(SupportType type, const SupportGroupBase& group, const Supports* pending) {
    std::vector<Support*> elements = group.getAllSupport(type);
    if (!pending || pending->getGroup() == &group) return elements;
    for (Support* element : pending->getSupportVec()) {
        if (element->type == type && !element->isRemoved()) elements.push_back(element);
    }
    return elements;
}

}  // namespace

bool SupportGroupBase::colGroundMainRelSups(Support* element, std::vector<Support*>& out) const {
    constexpr double kReach = 0.003;  // mm
    const bool isColumn = element->type == Main;
    if (!isColumn && element->type != Stable) return true;

    for (Support* next : elementsNear(element->bottomPnt, kReach)) {
        if (next->collectMark) continue;
        if (isColumn && isJointAt(*next, element->bottomPnt, kReach)) return false;
        const bool isFoot = next->type == Bottom || (isColumn && next->type == Stable);
        if (!isFoot || !same(next->topPnt, element->bottomPnt, kReach)) continue;
        out.push_back(next);
        next->collectMark = true;
        return colGroundMainRelSups(next, out);
    }
    return true;
}

void SupportGroupBase::collectNearGroundPos(std::vector<FVector2D>& out, const Supports* pending) const {
    constexpr double kReach = 0.002;  // mm
    out.clear();
    const EndPointGrid joints(elementsOf(Joint, *this, pending));
    for (const Support* main : elementsOf(Main, *this, pending)) {
        if (!sameXY(main->topPnt, main->bottomPnt, kReach)) continue;
        const auto isUnderMain = [&](const Support* joint) { return isJointAt(*joint, main->bottomPnt, kReach); };
        if (std::ranges::none_of(joints.near(main->bottomPnt, kReach), isUnderMain)) out.emplace_back(main->bottomPnt);
    }
}

void SupportGroupBase::genRaftSlicePaths(bool useGiven, float z, const Supports* pending) {
    constexpr double kAboveLevel = 0.01;  // mm
    raftSlicePaths.clear();
    const auto cutZ = static_cast<float>((useGiven ? z : getZCoordGround()) + kAboveLevel);

    VertexElements lowFaces;
    for (const Support* raft : elementsOf(Raft, *this, pending)) {
        for (const auto& block : raft->mesh.elements()) {
            for (int face = 0; face < block->faceCount(); ++face) {
                const auto [a, b, c] = block->corners(face);
                if (std::min({a.z, b.z, c.z}) <= cutZ) lowFaces.triangle(a, b, c);
            }
        }
    }
    ElesSlice slicer;
    slicer.slice(lowFaces, cutZ, /*unite=*/false);
    for (std::vector<FVector2D>& path : slicer.paths) {
        const bool isOuter = VexaMathHelper::area(path) > 0.0;
        const BoundBox2D box(path);
        raftSlicePaths.push_back({std::move(path), isOuter, box});
    }
}

bool SupportGroupBase::checkPntInRaftSlicePaths(const FVector2D& p) const {
    bool inside = false;
    for (const RaftSlicePath& ring : raftSlicePaths) {
        if ((ring.isOuter && inside) || !ring.box.contain(p) || !VexaMathHelper::pntInClosedPath(p, ring.path))
            continue;
        if (!ring.isOuter) return false;
        inside = true;
    }
    return inside;
}

bool SupportGroupBase::checkPntInRaftOutline(const FVector2D& p) const {
    return std::ranges::any_of(raftSlicePaths, [&](const RaftSlicePath& ring) {
        return ring.isOuter && VexaMathHelper::pntInClosedPath(p, ring.path);
    });
}

bool SupportGroupBase::checkPntsInRaftSlicePaths(const FVector2D& p, float r) const {
    constexpr double kFootPerRadius = 1.9;
    const auto d = static_cast<float>(r * kFootPerRadius);
    const auto e = static_cast<float>(d / 1.414);
    const FVector2D probes[] = {{0, 0}, {d, 0}, {-d, 0}, {0, d}, {0, -d}, {e, e}, {-e, -e}, {e, -e}, {-e, e}};
    return std::ranges::all_of(probes, [&](const FVector2D& probe) { return checkPntInRaftSlicePaths(p + probe); });
}
