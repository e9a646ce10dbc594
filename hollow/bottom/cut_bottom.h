#pragma once

#include <vector>

#include "foundation/mesh/vertex_element.h"

class ModelBase;

/// Works out the cut of a mesh by a horizontal plane; it changes no face itself.
class CutBottom {
public:
    /// Replaces `paths` by the outline at `z`; each path repeats its first point, and has the solid on its left.
    /// Unless `pathsOnly`, appends the faces that reach below the plane to `deletedFaces`, and their parts above it
    /// to `keptTris`, three corners each. Every corner of those parts that lies on the plane, within 0.001 mm, is at
    /// exactly `z`; so that this holds for the faces that keep such a corner too, they are replaced the same way.
    static void Cut(const VertexElements& mesh, float z, std::vector<std::vector<FVector2D>>& paths,
                    std::vector<fIndex_t>& deletedFaces, std::vector<FVector3D>& keptTris, bool pathsOnly);
    /// The same; unless `pathsOnly`, it also marks the model's display buffers as out of date.
    static void Cut(ModelBase* model, float z, std::vector<std::vector<FVector2D>>& paths,
                    std::vector<fIndex_t>& deletedFaces, std::vector<FVector3D>& keptTris, bool pathsOnly);
};
