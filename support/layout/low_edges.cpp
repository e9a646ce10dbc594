// A support point on the rim of a downward face would leave half of its tip in the air.

#include <algorithm>
#include <array>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "model/model_help_info.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_para.h"

namespace {

constexpr std::size_t kRing = 8;
constexpr double kSameFace = 0.99;  // the dot product of two normals
constexpr float kCrossingTolerance = 0.002f;
constexpr int kMaxStepsToEdge = 20;

/// An underside, as one grid cell sees it.
struct Ceiling {
    int cell = 0;
    const DetermSupPntInterval* interval = nullptr;
};

bool sameFace(const FVector3D& a, const FVector3D& b) { return FVector3D::dotProduct(a, b) > kSameFace; }

/// `own`, and one ceiling of every other face next to it.
std::vector<Ceiling> facesAround(const DetermineSupPntParams& grid, const Ceiling& own) {
    std::vector<Ceiling> faces{own};
    for (std::size_t ring = 0; ring < kRing; ++ring) {
        const DetermSupPntInterval* const next = grid.neighbourOf(own.cell, *own.interval, ring);
        if (!next || FVector3D::dotProduct(own.interval->normal, next->normal) >= kSameFace) continue;
        const auto isNext = [next](const Ceiling& face) { return sameFace(face.interval->normal, next->normal); };
        if (std::ranges::none_of(faces.begin() + 1, faces.end(), isNext))
            faces.push_back({own.cell + grid.neighbourOffsets[ring], next});
    }
    return faces;
}

/// The unit vector in the face's plane that leads away from its edge. Nothing in the middle of the face, in a sharp
/// corner or at a mere notch.
std::optional<FVector3D> wayIntoFace(const DetermineSupPntParams& grid, const Ceiling& face, int ownCell) {
    const FVector3D& normal = face.interval->normal;
    const auto continues = [&](std::size_t ring) {
        const DetermSupPntInterval* const next = grid.neighbourOf(face.cell, *face.interval, ring % kRing);
        return next && sameFace(next->normal, normal);
    };
    std::size_t gap = 0;
    while (gap < kRing && (continues(gap) || !continues(gap + 1))) ++gap;
    if (gap == kRing) return std::nullopt;

    FVector2D sum;
    int run = 0;
    for (std::size_t ring = gap + 1; continues(ring); ++ring, ++run) {
        sum += grid.cellCentre(face.cell + grid.neighbourOffsets[ring % kRing]) - grid.cellCentre(ownCell);
    }
    if (run < 3 || run > 6) return std::nullopt;
    const FVector3D level(sum, 0);
    return (level - normal * FVector3D::dotProduct(level, normal)).normalized();
}

/// The point of the face with that normal that lies within 0.1 mm over or under `p`.
std::optional<SegTrisInterSort> projectOnFace(const ZyAddSupportParams& context, const FVector3D& p,
                                              const FVector3D& normal) {
    std::vector<SegTrisInterSort> hits;
    ModelHelpInfo::segInterModel(context.xySlice, p + normal * 0.1f, p - normal * 0.1f, hits, kCrossingTolerance);
    const auto hit = std::ranges::find_if(hits, [&](const auto& other) { return sameFace(other.normal, normal); });
    return hit == hits.end() ? std::nullopt : std::optional(*hit);
}

/// The radius of a tip where it enters the model.
float contactRadius(const SupportPara::Top& tip) {
    const double widening = tip.touchDepth / tip.connectLength * (tip.downDiameter - tip.upDiameter);
    return static_cast<float>(tip.upDiameter * 0.5 + widening * 0.5);
}

/// Walks out to the face's edge, and back in by the tip's radius.
std::optional<SegTrisInterSort> insetFromEdge(const ZyAddSupportParams& context, const DetermSupPntInterval& face,
                                              const FVector3D& inwards) {
    const FVector3D step = -inwards * (0.01f * context.wideRadius);
    FVector3D lastOnFace = face.pnt;
    for (int steps = 1; steps <= kMaxStepsToEdge; ++steps) {
        const auto hit = projectOnFace(context, face.pnt + step * static_cast<float>(steps), face.normal);
        if (!hit) break;
        lastOnFace = hit->point;
    }
    const FVector3D edge = lastOnFace + step * 0.5f;
    return projectOnFace(context, edge + inwards * contactRadius(SupportPara::GetInstance()->top), face.normal);
}

}  // namespace

int ZyAddSupport::adjustLowEdgeSupportPnt(FVector3D& pnt, FVector3D& normal) const {
    const DetermineSupPntParams& grid = params->determine->params;
    int cell = 0;
    int index = 0;
    if (!params->xySlice || !grid.getBelInterval(pnt - FVector3D(0, 0, 0.01f), cell, index)) return 0;
    const DetermSupPntInterval& below = grid.intervalAt(cell, index);
    if (!below.isOuter() || (index > 0 && below.height() < params->maxSmallPillarLength)) return 0;

    std::vector<Ceiling> faces = facesAround(grid, {cell, &below});
    std::ranges::stable_sort(faces, {}, [](const Ceiling& face) { return face.interval->normal.z; });
    for (const Ceiling& face : faces) {
        if (face.interval->normal.z > params->cosLimit) break;
        const std::optional<FVector3D> inwards = wayIntoFace(grid, face, cell);
        if (!inwards) continue;
        if (const auto moved = insetFromEdge(*params, *face.interval, *inwards)) {
            pnt = moved->point;
            normal = moved->normal;
            return 1;
        }
    }
    return 0;
}

bool ZyAddSupport::checkLowEdgeSimple(const FVector3D& pnt, const FVector3D& dir) const {
    if (!params->model) return false;
    if (!params->xySlice) return true;

    constexpr float kProbe = 0.2f;  // mm, sideways and down
    const FVector3D sideways = FVector3D(FVector2D(dir), 0).normalized() * kProbe;
    const FVector3D down(0, 0, -kProbe);
    const FVector3D front = pnt + sideways;
    const FVector3D back = pnt - sideways;

    std::vector<SegTrisInterSort> hits;
    const auto isFree = [&](const FVector3D& from, const FVector3D& to) {
        ModelHelpInfo::segInterModel(params->xySlice, from, to, hits, kCrossingTolerance);
        return hits.empty();
    };
    return isFree(front, front + down) && isFree(back, back + down) && isFree(front + down, back + down);
}
