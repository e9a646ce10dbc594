#pragma once

/// Which rings of a nesting stay. "Count" is the winding count just inside a ring: that around it, plus one for a
/// counter-clockwise ring and minus one for a clockwise ring.
enum class PathBoolOpRetainMethod {
    /// Roots, and rings that run against their parent.
    Alternating = 0,
    /// Of two counter-clockwise rings in one another the outer stays, of two clockwise rings the inner.
    AlternatingInnerHole = 1,
    /// All but the rings of count -1, inside which the count starts again from 0.
    NonNegative = 2,
    /// The rings between the counts 0 and 1.
    Union = 3,
    /// Every ring. For `unionOpInt_slice`: `Union` on small islands and `Alternating` on large ones.
    All = 4,
    /// Counter-clockwise rings of count 2 and clockwise rings of a positive count.
    Intersection = 5,
    /// Counter-clockwise rings of count 2 or more, each in place of its parent, with their holes.
    InnermostOverlap = 6,
    /// Rings of count 0 or less.
    NotPositive = 7,
    /// Rings of any count but 0.
    NonZero = 8,
};
