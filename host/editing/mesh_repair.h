#pragma once

#include <optional>

#include "host/editing/edit_outcome.h"

/// Corners with equal coordinates count as one vertex.
struct MeshFaults {
    int faces = 0;
    int vertices = 0;
    int shells = 0;         ///< groups of faces that are joined by edges
    int reversedFaces = 0;  ///< those that a repair turns
    int badEdges = 0;       ///< with one face, or with more than two
    int holes = 0;          ///< loops of open edges
    int intersectingFaces = 0;

    /// Intersections are only counted.
    bool isRepairable() const { return reversedFaces > 0 || holes > 0; }
};

/// Nothing when cancelled.
std::optional<MeshFaults> countMeshFaults(const ModelBase& source, const CancelCheck& cancelled = {});

/// One model, whose faces agree with their neighbours and look out of the solid, and whose holes are closed.
EditOutcome repairMesh(const ModelBase& source, const CancelCheck& cancelled = {});
