#pragma once

#include <vector>

#include "support/structure/support.h"

class SupportGroupBase;

/// An element whose contact with the model gets a marker.
struct TouchSupportInfo {
    FVector3D topPnt;
    SupportType type{};
    FVector3D bottomPnt;
    float topRadius = 0;
    float bottomRadius = 0;
    Support* support = nullptr;
    SupPntInfo supPntInfo;  ///< where its axis leaves the model, and the way to `bottomPnt`
};

/// Looks up the tips of one group.
class SupportGroupTool {
public:
    explicit SupportGroupTool(SupportGroupBase* owner) : group(owner) {}

    /// The upward horn that ends in `touch`; `touch` itself when there is none, or when it is no upward touch.
    Support* upwardTouchFindHorn(Support* touch) const;
    /// One record for each upward touch, slim, and upward horn without a touch.
    std::vector<TouchSupportInfo> getTouchSupportInfo(const std::vector<Support*>& elements) const;

private:
    SupportGroupBase* group;
};
