#pragma once

#include <QMatrix4x4>
#include <QQuaternion>

namespace orbit_kernel {

/// How a mesh stands in the scene: scaled along its own axes, turned about x, then y, then z, then moved.
struct Placement {
    QVector3D position;        ///< mm; x = y = 0 is the middle of the platform, z = 0 its surface
    QVector3D angles;          ///< degrees, counter-clockwise
    QVector3D scale{1, 1, 1};  ///< a negative factor mirrors

    bool operator==(const Placement&) const = default;

    QMatrix4x4 matrix() const;
    /// Rotation and scale alone.
    QMatrix4x4 linearPart() const;

    /// Turned further by `rotation`, which is about the scene's axes through `position`.
    Placement turned(const QQuaternion& rotation) const;

    /// Mirrored along the scene's axis 0, 1 or 2 through `position`.
    Placement mirrored(int axis) const;
};

}  // namespace orbit_kernel
