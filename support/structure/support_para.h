#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The support parameters that the whole support engine reads. Lengths are in mm, angles in degrees.
/// There is no lock: the support settings write them, and only between runs.
struct SupportPara {
    /// The process-wide object.
    static std::shared_ptr<SupportPara> GetInstance();

    /// The tip: a horn, and optionally a contact piece at its point.
    struct Top {
        std::string touchShape = "None";
        double touchDiameter = 1.0;
        double touchDepth = 0.4;  ///< how far the tip reaches into the model
        std::string connectShape = "Cone";
        double upDiameter = 0.3;
        double downDiameter = 0.8;
        double connectLength = 2.0;
    } top;

    /// Columns, and the small pillars that bridge short gaps.
    struct Middle {
        std::string connectShape = "Cylinder";
        double upDiameter = 1.2;
        double downDiameter = 2.0;
        double maxConnectAngle = 70.0;
        std::string smallPillarShape = "Cone";
        double smallPillarDiameter = 0.4;
        double smallPillarUpConnectDepth = 0.25;
        double smallPillarDownConnectDepth = 0.25;
    } middle;

    /// The pad of a column on the platform (`touch...`), and its foot on the model (`modelConnect...`).
    struct Bottom {
        std::string touchShape = "Skate";
        double touchDiameter = 12.0;
        double touchThickness = 1.0;
        std::string modelConnectShape = "None";
        double modelConnectDiameter = 0.4;
        double modelConnectDepth = 0.2;
        std::int32_t modelConnectPoint = 1;  ///< 1 is a single foot, anything else a claw
    } bottom;

    struct Raft {
        /// "None", "Skate", "Cross grid", "Hexagonal grid" or "Bottom connected".
        std::string raftShape = "None";
        double areaRatio = 110.0;  ///< per cent of the footprint's length and width
        float thickness = 1.0f;    ///< of the plate
        double height = 1.8;       ///< of plate and rim together
        double angle = 30.0;       ///< of the rim, from the horizontal
        double gridPolyLen = 2.0;  ///< side of a grid hole
        double gridWidth = 2.0;    ///< width of a grid bar
    } raft;

    struct General {
        double density = 50.0;           ///< per cent; no setting writes it, and models merely record it
        double autoSupportAngle = 45.0;  ///< undersides this close to level are overhangs
        double touchTipDistance = 4.0;
        double zLiftHeightInSupportMode = 5.0;
        double supportConnMinHeight = 3.0;
        bool supportCrossEnable = true;
        bool supportInShellEnable = false;
        bool supportEnhancedAutomaticEnable = false;
        double minimalSupportCrossSpacingZ = 2.0;
        double maximalSupportCrossSpacingXY = 30.0;
        double supportSpacingFromModel = 0.6;
        double supportMaxSmallPillarLength = 3.0;
        double supportMaxOffsetFromContact = 15.0;
        double supportCrossDiameter = 1.0;
        double heightOfBoss = 1.0;
        double triggerHeightOfLowMidSupDiam = 1.0;  ///< a shorter column keeps its top radius throughout
        double percentage = 15.0;                   ///< drives the merging of columns
        double diameterOfBossBottom = 2.2;
        double middleSupportDistance = 8.0;
        bool hornCollisionDetection = true;
        bool mainCollisionDetection = true;
        bool connCollisionDetection = true;
        bool crossCollisionDetection = true;
    } general;

    // No setting writes these.
    bool showTouchHelpLines = true;
    double scopeTopDrop = 0.0;
};
