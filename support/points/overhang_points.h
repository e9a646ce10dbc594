#pragma once

#include <span>

#include "support/points/determine_sup_pnt_params.h"
#include "support/points/keel_edges.h"

/// Which undersides want support, by the support parameters in force.
struct OverhangRule {
    OverhangRule();

    /// Whether a point of an underside is off the platform and not in sealed space that is to stay empty.
    bool allows(const DetermineSupPntParams& grid, const FVector3D& surfacePnt) const;

    float leastDownward;  ///< of -normal.z
    bool insideShells;
};

/// Gives a point to every overhanging ceiling of the grid that no earlier point carries: rims first, lowest first.
/// The points are appended to `grid.resultPnts`.
void addOverhangPnts(DetermineSupPntParams& grid, bool selectedOnly);

/// The same for the overhanging faces that are too small or too narrow for the grid, and farther than `distance`
/// from all points.
void addMissedFacePnts(DetermineSupPntParams& grid, const SurfaceIndex& surface, float distance);

/// The same for the keels, which may be too thin for the grid, that run as level as an overhang between two faces that
/// are too steep to be one: every `distance` along them.
void addKeelPnts(DetermineSupPntParams& grid, const SurfaceIndex& surface, std::span<const KeelEdge> keels,
                 float distance);

/// The same where the layers would print material loose: a keel or a membrane that thickens in mid-air into one that
/// prints, where neither the mesh nor the ceilings show a place that no point carries. A point whose tip would reach
/// nothing that prints goes up into the material until it does, or else, beside such a start, moves to it.
void addPrintedIslandPnts(DetermineSupPntParams& grid, const SurfaceIndex& surface);

/// The record of an ordinary point, with the thickness that is measured above it.
DetermResultSupPnt measuredPnt(const SurfaceIndex& surface, const FVector3D& pos, const FVector3D& normal);
