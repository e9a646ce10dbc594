// Times the stages of a support layout on STL files, or on two finely meshed rings above each other; once with the
// default distance between tips and once with a dense one.

#include <map>
#include <thread>

#include "bench/report.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"

namespace {

using Clock = std::chrono::steady_clock;

/// By the report that ends them.
const std::map<float, const char*> kStages{{90, "points"},
                                           {93, "columns along the normal"},
                                           {94, "vertical columns"},
                                           {95, "joining"},
                                           {96, "on the model"},
                                           {97, "short pillars"},
                                           {97.2f, "elements"},
                                           {97.3f, "legs"},
                                           {98, "raft and hand-over"}};

void measure(const std::string& name, const kit::Triangles& triangles) {
    ModelBase model;
    kit::fill(model.mesh, triangles);
    model.proceseModelAfterLoad(true, /*addToTranslation=*/false);
    model.setZDistanceFromPlatform(5);
    SupportGroupBase& group = supportGroup(model);
    ZyAddSupport& engine = *group.layoutEngine;
    DetermineSupPnt& detection = *engine.params->determine;

    bench::reportTime(name + ": init", bench::seconds([&] { engine.init(); }));
    bench::reportTime("  detection", bench::seconds([&] { detection.determine(/*area=*/false, 2); }));
    std::vector<Support*> replaced;
    group.updataRaft(nullptr, replaced, {});

    std::map<float, double> stageSeconds;
    double longestSilence = 0;
    Clock::time_point lastReport = Clock::now();
    float lastPercent = 0;
    engine.setCallProgressBackFunc([&](float percent, int, qel::ProgressBase*) {
        const double silence = std::chrono::duration<double>(Clock::now() - lastReport).count();
        // A repeated report comes from within the next stage.
        stageSeconds[(percent == lastPercent ? kStages.upper_bound(percent) : kStages.lower_bound(percent))->first] +=
            silence;
        longestSilence = std::max(longestSilence, silence);
        lastPercent = percent;
        lastReport = Clock::now();
    });
    engine.autoSupportInit();
    const std::vector<Support*> elements = engine.autoSupport(SupEditStatus::Normal, replaced);

    for (const auto& [percent, seconds] : stageSeconds)
        bench::reportTime(std::string("  ") + kStages.at(percent), seconds);
    bench::reportTime("  longest wait for a cancel", longestSilence);
    bench::reportFigure("  points", static_cast<double>(detection.touchPnts.size()), "");
    bench::reportFigure("  tips", static_cast<double>(std::ranges::count_if(elements, &Support::isTip)), "");
    bench::reportFigure("  elements", static_cast<double>(elements.size()), "");
}

void measureSparseAndDense(const std::string& name, const kit::Triangles& triangles) {
    SupportPara& para = *SupportPara::GetInstance();
    para.raft.raftShape = "Skate";
    para.general.supportEnhancedAutomaticEnable = true;
    for (const int distance : {4, 1}) {
        para.general.touchTipDistance = distance;
        measure(name + ", tips " + std::to_string(distance) + " mm apart", triangles);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const kit::SharedPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    if (!SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES)) return 1;
    if (argc < 2) {
        measureSparseAndDense("rings", kit::joined(kit::torus({}, 30, 10, 700), kit::torus({5, 0, 40}, 30, 10, 700)));
    }
    for (int i = 1; i < argc; ++i) measureSparseAndDense(argv[i], kit::readBinaryStl(argv[i]));
}
