#pragma once

#include "host/supports/tree/single_support.h"

namespace slaWrapper {

/// What looks down on a model that is turned and scaled, but not yet moved.
struct Underside {
    struct Face {
        int id;
        QVector3D normal;
    };

    explicit Underside(const Subject& subject);

    /// Whether it holds for `subject`, wherever that stands.
    bool fits(const Subject& subject) const;

    zvkernel::ModelNDataPtr data;
    QMatrix4x4 linear;
    std::vector<Face> faces;
    /// Vertices that have no lower neighbour and look down, each with one of its faces.
    std::vector<std::pair<QVector3D, Face>> lowPoints;
};

/// The low points, then the points of a square grid on faces that overhang, no two of them close together.
/// `onlyFaces` is sorted; empty means all.
std::vector<Contact> overhangPoints(const Underside& underside, const Subject& subject,
                                    const SLA_Support_Params& params, const std::vector<int>& onlyFaces);

}  // namespace slaWrapper
