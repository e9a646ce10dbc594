#include "support/structure/support.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/model_base.h"
#include "support/structure/generate_support.h"

namespace {

/// A shape's number is its position here.
constexpr std::array<std::string_view, 9> kShapeNames{"",     "Sphere",   "Cone",           "Pyramid", "Skate",
                                                      "Cube", "Cylinder", "Cylinder_Rough", "Prism"};

// Type numbers that nothing creates, but that are set aside for elements that are not printed.
constexpr auto kLastMarkerType = static_cast<SupportType>(15);
constexpr auto kUnprintedType = static_cast<SupportType>(16);
constexpr auto kPreviewType = static_cast<SupportType>(256);

BoundBox boxOfVertices(const VertexElements& mesh, const FMatrix4x4& matrix) {
    BoundBox box;
    for (const auto& block : mesh.elements()) {
        for (const FVector3D& vertex : block->vertices) box.combine(matrix.map(vertex));
    }
    return box;
}

}  // namespace

Support::Support(SupportType kind, const FVector3D& top, const FVector3D& bottom, float atTop, float atBottom)
    : SupportElement(kind, top, bottom, atTop, atBottom) {}

Support::~Support() { leaveRegistry(); }

unsigned Support::SupportShapeInt(const std::string& shape) {
    const auto found = std::ranges::find(kShapeNames, shape);
    return found == kShapeNames.end() ? 0 : static_cast<unsigned>(found - kShapeNames.begin());
}

std::string Support::SupportShapeStr(unsigned number) {
    return std::string(number < kShapeNames.size() ? kShapeNames[number] : "");
}

FVector3D Support::rgb2FVector3D(std::uint32_t rgb) {
    return FVector3D(DVector3D(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255) / 255.0);
}

Support* Support::copy() const {
    std::unique_ptr<Support> twin(GenerateSupport::genSupportObj(type, topPnt, bottomPnt, topRadius, bottomRadius));
    copyShapeTo(*twin);
    return twin.release();
}

void Support::copyShapeTo(Support& target) const {
    target.shapeName = shapeName;
    for (const auto& block : mesh.elements()) {
        auto twin = std::make_unique<VertexElement>();
        twin->vertices = block->vertices;
        twin->indices = block->indices;
        target.mesh.addElement(std::move(twin));
    }
}

bool Support::isMarker() const { return type >= SupportType::TouchModel && type <= kLastMarkerType; }

bool Support::isSupTypeCanSave() const {
    if (isMarker() || type == kUnprintedType || type == kPreviewType) return false;
    if (isRemoved() || status == SupportStatus::RealTime || status == SupportStatus::MarkedDeleted) return false;
    return meshIsExist(this);
}

void Support::select() {
    if (!isRemoved()) status = SupportStatus::Selected;
}

void Support::deselect() {
    if (!isRemoved()) status = SupportStatus::Normal;
}

const BoundBox& Support::getBoundBox() {
    if (!boundBoxValid) boundBox = boxOfVertices(mesh, FMatrix4x4());
    boundBoxValid = true;
    return boundBox;
}

const BoundBox2D& Support::getBoundBox2D() {
    if (!boundBox2DValid) boundBox2D.set(boxOfVertices(mesh, FMatrix4x4()));
    boundBox2DValid = true;
    return boundBox2D;
}

BoundBox Support::getBoundBox(const ModelBase* model) {
    FMatrix4x4 matrix;
    if (model) model->getSupportMat(matrix, this);
    return matrix.isIdentity() ? getBoundBox() : boxOfVertices(mesh, matrix);
}
