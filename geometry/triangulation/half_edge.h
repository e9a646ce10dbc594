#pragma once

// Half-edge 3t + k leaves corner k of triangle t.

constexpr int nextHalfEdge(int halfEdge) { return halfEdge % 3 == 2 ? halfEdge - 2 : halfEdge + 1; }
constexpr int previousHalfEdge(int halfEdge) { return halfEdge % 3 == 0 ? halfEdge + 2 : halfEdge - 1; }
