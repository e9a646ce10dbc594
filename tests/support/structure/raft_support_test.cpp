#include "support/structure/raft/raft_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Ring = std::vector<FVector3D>;

/// Counter-clockwise, with its first corner at `startDegrees`.
Ring polygon(const FVector3D& centre, int sides, double radius, double startDegrees) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const double angle = qel::degreesToRadians(startDegrees + 360.0 * i / sides);
        ring.push_back(centre + FVector3D(DVector3D(std::cos(angle), std::sin(angle), 0) * radius));
    }
    return ring;
}

Ring square(const FVector3D& centre, double side) { return polygon(centre, 4, side / std::numbers::sqrt2, 45); }

Ring raised(Ring ring, float rise) {
    for (FVector3D& corner : ring) corner.z += rise;
    return ring;
}

/// Two triangles for each side; they face outwards when `to` lies above `from`.
void addBand(RaftSupport& raft, const Ring& from, const Ring& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        raft.mesh.triangle(from[i], from[next], to[next]);
        raft.mesh.triangle(from[i], to[next], to[i]);
    }
}

TEST(RaftSupport, MeasuresATray) {
    RaftSupport raft;
    const double run = 2 / std::tan(qel::degreesToRadians(30.0));  // of a wall 2 mm high
    const Ring profile[] = {square({0, 0, -5}, 0),
                            square({0, 0, -5}, 24),
                            square({0, 0, -3}, 24 + 2 * run),
                            square({0, 0, -3}, 22 + 2 * run),
                            square({0, 0, -4.5f}, 22 + run / 2),
                            square({0, 0, -4.5f}, 0)};
    for (std::size_t i = 1; i < std::size(profile); ++i) addBand(raft, profile[i - 1], profile[i]);

    raft.updateInfo(BoundBox2D(-10, 10, -11, 11));
    EXPECT_EQ(RaftSupport::RaftTypeToStr(raft.raftType), "Skate");
    EXPECT_NEAR(raft.areaRatio, 120, 1e-3);
    EXPECT_NEAR(raft.angle, 30, 1e-3);
    EXPECT_EQ(raft.thickness, 0.5f);
    EXPECT_EQ(raft.height, 2);
    EXPECT_EQ(raft.gridWidth, 0);
}

TEST(RaftSupport, MeasuresTheHolesOfAGrid) {
    for (const bool hexagonal : {false, true}) {
        const char* const name = hexagonal ? "Hexagonal grid" : "Cross grid";
        SCOPED_TRACE(name);
        RaftSupport raft;
        addBand(raft, square({}, 44), raised(square({}, 44), 1));
        for (int row = -2; row <= 2; ++row) {
            for (int column = -2; column <= 2; ++column) {
                const FVector3D centre(6.0f * column + (hexagonal ? 3.0f * (row & 1) : 0), 6.0f * row, 0);
                const Ring hole = hexagonal ? polygon(centre, 6, 2, 30) : square(centre, 2);
                addBand(raft, raised(hole, 1), hole);
            }
        }

        raft.updateInfo(BoundBox2D(-20, 20, -20, 20));
        EXPECT_EQ(raft.raftType, RaftSupport::RaftTypeToInt(name));
        EXPECT_NEAR(raft.areaRatio, 110, 1e-3);
        EXPECT_EQ(raft.thickness, 1);
        EXPECT_NEAR(raft.gridPolyLen, 2, 0.02);
        EXPECT_NEAR(raft.gridWidth, 6, 0.02);
    }
}

TEST(RaftSupport, AnEmptyPlateMeasuresZero) {
    RaftSupport raft;
    raft.updateInfo(BoundBox2D());
    for (const float value : {raft.areaRatio, raft.thickness, raft.height, raft.gridWidth}) EXPECT_EQ(value, 0);
    EXPECT_EQ(RaftSupport::RaftTypeToInt("None"), 0u);
}

}  // namespace
