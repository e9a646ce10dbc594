#pragma once

// Solids that are joined to a model, or cut out of it, at a place on its surface.

#include "host/editing/edit_steps.h"

/// Right-handed axes at a place on the platform.
struct SurfaceFrame {
    /// z is the normal, and y as near to `up` as it can be. Throws for a place or a normal that is unusable.
    SurfaceFrame(const FVector3D& place, const FVector3D& normal, const FVector3D& up);

    FVector3D toPlatform(const FVector3D& local) const { return origin + x * local.x + y * local.y + z * local.z; }
    FVector3D toLocal(const FVector3D& point) const;

    FVector3D origin, x, y, z;
};

/// The solid between two sheets over a region of the frame's plane. `rings`, which must not cross, have the region on
/// their left. The sheets lie `below` and `above` the height that `heightAt` gives for each of the rings' points.
Corners extrude(const std::vector<std::vector<FVector2D>>& rings, const SurfaceFrame& frame, float below, float above,
                const std::function<float(const FVector2D&)>& heightAt);

/// Whether a tool may have this size, in mm: more than a few units of the boolean's grid, and no more than a metre.
inline bool isUsableLength(float length) { return length >= 0.02f && length <= 1000; }

enum class ToolUse { Join, Cut };

/// Applies the closed solid `tool`, in platform coordinates, to a copy of `source`. Throws unless the result is as
/// closed as the source and its volume has changed the right way, by no more than the tool's.
std::unique_ptr<ModelBase> applyTool(const ModelBase& source, const Corners& tool, ToolUse use,
                                     const CancelCheck& cancelled);
