#include "host/tools/layout_tool.h"

#include "host/jobs/run_job.h"
#include "host/scene/arrange.h"
#include "host/scene/packing.h"
#include "host/scene/space_manager.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

void moveToSpots(const std::vector<ModelNPtr>& models, const std::vector<PackedSpot>& spots) {
    SpaceManager::instance().edit([&] {
        for (std::size_t i = 0; i < models.size(); ++i) {
            ModelN* model = models[i].get();
            if (spots[i].turned) turnModels({model}, QQuaternion::fromAxisAndAngle(0, 0, 1, 90));
            model->translate(QVector3D(spots[i].centre - footprintOf(*model).center()));
        }
    });
    if (!std::ranges::all_of(spots, &PackedSpot::inside)) {
        showMessage(LayoutTool::tr("Not all models fit on the platform. The rest were put behind it."));
    }
}

}  // namespace

void LayoutTool::autoLayout(int mode) {
    const std::vector<ModelNPtr> models = keepAlive(modelns());
    std::vector<QSizeF> sizes;
    sizes.reserve(models.size());
    for (const ModelNPtr& model : models) sizes.push_back(footprintOf(*model).size());
    const QVector3D platform = SpaceManager::instance().printSetup().platformSize;
    const QSizeF area(platform.x() - 2 * m_margin, platform.y() - 2 * m_margin);

    zvkernel::runJob(
        "qzvutil::Nest2DJobEx", tr("Arranging models"),
        [sizes, area, gap = m_spacing, mayTurn = mode == 0](viewkit_core::Progressor&) {
            return packRectangles(sizes, area, gap, mayTurn);
        },
        [models](const std::vector<PackedSpot>& spots) { moveToSpots(models, spots); });
}

}  // namespace orbit_kernel
