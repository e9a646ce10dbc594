#pragma once

#include <clipper.hpp>

/// A section whose points jitter, as a scan's noise makes them, turns one way and straight back at nearly every point.
/// An offset of such a ring crosses itself between every two points within its distance of each other, hundreds of
/// times as often as the ring has points: it takes a minute where a smooth ring's takes a second, and the square corner
/// that it leaves on each zigzag makes the wall thicker than asked, with islands of inset outside the section.
///
/// Such a ring is shaved before its offset: chords that cut off only what lies on its outer side, by at most two snap
/// steps of the slicer, so that its inset still lies a wall from every point of the contour. A ring that zigzags at too
/// few of its points stays as it is. Grid units of the wall; the ring has its solid on its left. No chord is longer
/// than `longestChord`, and the ring's first point stays.
void shaveZigzags(ClipperLib::Path& ring, double longestChord);
