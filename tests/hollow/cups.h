#pragma once

#include "tests/kit/shapes.h"

/// A 10 mm cube from the origin, with a cavity of 6 x 6 x 8 mm that opens through its bottom. The border of the opening
/// has 4 vertices like that of the cube, or 5 when `finerOpening`.
inline kit::Triangles cup(bool finerOpening = false) {
    kit::Triangles faces = kit::joined(kit::box({0, 0, 0}, {10, 10, 10}), kit::flipped(kit::box({2, 2, 0}, {8, 8, 8})));
    std::erase_if(faces, [](const kit::Triangle& face) { return face[0].z + face[1].z + face[2].z == 0; });
    const FVector3D outer[] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    const FVector3D inner[] = {{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {8, 2, 0}};
    for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4;
        faces.insert(faces.end(), {{outer[k], outer[next], inner[next]}, {outer[k], inner[next], inner[k]}});
    }
    if (!finerOpening) return faces;

    kit::Triangles halves;
    for (kit::Triangle& face : faces) {
        for (int k = 0; k < 3; ++k) {
            const FVector3D middle = (face[k] + face[(k + 1) % 3]) / 2;
            if (middle != FVector3D(2, 5, 0)) continue;
            halves.push_back({face[k], middle, face[(k + 2) % 3]});
            face[k] = middle;
        }
    }
    return kit::joined(faces, halves);
}

/// A box of `size` with a pit that opens through its top, `side` from its sides and `floor` above its bottom.
inline kit::Triangles openBox(const FVector3D& size, float side, float floor) {
    const FVector3D pitLow(side, side, floor), pitHigh(size.x - side, size.y - side, size.z);
    kit::Triangles faces = kit::joined(kit::box({0, 0, 0}, size), kit::flipped(kit::box(pitLow, pitHigh)));
    std::erase_if(faces, [&](const kit::Triangle& face) { return face[0].z + face[1].z + face[2].z == 3 * size.z; });
    const FVector3D outer[] = {{0, 0, size.z}, {size.x, 0, size.z}, {size.x, size.y, size.z}, {0, size.y, size.z}};
    const FVector3D inner[] = {{pitLow.x, pitLow.y, size.z},
                               {pitHigh.x, pitLow.y, size.z},
                               {pitHigh.x, pitHigh.y, size.z},
                               {pitLow.x, pitHigh.y, size.z}};
    for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4;
        faces.insert(faces.end(), {{outer[k], outer[next], inner[next]}, {outer[k], inner[next], inner[k]}});
    }
    return faces;
}
