#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "support/layout/zy_add_support.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "tests/kit/near_points.h"
#include "tests/kit/shapes.h"

/// Room for hand-placed columns within 60 mm of the origin, with the platform at z = 0.
class ColumnSite : public testing::Test {
public:
    ColumnSite() = default;
    ~ColumnSite() override { para = usualPara_; }
    ColumnSite(const ColumnSite&) = delete;
    ColumnSite& operator=(const ColumnSite&) = delete;

protected:
    /// Call it once the parameters are set. The model is `obstacles`, and two specks that mark out the site.
    void open(const kit::Triangles& obstacles = {}) {
        kit::fill(model.mesh,
                  kit::joined(kit::box({-61, -61, 90}, {-60, -60, 91}), kit::box({60, 60, 90}, {61, 61, 91})));
        kit::fill(model.mesh, obstacles);
        model.calculateModelSize();
        engine.init();
        engine.autoSupportInit();
    }
    void allowMerging() { para.general.percentage = 100; }

    MainSupportData& addMain(MainKind kind, const FVector3D& top, float low) {
        MainSupportData& main = mains.emplace_back();
        main.mainKind = kind;
        main.pntKind = PntKind::Ordinary;
        main.ownerIndex = -1;
        main.columnTop = top;
        main.columnBottom = {top.x, top.y, low};
        return main;
    }
    void addOnPlatform(const std::vector<FVector3D>& tops) {
        for (const FVector3D& top : tops) addMain(MainKind::ToPlatform, top, top.z);
    }

    MainSupTreeData& entryAt(float x, float y) {
        for (const auto& entry : engine.params->treeData) {
            if (entry->pos2d == FVector2D(x, y)) return *entry;
        }
        throw std::out_of_range("no column there");
    }

    std::ptrdiff_t count(AuxKind kind) const { return std::ranges::count(auxes, kind, &AuxiSupportData::auxKind); }
    bool has(AuxKind kind, const FVector3D& p0, const FVector3D& p1 = {}) const {
        return std::ranges::any_of(auxes, [&](const AuxiSupportData& aux) {
            return aux.auxKind == kind && aux.p0.distanceToPoint(p0) < 1e-3f && aux.p1.distanceToPoint(p1) < 1e-3f;
        });
    }
    /// The ladder rungs between two columns.
    Auxes rungs(const FVector2D& a, const FVector2D& b) const {
        Auxes found = auxes;
        std::erase_if(found, [&](const AuxiSupportData& aux) {
            const FVector2D from(aux.p0), to(aux.p1);
            return !aux.ownRadii || !((from == a && to == b) || (from == b && to == a));
        });
        return found;
    }
    bool braced(const FVector2D& a, const FVector2D& b) const { return !rungs(a, b).empty(); }

    SupportPara& para = *SupportPara::GetInstance();
    ModelBase model;
    SupportGroupBase& group = supportGroup(model);
    ZyAddSupport engine{&group};
    Mains mains;
    TriColumns tris;
    Auxes auxes;

private:
    const SupportPara usualPara_ = std::exchange(para, {});
};
