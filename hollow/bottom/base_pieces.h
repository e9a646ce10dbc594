#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/vectors.h"

struct PlaneCut;

/// The pieces of a model below its bottom cut, and the outline of each where it was cut. Faces of the cut that share a
/// corner, bit for bit, directly or through others, are one piece.
class BasePieces {
public:
    using Ring = std::vector<FVector2D>;

    BasePieces() = default;
    explicit BasePieces(const PlaneCut& cut);

    std::uint32_t count() const { return static_cast<std::uint32_t>(outlines_.size()); }
    /// By face of the cut.
    std::uint32_t pieceOf(std::size_t face) const { return ofFace_[face]; }

    /// The pieces that a cavity opens through, given its rings just above the cut, a ring's first point repeated or
    /// not: those whose outlines hold its rings. None unless every ring lies wholly inside an outline, no side of it
    /// touching one, and no ring of those outlines lies inside the cavity: the cavity then lies wholly over the base.
    /// Decided exactly on the points as they are. Ascending.
    std::vector<std::uint32_t> openedBy(const std::vector<Ring>& cavity) const;
    /// The pieces whose outlines come near the rings: their bounds meet. Ascending.
    std::vector<std::uint32_t> near(const std::vector<Ring>& rings) const;

private:
    std::vector<std::uint32_t> ofFace_;
    std::vector<std::vector<Ring>> outlines_;  ///< by piece; no ring repeats its first point
};
