#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "driver/mem_manager_base.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "tests/kit/support_oracles.h"
#include "tests/kit/vector_checks.h"

using Elements = std::vector<Support*>;

/// A model that is ready for a run. Its coordinates are those of its triangles, over a platform at z = 0.
struct Scene {
    explicit Scene(kit::Triangles mesh) : triangles(std::move(mesh)) {
        kit::fill(model.mesh, triangles);
        model.calculateModelSize();
        // The group takes the platform to be half the height and the lift below the origin.
        model.translation.z = model.size.z / 2;
        model.setZDistanceFromPlatform(-model.translation.z);
        engine.init();
        detection.determineIntervalsAndLowPnts(/*withLowPnts=*/true, DetermineSupPnt::kGridProgress);
        engine.autoSupportInit();
    }

    Elements run(SupEditStatus status = SupEditStatus::Normal) {
        engine.autoSupportInit();
        return engine.autoSupport(status, listed);
    }
    /// All stages for points that look straight down.
    Elements runOn(const std::vector<FVector3D>& pnts) {
        for (const FVector3D& pnt : pnts) addMain(pnt);
        return engine.createSupportFunc(listed, mains, /*areaMode=*/false);
    }
    MainSupportData& addMain(const FVector3D& pnt, const FVector3D& normal = {0, 0, -1},
                             PntKind kind = PntKind::Ordinary) {
        return mains.emplace_back(MainSupportData::at({pnt, normal, kUnlimitedThickness, false}, kind, -1));
    }

    Elements all() const { return group.getAllSupport(/*withAll=*/false); }
    std::size_t count(SupportType type) const { return group.getAllSupport(type).size(); }
    std::vector<std::string> faults() const { return kit::supportFaults(all(), triangles, 0); }
    /// The support points that have a tip, sorted.
    std::vector<FVector3D> tipPoints() const {
        std::vector<FVector3D> pnts;
        for (const Support* element : all()) {
            if (element->isTip() && element->supPntInfo.normal != FVector3D()) pnts.push_back(element->supPntInfo.pos);
        }
        std::ranges::sort(pnts, {}, [](const FVector3D& p) { return std::tuple(p.x, p.y, p.z); });
        return pnts;
    }
    std::vector<AuxKind> auxKinds() const {
        std::vector<AuxKind> kinds;
        for (const AuxiSupportData& aux : auxes) kinds.push_back(aux.auxKind);
        return kinds;
    }

    const kit::Triangles triangles;
    ModelBase model;
    SupportGroupBase& group = supportGroup(model);
    ZyAddSupport& engine = *group.layoutEngine;
    DetermineSupPnt& detection = *engine.params->determine;
    Elements listed;
    Mains mains;
    Auxes auxes;
};

/// The shipped shapes, and default parameters before and after each test.
class LayoutTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES)); }
    void TearDown() override {
        para = {};
        MemManagerBase::GetInstance()->collect();
    }

    SupportPara& para = *SupportPara::GetInstance();
};

/// A square slab round the z axis.
inline kit::Triangles slab(float halfWidth, float bottom, float top) {
    return kit::box({-halfWidth, -halfWidth, bottom}, {halfWidth, halfWidth, top});
}

/// A base whose top is at z = 3, too wide to get past, and a smaller roof `gap` above it.
inline kit::Triangles roofOverBase(float gap) { return kit::joined(slab(22, 0, 3), slab(5, 3 + gap, 5 + gap)); }

inline testing::AssertionResult runs(const AuxiSupportData& aux, const FVector3D& from, const FVector3D& to) {
    const testing::AssertionResult start = kit::closeTo(aux.p0, from, 1e-3);
    return start ? kit::closeTo(aux.p1, to, 1e-3) : start;
}
