// The boxes of a support group, and its rigid motions.

#include <algorithm>

#include "geometry/vexa_math_helper.h"
#include "support/structure/support_group_base.h"

void SupportGroupBase::getBoundBox(BoundBox& box) const {
    box.reset();
    for (Support* element : getAllSupportNoRealTime()) box.combine(element->getBoundBox());
}

void SupportGroupBase::getBoundBox2D(BoundBox2D& box) const {
    box.reset();
    for (Support* element : getAllSupportNoRealTime()) box.combine(element->getBoundBox2D());
}

void SupportGroupBase::getBoundBox(FVector3D& min, FVector3D& max) const { getBoundBox(min, max, nullptr); }

void SupportGroupBase::getBoundBox(FVector3D& min, FVector3D& max, const ModelBase* placed) const {
    BoundBox box;
    for (Support* element : getAllSupportNoRealTime()) box.combine(element->getBoundBox(placed));
    min = box.min;
    max = box.max;
}

void SupportGroupBase::getBoundBox2D_keepDiam(BoundBox& extent, BoundBox& columns) const {
    for (Support* element : getAllSupportNoRealTime()) {
        if (element->type == SupportType::Raft) {
            extent.combine(element->getBoundBox(model));
        } else if (element->type != SupportType::Joint) {
            FMatrix4x4 matrix;
            model->getSupportMat(matrix, element);
            extent.combine(matrix.map(element->topPnt));
            if (FVector2D(element->topPnt) == FVector2D(element->bottomPnt))
                columns.combine(element->getBoundBox(model));
        }
    }
}

void SupportGroupBase::setSupsBoxInvalid() {
    for (Support* element : getAllSupport(/*withAll=*/false)) element->invalidateBoxes();
    dropEndPointGrid();
}

namespace {

template <class MovePoint, class TurnDirection>
void moveElement(Support& element, MovePoint move, TurnDirection turn) {
    for (const auto& block : element.mesh.elements()) {
        for (FVector3D& vertex : block->vertices) vertex = move(vertex);
    }
    if (element.hasEndPoints()) {
        element.topPnt = move(element.topPnt);
        element.bottomPnt = move(element.bottomPnt);
    }
    if (element.isTip()) element.touchPnt = move(element.touchPnt);

    // A record that was never filled stays all zero.
    if (SupPntInfo& contact = element.supPntInfo; element.supPntInfoValid || contact.normal != FVector3D()) {
        contact.pos = move(contact.pos);
        contact.normal = turn(contact.normal);
    }
    if (element.helpLine) {
        std::vector<FVector3D> ends = element.helpLine->getLineVec();
        for (FVector3D& end : ends) end = move(end);
        element.helpLine->clear();
        element.helpLine->appendLineVec(ends);
    }
    element.setReBindVboAppending(true);
    element.invalidateBoxes();
}

}  // namespace

template <class MovePoint, class TurnDirection>
void SupportGroupBase::moveRigidly(MovePoint move, TurnDirection turn) {
    std::vector<Support*> elements = getAllSupport(/*withAll=*/true);
    // An element that stands in two clusters must still move only once.
    std::ranges::sort(elements);
    elements.erase(std::ranges::unique(elements).begin(), elements.end());

    RWMutex::WriteMutex lock(listLock);
    for (Support* element : elements) moveElement(*element, move, turn);
    dropEndPointGrid();
    supportUpdataFunc();
}

void SupportGroupBase::applyZRot(double angle, const FVector2D& shift) {
    const auto turnedAndMovedBy = [angle](DVector2D by) {
        return [=](const FVector3D& p) {
            return FVector3D(FVector2D(VexaMathHelper::rotate(DVector2D(p), angle) + by), p.z);
        };
    };
    moveRigidly(turnedAndMovedBy(DVector2D(shift)), turnedAndMovedBy({}));
}

void SupportGroupBase::applyQuaternionKeepZ(const DQuaternion& rotation) {
    const auto turn = [&](const FVector3D& p) {
        return FVector3D(FVector2D(rotation.rotatedVector(DVector3D(p))), p.z);
    };
    moveRigidly(turn, turn);
}

void SupportGroupBase::offset(const FVector3D& shift) {
    moveRigidly([&](const FVector3D& p) { return p + shift; }, std::identity());
}
