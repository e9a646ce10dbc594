#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"
#include "tests/kit/shapes.h"

/// Measured, but left in the coordinates of `triangles`.
inline std::unique_ptr<ModelBase> modelOf(const kit::Triangles& triangles) {
    auto model = std::make_unique<ModelBase>();
    kit::fill(model->mesh, triangles);
    model->calculateModelSize();
    return model;
}

inline kit::Triangles trianglesOf(const std::vector<FVector3D>& corners) {
    kit::Triangles triangles;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        triangles.push_back({corners[i], corners[i + 1], corners[i + 2]});
    return triangles;
}

inline kit::Triangles trianglesOf(const std::vector<DigEmptyTri>& tris) {
    kit::Triangles faces;
    for (const DigEmptyTri& tri : tris) faces.push_back({tri.pnt0, tri.pnt1, tri.pnt2});
    return faces;
}

/// A hollowing task that notes what its hooks see. Call `run` to do it on the test's own thread.
class TaskProbe : public DigEmptyBase {
public:
    struct Result {
        int code;
        std::string message;
        kit::Triangles wall;
        bool wallClosed;
        std::size_t seamsAsBuilt;
        std::vector<DigEmptyTri> lattice;
        float thickness;
    };

    TaskProbe() = default;
    ~TaskProbe() override { clear(); }
    TaskProbe(const TaskProbe&) = delete;
    TaskProbe& operator=(const TaskProbe&) = delete;

    ModelBase& add(const kit::Triangles& triangles) {
        models.push_back(owned_.emplace_back(modelOf(triangles)).get());
        return *models.back();
    }

    void hollowStart() override {}
    void hollowModelStart(ModelBase* model) override {
        if (onModelStart) onModelStart(model);
    }
    void hollowModelResult(ModelBase*, int code) override {
        results.push_back({code, taskMessage(), trianglesOf(hollow->getHollowTriVec()), hollow->wallClosed(),
                           hollow->seamsAsBuilt(), latticeTris, wallThickness});
    }
    void hollowEnd() override { ++ends; }

    std::function<void(ModelBase*)> onModelStart;
    std::vector<Result> results;
    int ends = 0;

private:
    std::vector<std::unique_ptr<ModelBase>> owned_;
};
