#pragma once

#include "foundation/math/vectors.h"

class Supports;
class ZyAddSupportParams;

/// Places one support at a time: for the user at a point of the model, or for the bracing stage as a leg at the side
/// of the context's `braceTarget`. It needs no detection grid.
class ZyAddSupportByHand {
public:
    /// What `addOneSupportByHand` answers.
    enum Placed : int {
        Nothing = 0,
        TiedColumn = 2,  ///< along the direction to the platform, and tied to a neighbour if there is one
        Column = 3,      ///< straight down to the platform, or standing on the model
        ShortSupport = 4,
    };

    /// Both are borrowed.
    ZyAddSupportByHand(ZyAddSupportParams* context, Supports* target) : params(context), cluster(target) {}

    /// `n` points away from the surface and may have any length; zero means straight down.
    int addOneSupportByHand(const FVector3D& p, const FVector3D& n, bool byUser, bool /*unused*/, bool /*unused*/);
    /// Joins two vertical columns by a ladder of those connectors that miss the model.
    void connectTwoMainSupsCommonByHand(const FVector3D& top1, const FVector3D& bottom1, const FVector3D& top2,
                                        const FVector3D& bottom2, bool /*unused*/);

private:
    Placed placeAtModel(const FVector3D& p, const FVector3D& n);
    Placed placeLeg(const FVector3D& p, const FVector3D& n);

    ZyAddSupportParams* params;
    Supports* cluster;
};
