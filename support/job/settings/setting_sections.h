#pragma once

// What the two editions of the support settings have in common. Lengths are in mm and angles in degrees; the
// meaning of each value is that of its namesake in `SupportPara`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel::settings {

/// One of the names in `Names`, by its position.
template <const auto& Names>
struct Choice {
    std::int32_t index = 0;

    std::vector<std::string> GetVec() const { return {Names.begin(), Names.end()}; }
    /// Throws `std::out_of_range` when `index` names nothing.
    std::string GetShape() const { return Names.at(index); }

    /// Leaves the choice as it is when `name` is not in the table.
    void choose(const std::string& name) {
        for (std::int32_t i = 0; i < std::ssize(Names); ++i) {
            if (name == Names[i]) index = i;
        }
    }
};

inline constexpr std::array kContactShapes{"Sphere", "None"};
inline constexpr std::array kHornShapes{"Cone", "Pyramid", "Skate"};
inline constexpr std::array kColumnShapes{"Prism", "Cube", "Cylinder"};
inline constexpr std::array kSmallPillarShapes{"Sphere", "Cone", "None"};
inline constexpr std::array kPadShapes{"Skate", "Cone", "Cube", "Cylinder", "Prism", "None"};

struct Top {
    using TouchShape = Choice<kContactShapes>;
    using ConnectShape = Choice<kHornShapes>;

    TouchShape touchShape;
    double touchDiameter = 0;
    double touchDepth = 0;
    ConnectShape connectShape;
    double upDiameter = 0;
    double downDiameter = 0;
    double connectLength = 0;
};

struct Middle {
    using ConnectShape = Choice<kColumnShapes>;
    using SmallPillarShape = Choice<kSmallPillarShapes>;

    ConnectShape connectShape;
    double maxConnectAngle = 0;
    SmallPillarShape smallPillarShape;
    double smallPillarDiameter = 0;
    double smallPillarUpConnectDepth = 0;
    double smallPillarDownConnectDepth = 0;
};

template <const auto& FootCounts>
struct Bottom {
    using TouchShape = Choice<kPadShapes>;
    using ModelConnectShape = Choice<kContactShapes>;
    using ModelConnectPoint = Choice<FootCounts>;

    TouchShape touchShape;
    double touchDiameter = 0;
    double touchThickness = 0;
    ModelConnectShape modelConnectShape;
    double modelConnectDiameter = 0;
    double modelConnectDepth = 0;
    ModelConnectPoint modelConnectPoint;
};

template <const auto& Shapes>
struct Raft {
    using RaftShape = Choice<Shapes>;

    RaftShape raftShape;
    double areaRatio = 0;
    double thickness = 0;
    double height = 0;
    double angle = 0;
};

struct General {
    double autoSupportAngle = 0;
    double zLiftHeightInSupportMode = 0;
    double supportConnMinHeight = 0;
    bool hornCollisionDetection = false;
    bool mainCollisionDetection = false;
    bool connCollisionDetection = false;
    bool crossCollisionDetection = false;
};

}  // namespace qel::settings
