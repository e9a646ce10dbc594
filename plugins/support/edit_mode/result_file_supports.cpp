#include "host/scene/model_selector.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "plugins/support/cache/point_file.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"

using supportbay::readPointFile;
using supportbay::supportCacheFolder;

namespace orbit_kernel {

void DLPSupportOp::autoVexaGenerateSupport() {
    const QList<ModelN*> models = selectionms();
    const QString folder = supportCacheFolder();
    for (int i = 0; i < models.size(); ++i) {
        ModelN& model = *models[i];
        std::vector<QVector3D> points;
        std::vector<QVector3D> normals;
        // An unreadable file has been reported; the model still gets its (empty) undo step.
        readPointFile(folder + QString("/result_%1.json").arg(i), points, normals);

        const QVector3D offset = model.localPosition();  // the file's points are in the model's own frame
        const slaWrapper::SLA_Support_Params params = paramsFor(model);
        for (std::size_t p = 0; p < std::min(points.size(), normals.size()); ++p) {
            model.createSupportFromPoint(points[p] + offset, normals[p], params, /*preview=*/false,
                                         /*fromBelow=*/false);
        }
        recordAdded(model);
        checkModelRange();
        updateRenderModel(&model);
    }
}

}  // namespace orbit_kernel
