#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/vectors.h"
#include "model/mesh_base.h"

/// Grey-shaded triangles for the host to draw. Takes no lock; every change marks the model for rebuilding.
class GrayModel : public MeshBase {
public:
    struct VertexPoxColorGray {
        FVector3D position;
        std::uint8_t gray;
    };

    GrayModel() = default;
    ~GrayModel() override { leaveRegistry(); }
    GrayModel(const GrayModel&) = delete;
    GrayModel& operator=(const GrayModel&) = delete;

    /// Keeps the low eight bits of `gray`.
    void triangle(const FVector3D& a, const FVector3D& b, const FVector3D& c, int gray) {
        for (const FVector3D& corner : {a, b, c}) vertices.push_back({corner, static_cast<std::uint8_t>(gray)});
        reBindVboAppending = true;
    }
    void triangle(const FVector3D* tri, int gray) { triangle(tri[0], tri[1], tri[2], gray); }
    void triangle(const FVector2D& a, const FVector2D& b, const FVector2D& c, float z, int gray) {
        triangle(FVector3D(a, z), FVector3D(b, z), FVector3D(c, z), gray);
    }

    /// Three entries per triangle.
    std::vector<VertexPoxColorGray> getGrayData() const { return vertices; }

    void clear() {
        vertices.clear();
        reBindVboAppending = true;
    }

    RWMutex grayMutex;  ///< for callers that share the model between threads

private:
    std::vector<VertexPoxColorGray> vertices;
};
