#pragma once

#include "support/structure/support.h"

class Supports;
class ZyAddSupportParams;

/// Builds elements into a cluster. Each call answers the first element that it made, or null when the shape has no
/// mesh. Radii count only with `ownRadii`. With `mirror` a twin is built across the context's mirror line.
class GenSupportStruct {
public:
    /// Both are borrowed.
    GenSupportStruct(const ZyAddSupportParams* context, Supports* target) : params(context), cluster(target) {}

    /// From `p0` in the model to `p1` on the column. It keeps `info` as its point record.
    Support* genUpwardHornSupStruct(const FVector3D& p0, const FVector3D& p1, const SupPntInfo& info, bool /*unused*/,
                                    bool /*unused*/, bool ownRadii, float r0, float r1);
    /// From `p0` in the model up to `p1` on the column.
    Support* genDownwardHornSupStruct(const FVector3D& p0, const FVector3D& p1, bool mirror, bool ownRadii, float r0,
                                      float r1);
    Support* genMainConnSupStruct(const FVector3D& p0, const FVector3D& p1, bool /*unused*/, bool ownRadii, float r0,
                                  float r1);
    /// A ball of radius `h` round `p`; none where it would reach below the platform.
    Support* genJointSupStruct(const FVector3D& p, float h, bool mirror);
    Support* genUpwardTouchSupStruct(const FVector3D& p0, const FVector3D& p1, bool mirror);
    Support* genDownwardTouchSupStruct(const FVector3D& p0, const FVector3D& p1, bool mirror);
    /// A small pillar from the support point `p0` down to `p1` on the model, sunk in at both ends.
    Support* genSlimSupStruct(const FVector3D& p0, const FVector3D& p1, const SupPntInfo& info, bool mirror);

private:
    friend class ZyAddSupportParams;

    Support* add(SupportType type, const FVector3D& p0, const FVector3D& p1, bool mirror, bool ownRadii = false,
                 float r0 = 0, float r1 = 0);

    const ZyAddSupportParams* params;
    Supports* cluster;
};
