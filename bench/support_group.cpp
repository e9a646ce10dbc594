// 40,000 support elements: their bookkeeping, in one cluster as an automatic run leaves them and in 5,000; and
// building, renewing and selecting them as a forest of 5,000 columns.

#include "bench/report.h"
#include "driver/mem_manager_base.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/cascade/cas_support.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "tests/kit/shapes.h"

namespace {

constexpr int kElements = 40'000;

void timeGroup(int clusterCount) {
    ModelBase model;
    SupportGroupBase& group = supportGroup(model);
    const auto fill = [&] {
        for (int c = 0; c < clusterCount; ++c) {
            auto* cluster = new Supports;
            group.pushBackSupports(cluster);
            for (int i = 0; i < kElements / clusterCount; ++i) {
                cluster->pushSupport2Vec(GenerateSupport::genSupportObj(SupportType::Main, {0, 0, 1}, {}, 1, 1));
            }
        }
    };
    const auto eraseEach = [&] {
        for (Support* element : group.getAllSupport(/*withAll=*/false))
            group.eraseSupport(element, /*deleteLater=*/true);
        MemManagerBase::GetInstance()->collect();
    };
    bench::reportTime("support group: make and add, clusters: " + std::to_string(clusterCount), bench::seconds(fill));
    bench::reportTime("  list all", bench::seconds([&] { group.getAllSupport(/*withAll=*/false); }, 3));
    bench::reportTime("  erase one by one and free", bench::seconds(eraseEach));
}

constexpr int kColumns = 5'000;
constexpr float kRoofZ = -1;

FVector3D columnPlace(int index, float z) {
    const int column = index % 100, row = index / 100;
    return {column * 2.0f - 99, row * 2.0f - 49, z};
}

SupportGroupBase& hangRoof(ModelBase& model) {
    kit::fill(model.mesh, kit::box({-100, -50, kRoofZ}, {100, 50, -kRoofZ}));
    model.proceseModelAfterLoad(false, false);
    model.setZDistanceFromPlatform(20);
    supportGroup(model).layoutEngine->init();
    return supportGroup(model);
}

void plantForest(SupportGroupBase& group) {
    auto* cluster = new Supports;
    const FVector3D up(0, 0, 0.5f);
    const auto add = [&](SupportType type, const FVector3D& top, const FVector3D& bottom) {
        cluster->addOneSupport(type, top, bottom, /*ownRadii=*/false, 0, 0);
    };
    for (int i = 0; i < kColumns; ++i) {
        const FVector3D tip = columnPlace(i, kRoofZ);
        const FVector3D hornFoot = columnPlace(i, -3);
        add(SupportType::UpwardTouch, tip + up, tip - up);
        add(SupportType::UpwardHorn, tip, hornFoot);
        add(SupportType::Joint, hornFoot + up, hornFoot - up);
        group.placement().genMainSupStruct(cluster, hornFoot, columnPlace(i, group.getZCoordGround()), false, false,
                                           false, 0, 0);
        for (const float z : {-5.0f, -10.0f}) add(SupportType::Main, columnPlace(i, z), columnPlace(i ^ 1, z - 2));
    }
    group.pushBackSupports(cluster);
}

void timeForest() {
    ModelBase model;
    SupportGroupBase& group = hangRoof(model);
    bench::reportTime("forest: build the meshes", bench::seconds([&] { plantForest(group); }));
    bench::reportTime("  mark the contact points", bench::seconds([&] { group.updataTouchModel(); }));

    std::vector<Support*> taken;
    const std::vector<Support*> tips = group.getAllSupport(SupportType::UpwardHorn);
    bench::reportTime("  select one tip", bench::seconds([&] { group.casSupport->casSelectSupport(tips[77], taken); }));
    bench::reportTime("  select all tips", bench::seconds([&] { group.casSupport->casSelectSupports(tips, taken); }));
    group.deselectSupports();

    for (const std::string shape : {"Skate", "Cross grid", "Hexagonal grid", "Bottom connected", "None"}) {
        SupportPara::GetInstance()->raft.raftShape = shape;
        bench::reportTime("  renew the raft: " + shape, bench::seconds([&] {
                              const MemManagerBase::Reader reader;
                              std::vector<Support*> removed;
                              group.updataRaft(nullptr, removed, shape);
                              group.eraseSupports(removed, /*deleteLater=*/true);
                          }));
    }
}

void timeHandPlacement() {
    ModelBase model;
    SupportGroupBase& group = hangRoof(model);
    SupportPara::GetInstance()->raft.raftShape = "Bottom connected";
    bench::reportTime("5,000 supports by hand, bottom connected", bench::seconds([&] {
                          for (int i = 0; i < kColumns; ++i)
                              group.onAddOneSupportByHand(columnPlace(i, kRoofZ), {0, 0, -1}, true);
                      }));
}

}  // namespace

int main() {
    for (const int clusterCount : {1, 5'000}) timeGroup(clusterCount);
    if (!SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES)) return 1;
    timeForest();
    timeHandPlacement();
}
