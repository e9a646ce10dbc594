#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/math/bound_box.h"
#include "model/tri_model_base.h"

// What models and the slicer know of supports. support/structure implements both classes.

enum class SupportType : std::uint32_t {
    UpwardHorn = 1,     ///< rises from a column to the model's underside
    DownwardHorn = 2,   ///< goes down from a column onto the model
    Main = 3,           ///< a vertical column, or a slanted connector between columns
    Stable = 4,         ///< the boss under a column
    Bottom = 5,         ///< the pad of a column on the platform
    Raft = 6,           ///< a raft plate, or a bar or pad of a bottom-connected raft
    UpwardTouch = 7,    ///< the contact piece at the tip of an upward horn
    DownwardTouch = 8,  ///< the contact piece at the tip of a downward horn
    Joint = 9,
    Auxiliary = 11,
    Slim = 12,        ///< a short thin pillar
    TouchModel = 13,  ///< the on-screen marker of a contact point; never printed
};

/// `topPnt` and `bottomPnt` of an element that has no end points: a raft plate.
inline constexpr FVector3D kNoTopPnt{0, 0, -1e8f};
inline constexpr FVector3D kNoBottomPnt{0, 0, -1e9f};

/// One piece of a support: a mesh between two end points, in the coordinates of the model that it supports.
class SupportElement : public TriModelBase {
public:
    /// Whether the element is sliced and exported.
    virtual bool isSupTypeCanSave() const = 0;

    bool hasEndPoints() const { return topPnt.x != kNoTopPnt.x || topPnt.y != kNoTopPnt.y || topPnt.z != kNoTopPnt.z; }
    FVector3D midPnt() const { return (topPnt + bottomPnt) * 0.5f; }

    SupportType type;  ///< hides `TriModelBase::type`, which `modelType()` answers
    FVector3D topPnt;  ///< not always the higher end: a downward horn has it on the model
    FVector3D bottomPnt;
    float topRadius;
    float bottomRadius;

protected:
    SupportElement(SupportType kind, const FVector3D& top, const FVector3D& bottom, float atTop, float atBottom)
        : TriModelBase({}, kind == SupportType::Raft ? ModelBaseType::Raft : ModelBaseType::Support),
          type(kind),
          topPnt(top),
          bottomPnt(bottom),
          topRadius(atTop),
          bottomRadius(atBottom) {}
};

/// The support parameters that a model's query object keeps a copy of.
struct SupportConfig {
    float generalParam = 50.0f;
    float topUpDiameter = 0.3f;
    float middleUpDiameter = 1.2f;
};

/// Answers the support parameters in force. The support library installs one; until then the defaults stand.
using SupportConfigSource = SupportConfig (*)();
void setSupportConfigSource(SupportConfigSource source);
SupportConfig currentSupportConfig();

/// The supports of one model.
class ModelSupports {
public:
    virtual ~ModelSupports() = default;

    /// Visits every element of every cluster in order, whatever its type and status, under the group's read lock.
    /// `visit` may read the group but not change it.
    virtual void forEachElement(const std::function<void(SupportElement&)>& visit) const = 0;
    /// The elements that are neither removed nor mere markers, in order.
    virtual std::vector<SupportElement*> liveElements() const = 0;
    /// Takes the elements out of the group and has them deleted once nobody reads them.
    virtual void eraseElements(const std::vector<SupportElement*>& elements) = 0;

    /// Sets `box` to the box, in model coordinates, of the live elements that are no preview; empty without any.
    virtual void getBoundBox(BoundBox& box) const = 0;
    virtual void getBoundBox2D(BoundBox2D& box) const = 0;
};
