#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "support/structure/auto_add_support_base.h"
#include "support/structure/support.h"

class DetermineSupPnt;
class SupportGroupBase;
class Supports;
class VertexForEach;
class ZyAddSupport;
class ZyAddSupportParams;

/// What a support group asks of the layout engine that it owns. The engine and its placement context live in the
/// folders above this one, so the group reaches them through this interface, which the layout folder implements and
/// installs (`SupportGroupBase::installLayoutEngine`). Lengths in mm, in the model's coordinates; one thread at a time.
class SupportLayoutEngine {
public:
    /// Makes the engine of `group`, which it borrows.
    using Maker = std::unique_ptr<SupportLayoutEngine> (*)(SupportGroupBase* group);

    virtual ~SupportLayoutEngine() = default;

    /// The engine itself, and the context and detection that it owns; for the folders above.
    virtual ZyAddSupport& engine() = 0;
    virtual ZyAddSupportParams& placement() = 0;
    virtual DetermineSupPnt& detection() = 0;

    // Automatic runs; see `ZyAddSupport`.

    virtual void autoSupportInit() = 0;
    virtual void allowModelContact(bool allowed) = 0;
    /// Replaces the points that detection holds as its result.
    virtual void setResultPoints(const std::vector<DetermResultSupPnt>& points) = 0;
    virtual std::vector<Support*> autoSupport(SupEditStatus status, std::vector<Support*>& keptRafts) = 0;
    virtual std::vector<Support*> autoSupport2() = 0;
    virtual std::vector<Support*> areaAddSupport(std::vector<Support*>& removed, const std::unordered_set<int>& areaIds,
                                                 bool noLowEdgeMove) = 0;
    /// `autoSupport` does nothing until the next `autoSupportInit`.
    virtual void clearGrid2dNearGround() = 0;

    // Hand placement

    /// Answers the hand placer's code.
    virtual int addOneSupportByHand(Supports* cluster, const FVector3D& p, const FVector3D& n, bool byUser, bool flag2,
                                    bool flag3) = 0;
    /// Whether there is only air just below `pnt`, on both sides along `dir`.
    virtual bool checkLowEdgeSimple(const FVector3D& pnt, const FVector3D& dir) const = 0;
    /// The image of `p` across the mirror line, or nothing while hand-placed supports get no twin.
    virtual std::optional<FVector2D> mirrorImage(const FVector2D& p) const = 0;

    // Geometry of the model

    /// The engine's walker over the model's faces; null before the engine has made one.
    virtual std::shared_ptr<VertexForEach> surfaceWalker() const = 0;
    /// How deep a tip may sink in at `p` along `dir`, at most `maxLen`.
    virtual float thicknessAbove(float maxLen, const FVector3D& p, const FVector3D& dir) const = 0;
    /// The contact of the tip `tip` as the detection grid has it: the free interval nearest to its top, in `cell`.
    /// False while there is no grid or the tip's axis meets none.
    virtual bool contactOnGrid(const Support& tip, SupPntInfo& result, int& cell, int& interval) const = 0;
    /// Whether a brace of radius `clearance` from `a` to `b` meets the model, a buried one included.
    virtual bool braceCollides(const FVector3D& a, const FVector3D& b, float clearance) const = 0;
    /// A column from `top` to `foot` on the platform, with its own radii, built into `cluster`; see
    /// `ZyAddSupportParams::genMainSupStruct`.
    virtual Support* buildGroundColumn(Supports* cluster, const FVector3D& top, const FVector3D& foot, float topRadius,
                                       float bottomRadius) const = 0;
};
