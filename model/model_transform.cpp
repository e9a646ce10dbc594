#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"

namespace {

constexpr DVector3D kUp(0, 0, 1);

/// Turns the model's own axes onto the world's.
DQuaternion towardsOwnFrame(const ModelBase& model) {
    const DQuaternion upright = DQuaternion::rotationTo(model.zAxisDir, kUp);
    return DQuaternion::rotationTo(upright.rotatedVector(model.xAxisDir), {1, 0, 0}) * upright;
}

template <class To, class From>
Matrix4x4<To> converted(const Matrix4x4<From>& from) {
    Matrix4x4<To> to;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) to(row, column) = static_cast<To>(from(row, column));
    }
    return to;
}

/// Takes the scale out of a support's cross-section again, or out of a whole joint, after `scaled` has acted on it.
DMatrix4x4 restoreSection(const SupportElement& support, const DMatrix4x4& scaled, const DVector3D& undo) {
    const DVector3D top = scaled.map(DVector3D(support.topPnt));
    const DVector3D bottom = scaled.map(DVector3D(support.bottomPnt));
    const bool isJoint = support.type == SupportType::Joint;
    const DVector3D anchor = isJoint ? (top + bottom) * 0.5 : bottom;
    const DMatrix4x4 upright = DQuaternion::rotationTo(top - bottom, kUp).toMat4x4();

    DMatrix4x4 m;
    m.translate(anchor);
    m *= upright.transposed();
    m.scale(undo.x, undo.y, isJoint ? undo.z : 1.0);
    m *= upright;
    m.translate(-anchor);
    return m;
}

}  // namespace

void ModelBase::calScaleMatrix(FMatrix4x4& out, const SupportElement* support) const {
    const DMatrix4x4 toOwnFrame = towardsOwnFrame(*this).toMat4x4();
    DMatrix4x4 scaled;
    scaled.scale(pendingScale());
    scaled *= toOwnFrame;
    if (support && keepSupportSection && support->type != SupportType::Raft) {
        const DVector3D undo(baseScale.x / scale.x, baseScale.y / scale.y, baseScale.z / scale.z);
        scaled = restoreSection(*support, scaled, undo) * scaled;
    }
    out = converted<float>(toOwnFrame.transposed() * scaled);
}

void ModelBase::gatherMatrix4x4(FMatrix4x4& m, const MeshBase* sub, bool withTranslation) const {
    gatherTranslationAndRotation(m, withTranslation);
    if (!isScaled()) return;
    FMatrix4x4 scaling;
    calScaleMatrix(scaling, dynamic_cast<const SupportElement*>(sub));
    m *= scaling;
}

void ModelBase::getRotScaleMat(FMatrix4x4& out, const SupportElement* support) const {
    out.setToIdentity();
    ModelBase::gatherMatrix4x4(out, support, /*withTranslation=*/false);
}

void ModelBase::transTriPntsNoApply(FVector3D* tri, const SupportElement* support) const {
    FMatrix4x4 m;
    getRotScaleMat(m, support);
    if (m.isIdentity()) return;
    for (int i = 0; i < 3; ++i) tri[i] = m.map(tri[i]);
}

void ModelBase::worldDelScaleToLocal(const DVector3D& delta, DVector3D& newScale) const {
    const DMatrix4x4 worldToOwn = towardsOwnFrame(*this).toMat4x4() * converted<double>(rotationMatrix).inverted();
    const DVector3D local = worldToOwn.map(delta);
    const DVector3D change(std::abs(local.x), std::abs(local.y), std::abs(local.z));
    const bool grows = delta.x > 0 || delta.y > 0 || delta.z > 0;
    newScale = grows ? scale + change : scale - change;
}

void ModelBase::calulateModelSizeAndAdjustZ() {
    measureOrZero();
    if (centre.z != 0) {
        mesh.calulateModelSizeAndAdjustZ(centre.z);
        setReBindVboAppending(true);
    }
    translation.z = maxPnt.z = size.z / 2;
    minPnt.z = -maxPnt.z;
    centre.z = 0;
}

void ModelBase::applyZRot(double angle) {
    rotateXZdir(angle);
    mesh.applyZRot(angle);
    measureOrZero();
}

void ModelBase::rotateXZdir(double angle) {
    for (DVector3D* axis : {&xAxisDir, &zAxisDir}) *axis = {VexaMathHelper::rotate(DVector2D(*axis), angle), axis->z};
}
