#pragma once

#include <memory>
#include <vector>

#include "model/mesh_base.h"

/// Points for the host to draw. Changes are thread-safe and mark the model for rebuilding.
class PointModel : public MeshBase {
public:
    PointModel() = default;
    ~PointModel() override { leaveRegistry(); }
    PointModel(const PointModel&) = delete;
    PointModel& operator=(const PointModel&) = delete;

    void appendPoint(const std::vector<FVector3D>& more);
    void appendPoint(const FVector3D& point) { appendPoint(std::vector{point}); }
    /// A dotted line: both ends, and points at most 0.1 mm apart between them.
    void appendLine(const FVector3D& a, const FVector3D& b);
    void clear();
    /// Unguarded: read it while nobody appends.
    const std::vector<FVector3D>& getPointVec() const { return points; }

private:
    RWMutex pointMutex;
    std::vector<FVector3D> points;
};

/// The process-wide point model for debug drawing.
class DebugManager : public PointModel {
public:
    DebugManager() = default;
    ~DebugManager() override { leaveRegistry(); }
    DebugManager(const DebugManager&) = delete;
    DebugManager& operator=(const DebugManager&) = delete;

    static std::shared_ptr<DebugManager> GetInstance();
};
