#pragma once

#include <memory>
#include <vector>

#include "foundation/math/vectors.h"
#include "model/mesh_base.h"

class ModelBase;

/// Line segments (end points in pairs) or one strip, for the host to draw.
/// Changes are thread-safe and mark the model for rebuilding.
class LineModel : public MeshBase {
public:
    explicit LineModel(ModelBase* owner = nullptr) : belongModel(owner) {}
    ~LineModel() override { leaveRegistry(); }
    LineModel(const LineModel&) = delete;
    LineModel& operator=(const LineModel&) = delete;

    void line(const FVector3D& a, const FVector3D& b) { appendLineVec({a, b}); }
    void appendLineVec(const std::vector<FVector3D>& more);
    void clear();
    /// Negates coordinate `axis` (0, 1 or 2) of every point; any other axis changes none.
    void mirror(int axis);
    /// Every point p becomes `m.map(p) + shift`.
    void transform(const FMatrix4x4& m, const FVector3D& shift);

    /// Waits for a change in progress, but the list is unguarded afterwards.
    const std::vector<FVector3D>& getLineVec() const;
    ModelBase* getBelongModelBase() const { return belongModel; }

private:
    template <class Edit>
    void change(Edit edit);

    mutable RWMutex lineMutex;
    std::vector<FVector3D> points;
    ModelBase* belongModel;
};

/// A set of line strips. Thread-safe.
class LineStripModel {
public:
    explicit LineStripModel(ModelBase* owner) : belongModel(owner) {}

    void appendStrip(const std::vector<FVector3D>& points);
    void appendStrip(const std::vector<FVector2D>& points, float z);
    std::vector<std::shared_ptr<LineModel>> getLineModelVec() const;
    void clear();
    /// Every point p becomes `m.map(p) + shift`; with the identity nothing moves, whatever `shift` is.
    void applyMat(const FMatrix4x4& m, const FVector3D& shift);
    void mirror(int axis);

private:
    mutable RWMutex stripMutex;
    std::vector<std::shared_ptr<LineModel>> strips;
    ModelBase* belongModel;
};
