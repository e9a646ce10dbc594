#pragma once

#include <string>

class ModelBase;
class RaftSupport;
class Supports;

/// Builds the raft of a model from the raft parameters.
///
/// Its outline is the convex hull of the model's shadow and the columns' feet, scaled by `areaRatio`. "Skate" is a
/// tray, "Cross grid" and "Hexagonal grid" are plates with holes, each one closed mesh that stands on the platform.
/// "Bottom connected" is a pad at each foot, and the shortest bars that join them all.
class SupportRaft {
public:
    /// An empty name means the configured shape.
    explicit SupportRaft(const std::string& raftShape = {});

    /// Adds the raft to `cluster`, which need not belong to the model's group yet; the feet in both count. Sets the
    /// group's `raftProjOutlines`, `raftProjBoxes` and `raftBox2D`, and with `outlineOnly` does nothing else.
    /// Throws `std::runtime_error`, having changed nothing, for a grid with an absurd number of holes.
    void genRaft(Supports* cluster, ModelBase* model, bool outlineOnly, int /*unused*/, bool /*unused*/) const;
    /// A plate without triangles that holds the raft parameters. The caller owns it.
    RaftSupport* NewRaftObject() const;

    /// Of the bars and pads of a bottom-connected raft.
    static float bottomConnWidth();

private:
    unsigned raftType;
};
