#pragma once

#include <string>

#include "support/structure/support.h"

/// A raft plate: an element without end points that remembers the values it was built with.
class RaftSupport : public Support {
public:
    enum RaftType : unsigned { NoRaft = 0, Skate = 1, CrossGrid = 2, HexagonalGrid = 3, BottomConnected = 4 };

    RaftSupport();
    ~RaftSupport() override;
    RaftSupport(const RaftSupport&) = delete;
    RaftSupport& operator=(const RaftSupport&) = delete;

    /// Empty for `NoRaft` and for an unknown number.
    static std::string RaftTypeToStr(unsigned number);
    /// `NoRaft` for "None" and for an unknown name.
    static unsigned RaftTypeToInt(const std::string& typeName);

    RaftSupport* copy() const override;
    /// Derives `raftType` from the mesh.
    void updateInfo() override;
    /// Measures the type and all six values from the mesh. `reference` is the footprint that `areaRatio` relates to.
    /// `gridWidth` comes back as the distance from hole to hole along x, not as the width of a bar.
    void updateInfo(const BoundBox2D& reference);

    unsigned raftType = NoRaft;
    float areaRatio = 0;    ///< per cent of the footprint's length or width
    float thickness = 0;    ///< of the plate, mm
    float height = 0;       ///< of plate and rim together, mm
    float angle = 0;        ///< of the rim from the horizontal, degrees
    float gridPolyLen = 0;  ///< side of a grid hole, mm
    float gridWidth = 0;    ///< spacing of the grid holes, mm
};
