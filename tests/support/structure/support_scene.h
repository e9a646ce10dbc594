#pragma once

#include <gtest/gtest.h>

#include "driver/mem_manager_base.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/cascade/cas_support.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/near_points.h"

using Elements = std::vector<Support*>;
using enum SupportType;

/// A model with one cluster, the shipped shapes and default parameters. Without a mesh its platform is at z = 0.
class SupportScene : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES));
        group.pushBackSupports(cluster);
    }
    void TearDown() override {
        para = {};
        MemManagerBase::GetInstance()->collect();
    }

    /// `triangles` are centred on the origin, and hang 5 mm above the platform.
    void load(const kit::Triangles& triangles) {
        kit::fill(model.mesh, triangles);
        model.proceseModelAfterLoad(false, false);
        model.setZDistanceFromPlatform(5);
        group.layoutEngine->init();
    }

    Support* add(SupportType type, const FVector3D& top, const FVector3D& bottom) {
        return cluster->addOneSupport(type, top, bottom, /*ownRadii=*/false, 0, 0);
    }
    Support* addBall(SupportType type, const FVector3D& centre) {
        return add(type, centre + FVector3D(0, 0, 0.5f), centre - FVector3D(0, 0, 0.5f));
    }
    /// With its boss and pad.
    Support* addColumn(const FVector3D& top) {
        const FVector3D foot(top.x, top.y, group.getZCoordGround());
        return group.placement().genMainSupStruct(cluster, top, foot, false, false, /*ownRadii=*/false, 0, 0);
    }
    std::size_t count(SupportType type) const { return group.getAllSupport(type).size(); }

    SupportPara& para = *SupportPara::GetInstance();
    ModelBase model;
    SupportGroupBase& group = supportGroup(model);
    CasSupport& cascade = *group.casSupport;
    Supports* cluster = new Supports;
};
