#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/model_supports.h"

class LineModel;
class ModelBase;

enum class SupportStatus : std::uint32_t {
    Normal = 1,
    Selected = 4,
    MarkedDeleted = 32,  ///< deleted by the user, but still held
    Removed = 128,       ///< erased or about to be; final
    RealTime = 256,      ///< part of the preview under the cursor
};

/// What `Support::getShape` makes of a mesh.
enum class ShapeCode : int {
    Cube = 0,
    TaperedCube = 1,
    Prism = 2,
    Pyramid = 3,
    Cylinder = 4,
    Cone = 5,
    SkateRaft = 6,
    CrossGridRaft = 7,
    HexagonalGridRaft = 8,
    BottomConnectedRaft = 9,
    Sphere = 10,
    UnknownCoarse = 11,
    UnknownMedium = 12,
    UnknownFine = 13,
    Irregular = 14,
};

/// Where a support touches its model.
struct SupPntInfo {
    SupPntInfo() = default;
    SupPntInfo(const FVector3D& position, const FVector3D& surfaceNormal, float thickness, bool layoutFlag)
        : pos(position), normal(surfaceNormal), upThick(thickness), flag(layoutFlag) {}

    FVector3D pos;
    FVector3D normal;
    float upThick = 0;  ///< of the model above `pos`; FLT_MAX when unknown
    bool flag = false;  ///< for the automatic layout
};

/// One support element. Type, end points and radii are those of `SupportElement`.
/// It has no lock: its cluster and its group guard it, the cached boxes and search flags included.
class Support : public SupportElement {
public:
    /// An element without triangles.
    Support(SupportType kind, const FVector3D& top, const FVector3D& bottom, float atTop, float atBottom);
    ~Support() override;
    Support(const Support&) = delete;
    Support& operator=(const Support&) = delete;

    /// 0 for an unknown name.
    static unsigned SupportShapeInt(const std::string& shape);
    /// Empty for an unknown number.
    static std::string SupportShapeStr(unsigned number);
    /// 0xRRGGBB as three values from 0 to 1.
    static FVector3D rgb2FVector3D(std::uint32_t rgb);

    /// A new, `Normal` element of the same type, ends, shape name and triangles; nothing else is copied.
    /// The caller owns it.
    virtual Support* copy() const;
    /// Derives `shapeName` from the mesh; it stays when the mesh is not recognised.
    virtual void updateInfo();
    /// Judges by the type, the number of vertices and, for pads and rafts, the slope of the walls.
    ShapeCode getShape() const;

    bool isSupTypeCanSave() const override;
    /// Whether it is only shown to the user, like a touch model, and left out of the group's plain element list.
    bool isMarker() const;
    bool isSelected() const { return status == SupportStatus::Selected; }
    bool isRemoved() const { return status == SupportStatus::Removed; }
    /// Whether it carries the model: an upward horn or a slim.
    bool isTip() const { return type == SupportType::UpwardHorn || type == SupportType::Slim; }
    /// Neither of these revives a `Removed` element.
    void select();
    void deselect();
    void setReBindVboAppendingFlag(bool rebind) { TriModelBase::setReBindVboAppending(rebind); }

    void setSupportPntInfo(const SupPntInfo& info);
    /// The contact point of an upward horn or a slim: the stored one, or else one searched for on `model`.
    /// `cell` and `interval` place it in the detection grid, or are -1. A failed search is never repeated.
    bool getSupPntInfo(SupPntInfo& result, ModelBase* model, int& cell, int& interval);
    /// Searches the model's triangles along the element's axis, close to `topPnt`.
    bool getSupPntInfo_(SupPntInfo& result, ModelBase* model);

    /// The box of the stored vertices; cached until `invalidateBoxes`.
    const BoundBox& getBoundBox();
    const BoundBox2D& getBoundBox2D();
    /// The box under the model's current rotation and scale.
    BoundBox getBoundBox(const ModelBase* model);
    BoundBox2D getBoundBox2D(const ModelBase* model) { return BoundBox2D(getBoundBox(model)); }
    /// For whoever moves the vertices.
    void invalidateBoxes() { boundBox2DValid = boundBoxValid = false; }

    SupPntInfo supPntInfo;
    bool supPntInfoValid = false;
    bool supPntSearchFailed = false;
    bool touchPntValid = false;  ///< set by the builder of slims
    FVector3D touchPnt;          ///< the contact point of a horn or a slim, as it was built
    float tipDepth = 0;          ///< how far its tip reaches into the model
    float tiltAngle = 0;         ///< of an upward horn from the vertical, degrees
    std::string shapeName;
    std::string classLabel = "Support";
    SupportStatus status = SupportStatus::Normal;

    bool braceMark = false;        ///< scratch, of the bracing pass
    bool collectMark = false;      ///< scratch, of cascades and raft updates
    bool skipStableBrace = false;  ///< a column that gets no braces
    bool boundBox2DValid = false;
    bool boundBoxValid = false;

    /// Links a touch model and the horn or slim whose contact it marks, both ways.
    Support* partner = nullptr;
    std::shared_ptr<LineModel> helpLine;  ///< of a touch model, along its partner

protected:
    void copyShapeTo(Support& target) const;

private:
    BoundBox2D boundBox2D;
    BoundBox boundBox;
};
