#pragma once

#include <optional>

#include "support/points/determine_sup_pnt_params.h"

class SurfaceIndex;

/// Where the layers surely print a model's material, read from exact sections of the mesh: wherever a cell of the
/// pixels' lattice, a square or a slanted one of the same area, fits into the section, whichever way the printer's
/// pixels lie over the model. Pixels are taken as wide as those of the coarsest printer, `kPixel`; a finer one prints
/// more, and sooner.
/// Tips are those of the support parameters in force when it is made. Queries may run on several threads at once.
class PrintedMaterial {
public:
    static constexpr float kPixel = 0.05f;  // mm
    static constexpr float kLayer = 0.05f;  // mm; the thickest layer

    PrintedMaterial(const DetermineSupPntParams& grid, const SurfaceIndex& surface);

    /// The lowest height from `from.z` up to `upTo` at which a cell of the pixels whose centre lies within `radius` of
    /// the vertical through `from` is all material; none where there is no such height.
    std::optional<float> lowestPrinted(const FVector3D& from, float radius, float upTo) const;
    /// Whether a tip under a point of an underside, reaching into the model as deep as tips do, meets material that
    /// prints: material that begins in mid-air thinner than a pixel, as at a knife edge, prints only where it thickens.
    bool holds(const FVector3D& pnt) const;
    /// Where a tip holds the material above a point of an underside: at the point, or straight above it inside that
    /// material where the tip then reaches up to where it prints, at most a tip's length up; none where it prints
    /// nowhere within that.
    std::optional<FVector3D> holdingPlace(const FVector3D& pnt) const;
    /// The bottom of the material on the vertical through `pnt` that holds it; `pnt.z` where `pnt` lies in free space.
    float bottomAt(const FVector3D& pnt) const;

private:
    bool heldInGrid(const FVector3D& pnt) const;
    /// As `lowestPrinted`, or without `lowest` the height of any cell that fits.
    std::optional<float> printedCell(const FVector3D& from, float radius, float upTo, bool lowest) const;

    const DetermineSupPntParams& grid;
    const SurfaceIndex& surface;
    float tipDepth;   // mm, into the model
    float tipRadius;  // mm, at its narrow end
    float tipLength;  // mm
};
