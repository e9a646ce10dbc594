#pragma once

#include <array>
#include <span>

#include "host/editing/edit_steps.h"

/// Triangles with shared vertices and their edges, for counting and mending faults of topology.
class IndexedSurface {
public:
    using Face = std::array<int, 3>;

    /// Corners with equal coordinates become one vertex; a triangle with two equal corners is left out.
    explicit IndexedSurface(Corners corners);

    std::array<FVector3D, 3> corners(int face) const {
        return {vertices[faces[face][0]], vertices[faces[face][1]], vertices[faces[face][2]]};
    }
    Corners corners() const;

    /// The edges with one face, or with more than two.
    int countBadEdges() const;

    struct Shells {
        int count = 0;
        std::vector<int> ofFace;
        std::vector<bool> turned;  ///< for each face
    };
    /// Groups the faces that hang together by edges of exactly two, and in each group turns those that disagree with
    /// most.
    Shells orientShells();

    /// Appends faces until every edge is run as often in one direction as in the other. Answers, for each hole, a face
    /// on its rim and the end of its filling in `faces`.
    struct ClosedHole {
        int rimFace;
        int endOfFaces;
    };
    std::vector<ClosedHole> closeHoles();

    std::vector<FVector3D> vertices;
    std::vector<Face> faces;

private:
    /// A side of a face, filed under the smaller of its two vertices.
    struct Side {
        int farEnd;
        int face;
    };

    void fileSides();
    /// Calls `visit(smaller, larger, sides)` for every edge.
    template <class Visit>
    void forEdges(Visit visit) const;
    std::span<const Side> sidesOn(int a, int b) const;
    bool runs(int face, int from, int to) const;
    void fillLoop(std::span<const int> loop);
    bool fillFlatLoop(std::span<const int> loop);

    // Of the faces that the surface was made with; turning a face leaves them valid.
    std::vector<Side> sides_;
    std::vector<int> firstSide_;  // for each vertex, and one more
};
