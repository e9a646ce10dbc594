#pragma once

#include <gtest/gtest.h>

#include "model/model_base.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/support_para.h"
#include "tests/kit/shapes.h"

/// A model whose coordinates are those of its triangles, over a platform at z = 0.
struct PlacedModel {
    explicit PlacedModel(const kit::Triangles& triangles) {
        kit::fill(model.mesh, triangles);
        model.calculateModelSize();
    }

    const std::vector<DetermResultSupPnt>& detect() {
        detection.determine(/*area=*/false, DetermineSupPnt::kPointProgress);
        return grid.resultPnts;
    }

    ModelBase model;
    ZyAddSupportParams context{&model};
    DetermineSupPnt& detection = *context.determine;
    DetermineSupPntParams& grid = detection.params;
};

/// Every test starts from, and leaves behind, the default support parameters.
class WithDefaultParameters : public testing::Test {
public:
    WithDefaultParameters() = default;
    ~WithDefaultParameters() override { para = {}; }
    WithDefaultParameters(const WithDefaultParameters&) = delete;
    WithDefaultParameters& operator=(const WithDefaultParameters&) = delete;

protected:
    SupportPara& para = *SupportPara::GetInstance() = {};
};

/// A roof from z = 12 to 13 over a base whose top is at `baseTop`, both 10 mm square round the z axis.
inline kit::Triangles roofOverBase(float baseTop) {
    return kit::joined(kit::box({-5, -5, 0}, {5, 5, baseTop}), kit::box({-5, -5, 12}, {5, 5, 13}));
}
