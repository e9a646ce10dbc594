#include "support/structure/generate_support.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/model_base.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_para.h"
#include "support/structure/touching.h"

namespace {

using enum SupportType;

/// Empty for a type that is not made from a reference mesh.
std::string shapeOf(SupportType type, const SupportPara& para) {
    switch (type) {
        case UpwardHorn:
        case DownwardHorn:
            return para.top.connectShape;
        case Main:
        case Slim:
            return para.middle.connectShape;
        case Stable:
            return "Cone";
        case Bottom:
            return para.bottom.touchShape;
        case UpwardTouch:
        case DownwardTouch:
            return "Sphere";
        case Joint:
            return para.middle.connectShape == "Cube" ? "Cube" : "Sphere";
        default:
            return {};
    }
}

/// Tapered pieces get their taper from their radii, so they are made from straight meshes. "Cone" itself is a pad.
std::string meshNameOf(SupportType type, const std::string& shape) {
    if (shape == "Pyramid") return "Prism";
    return shape == "Cone" && type != Bottom ? "Cylinder_Rough" : shape;
}

/// At `top` and at `bottom`.
std::pair<double, double> configuredDiameters(SupportType type, const FVector3D& top, const FVector3D& bottom) {
    const auto para = SupportPara::GetInstance();
    const double length = top.distanceToPoint(bottom);
    switch (type) {
        case UpwardHorn:
        case DownwardHorn:
            return {para->top.upDiameter, para->top.downDiameter};
        case Main:
            return {para->middle.upDiameter,
                    touching::sameXY(top, bottom) ? para->middle.downDiameter : para->middle.upDiameter};
        case Stable:
            return {para->middle.downDiameter, para->general.diameterOfBossBottom};
        case Bottom: {
            const double width = para->bottom.touchDiameter;
            // Undercut at 45 degrees, so that a blade gets under it.
            return {width, para->bottom.touchShape == "Skate" ? std::max(width - 2 * length, width / 2) : width};
        }
        case Slim:
            return {para->middle.smallPillarDiameter, para->middle.smallPillarDiameter};
        default:
            return {length, length};
    }
}

/// Copies the unit shape `reference` into `element`, stretched from end to end and as wide as its radii.
void fitMesh(const VertexElements& reference, Support& element) {
    const DVector3D top(element.topPnt);
    const DVector3D bottom(element.bottomPnt);
    DVector3D axis = (top - bottom).normalized();
    if (axis == DVector3D()) axis = {0, 0, 1};
    // One side stays level, so that a square bar is not twisted.
    DVector3D side = DVector3D::normal({0, 0, 1}, axis);
    if (side == DVector3D() || touching::sameXY(element.topPnt, element.bottomPnt)) side = {1, 0, 0};
    const DVector3D across = DVector3D::crossProduct(axis, side);

    for (const auto& block : reference.elements()) {
        auto fitted = std::make_unique<VertexElement>();
        fitted->indices = block->indices;
        fitted->vertices.reserve(block->vertices.size());
        for (const FVector3D& vertex : block->vertices) {
            const double up = 0.5 + vertex.z;
            const double down = 0.5 - vertex.z;
            const double diameter = 2 * (element.topRadius * up + element.bottomRadius * down);
            fitted->vertices.emplace_back(top * up + bottom * down + (side * vertex.x + across * vertex.y) * diameter);
        }
        element.mesh.addElement(std::move(fitted));
    }
}

}  // namespace

GenerateSupport::GenerateSupport(SupportType kind, const FVector3D& top, const FVector3D& bottom, bool ownRadii,
                                 float atTop, float atBottom, void* /*user*/)
    : type(kind), topPnt(top), bottomPnt(bottom), topRadius(atTop), bottomRadius(atBottom) {
    if (ownRadii) return;
    const auto [topDiameter, bottomDiameter] = configuredDiameters(kind, top, bottom);
    topRadius = static_cast<float>(topDiameter / 2);
    bottomRadius = static_cast<float>(bottomDiameter / 2);
}

Support* GenerateSupport::genOneSupport() const {
    if (!std::isfinite(topPnt.distanceToPoint(bottomPnt) + topRadius + bottomRadius)) return nullptr;
    std::string shape = shapeOf(type, *SupportPara::GetInstance());
    const auto reference = SupportBasicModel::GetInstance()->getModel(meshNameOf(type, shape));
    if (!reference) return nullptr;

    std::unique_ptr<Support> element(genSupportObj(type, topPnt, bottomPnt, topRadius, bottomRadius));
    fitMesh(reference->mesh, *element);
    element->setReBindVboAppendingFlag(true);
    element->shapeName = std::move(shape);
    return element.release();
}

std::string GenerateSupport::missingShape() {
    const auto para = SupportPara::GetInstance();
    const bool hasPads = para->bottom.touchShape != "None";
    const bool hasTouches = para->top.touchShape != "None" || para->bottom.modelConnectShape != "None";
    for (const SupportType needed : {UpwardHorn, Main, Stable, Joint, Bottom, UpwardTouch}) {
        if ((needed == Bottom && !hasPads) || (needed == UpwardTouch && !hasTouches)) continue;
        const std::string name = meshNameOf(needed, shapeOf(needed, *para));
        if (!SupportBasicModel::GetInstance()->getModel(name)) return name.empty() ? "(unnamed)" : name;
    }
    return {};
}

Support* GenerateSupport::genSupportObj(SupportType type, const FVector3D& topPnt, const FVector3D& bottomPnt,
                                        float topRadius, float bottomRadius) {
    return new Support(type, topPnt, bottomPnt, topRadius, bottomRadius);
}

RaftSupport* GenerateSupport::genRaftSupportObject(unsigned raftType, float areaRatio, float thickness, float height,
                                                   float angle, float gridPolyLen, float gridWidth) {
    auto* raft = new RaftSupport;
    raft->raftType = raftType;
    raft->areaRatio = areaRatio;
    raft->thickness = thickness;
    raft->height = height;
    raft->angle = angle;
    raft->gridPolyLen = gridPolyLen;
    raft->gridWidth = gridWidth;
    return raft;
}
