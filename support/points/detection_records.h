#pragma once

#include <array>
#include <cstdint>

#include "foundation/math/vectors.h"

// Bits of `DetermSupPntInterval::flags` and of `DetermResultSupPnt::mOuterMask`.
inline constexpr std::int32_t kSealedFlag = 1 << 0;         ///< free space that is closed in; it takes no columns
inline constexpr std::int32_t kOverhangFlag = 1 << 1;       ///< the ceiling needs support
inline constexpr std::int32_t kLowPntFlag = 1 << 8;         ///< the point starts an island
inline constexpr std::int32_t kSupportEffectFlag = 1 << 9;  ///< a support point is within reach
inline constexpr std::int32_t kPickedPntFlag = 1 << 25;     ///< a vertex that the user picked for an area run

/// `mUpThick` of a point whose tip may sink in as deep as the settings say.
inline constexpr float kUnlimitedThickness = 1e9f;

/// A place where the model needs support.
struct DetermResultSupPnt {
    static DetermResultSupPnt lowPnt(const FVector3D& pos) {
        return {pos, {0, 0, -1}, 0, kUnlimitedThickness, kLowPntFlag | kSupportEffectFlag};
    }
    bool isLowPnt() const { return (mOuterMask & kLowPntFlag) != 0; }

    FVector3D mPos;     ///< on the surface
    FVector3D mNormal;  ///< the surface's; straight down for a low point
    std::int32_t mOwnerIndex = 0;
    float mUpThick = 0;  ///< half the thickness of the material above
    std::int32_t mOuterMask = 0;
    bool mKeep = false;
};

enum class IntervalKind : std::uint8_t {
    Outer = 1,  ///< free space
    Inner = 2,  ///< material
};

/// One stretch of the vertical line through the centre of a grid cell.
struct DetermSupPntInterval {
    bool isOuter() const { return kind == IntervalKind::Outer; }
    bool has(std::int32_t flag) const { return (flags & flag) != 0; }
    float height() const { return zHigh - zLow; }

    float zLow = 0;
    float zHigh = 0;
    /// The surface at the upper end: the ceiling of free space, the top of material.
    /// The free space above the model has the normal zero.
    FVector3D pnt;
    FVector3D normal;
    /// In each neighbour cell, in ring order, the interval of the same kind that overlaps this one most, or -1.
    std::array<std::int16_t, 8> neighbours{-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t flags = 0;
    IntervalKind kind = IntervalKind::Outer;
    bool selected = false;  ///< for an area run
};

/// A spot on top of the model where a foot can stand.
struct CandiSingleStandPnt {
    FVector3D pos;
    FVector3D normal;
};

/// A spot on top of the model where a short support can land.
struct ClawFingerInfo2 {
    FVector3D pos;
    FVector3D normal;
};

/// One finger of a claw.
struct ClawFingerInfo {
    FVector3D footPnt;  ///< the end of its downward horn on the model's side
    FVector3D touchIn;  ///< the ends of its touch piece; zero without one
    FVector3D touchOut;
};

/// A picked vertex; ordered by `key`, its height.
struct DetermineSupPntVertPntSort {
    bool operator<(const DetermineSupPntVertPntSort& other) const { return key < other.key; }

    std::int32_t index = 0;  ///< into `DetermineSupPntParams::vertices`
    float key = 0;
    bool used = false;
};
