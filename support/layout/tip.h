#pragma once

#include "support/layout/layout_records.h"
#include "support/points/compass.h"

class ZyAddSupportParams;
struct SupportPara;

/// The part of a support that touches the model from below: a horn, and a touch piece if one is configured.
struct Tip {
    /// At the support point `pnt`, sunk in by `depth` and leaving along the unit vector `dir`.
    static Tip along(const ZyAddSupportParams& context, const SupportPara& para, const FVector3D& pnt,
                     const FVector3D& dir, float depth);

    /// Appends the touch, if any, and then the horn, which keeps `info`.
    void appendTo(Auxes& auxes, const SupPntInfo& info) const;

    bool hasTouch = false;
    FVector3D touchIn;
    FVector3D touchOut;
    FVector3D hornStart;
    FVector3D hornEnd;
};

/// Whether a horn of the configured diameters meets the model anywhere but at its contact.
bool tipCollides(const ZyAddSupportParams& context, const SupportPara& para, const Tip& tip);
bool footCollides(const ZyAddSupportParams& context, const SupportPara& para, const FVector3D& onModel,
                  const FVector3D& onColumn);
