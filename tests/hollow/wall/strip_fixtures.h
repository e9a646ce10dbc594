#pragma once

// Strips between two layers as each worker makes them, and what the strip tests check on them.

#include <gmock/gmock.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "hollow/wall/hollow.h"
#include "hollow/wall/shared_layer.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

/// mm²; what the faces cover facing up, less what they cover facing down: what a strip floors or roofs.
inline double areaFacingUp(const kit::Triangles& faces) {
    double area = 0;
    for (const auto& [a, b, c] : faces) area += FVector3D::crossProduct(b - a, c - a).z / 2;
    return area;
}

/// Every section of a strip between two layers 0.2 mm apart closes.
inline void expectSectionsClosed(const kit::Triangles& strip) {
    for (const double z : {0.01, 0.1, 0.19}) EXPECT_EQ(kit::sectionAt(strip, z).openEnds, 0) << "at " << z << " mm";
}

/// The strip from a lower layer to one 0.2 mm above it, made by the worker that walks that way or the other.
inline kit::Triangles stripBetween(Hollow& hollow, int worker, const Hollow::Paths& lower, const Hollow::Paths& upper) {
    hollow.clear();
    if (worker == Hollow::kUpward) {
        hollow.triangulateTwoLayerPaths(worker, lower, 0, upper, 0.2f);
    } else {
        hollow.triangulateTwoLayerPaths(worker, upper, 0.2f, lower, 0);
    }
    return trianglesOf(hollow.getHollowTriVec());
}

/// The strip between the two layers as each worker makes it, with the worker's name.
inline std::vector<std::pair<const char*, kit::Triangles>> stripsOfBothWorkers(const Hollow::Paths& lower,
                                                                               const Hollow::Paths& upper) {
    TaskProbe task;
    std::vector<std::pair<const char*, kit::Triangles>> strips;
    for (const int worker : {Hollow::kUpward, Hollow::kDownward}) {
        strips.emplace_back(worker == Hollow::kUpward ? "upward" : "downward",
                            stripBetween(*task.hollow, worker, lower, upper));
    }
    return strips;
}

/// Ring of grid points, as the layers hold them.
inline Hollow::Paths gridRing(std::initializer_list<PairInt> points) {
    Hollow::Path path;
    for (const PairInt& p : points) path.push_back(SharedLayer::laidPoint(p, Hollow::kScale));
    return Hollow::Paths{path};
}
