#pragma once

#include <cstdint>
#include <vector>

#include "foundation/mesh/vertex_element.h"
#include "hollow/bottom/gen_closed_paths_by_norm.h"

class ModelBase;

/// Where a horizontal plane met a mesh, face by face, so that a caller may put some of the faces back.
struct PlaneCut {
    struct Face {
        fIndex_t face;
        FVector3D corners[3];
        bool replaced = false;      ///< removed from the mesh, and its parts above the plane (if any) added
        std::uint32_t keptEnd = 0;  ///< where its parts end in `keptTris`, in corners
    };
    /// Each face that reaches the plane or lies below it, in the mesh's order.
    std::vector<Face> faces;
    std::vector<FVector3D> keptTris;  ///< three corners each
    std::vector<PlaneCutModelInterSeg> segments;
    std::vector<std::uint32_t> segmentFaces;  ///< by segment: the face in `faces` that it lies on
};

/// Works out the cut of a mesh by a horizontal plane; it changes no face itself.
class CutBottom {
public:
    /// Replaces `paths` by the outline of what lies just above `z`; each path repeats its first point, and has the
    /// solid on its left. A face lying in the plane goes with what lies below it; an edge in the plane between two
    /// faces that stay bounds nothing, and no path runs along it. Unless `pathsOnly`, appends the faces that reach
    /// below the plane to `deletedFaces`, and their parts above it to `keptTris`, three corners each. Every corner of
    /// those parts that lies on the plane, within 0.001 mm, is at exactly `z`; so that this holds for the faces that
    /// keep such a corner too, they are replaced the same way.
    static void Cut(const VertexElements& mesh, float z, std::vector<std::vector<FVector2D>>& paths,
                    std::vector<fIndex_t>& deletedFaces, std::vector<FVector3D>& keptTris, bool pathsOnly);
    /// The same; unless `pathsOnly`, it also marks the model's display buffers as out of date.
    static void Cut(ModelBase* model, float z, std::vector<std::vector<FVector2D>>& paths,
                    std::vector<fIndex_t>& deletedFaces, std::vector<FVector3D>& keptTris, bool pathsOnly);
    /// The cut as `Cut` makes it, without the outline. Reads the mesh under its lock.
    static PlaneCut facesAt(const VertexElements& mesh, float z);
};
