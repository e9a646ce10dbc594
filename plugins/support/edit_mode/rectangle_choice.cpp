#include <unordered_set>

#include "host/render/fine_phong_entity.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "host/ui/kernel_ui.h"
#include "host/view/picking.h"
#include "host/view/visual_scene.h"
#include "plugins/support/edit_mode/dlp_support_op.h"

namespace orbit_kernel {
namespace {

constexpr QVector4D kRubberBandColor{0.2f, 0.8f, 0.2f, 1};
constexpr QVector4D kFaceHighlightColor{0.2f, 0.8f, 0.3f, 1};
constexpr float kHighlightOffset = 0.001f;  // mm above the faces

/// The pixels from corner to corner, both included; none when they share a row or a column.
QRect pixelsBetween(const QPoint& a, const QPoint& b) {
    if (a.x() == b.x() || a.y() == b.y()) return {};
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()) + 1, std::abs(a.y() - b.y()) + 1};
}

}  // namespace

void DLPSupportOp::showRubberBand(const QPoint& corner) const {
    if (pixelsBetween(m_pressPos, corner).isEmpty()) return;
    getKernelUI()->showRectangleSelector(QRect(m_pressPos, corner), kRubberBandColor);
}

void DLPSupportOp::rectSelectSupports(const QPoint& corner) {
    getKernelUI()->dismissRectangleSelector();
    const QRect pixels = pixelsBetween(m_pressPos, corner);
    if (pixels.isEmpty()) return;
    cancel();

    SupportData* reference = nullptr;
    std::vector<int> chosen;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            int faceId = -1;
            SupportData* data = pickSupportData({x, y}, &faceId);
            if (!data || (data != reference && !data->model()->hasSupport())) continue;
            if (!reference) {
                reference = data;
                reference->resetFaceIdCheckBookkeeping();
                m_deleteModel = reference->model();
            }
            if (data != reference) return;
            if (faceId >= 1 && !reference->faceIdBelongsToSameComponent(faceId)) chosen.push_back(faceId);
        }
    }
    if (chosen.empty()) return;

    setHoveredSupport(nullptr, 0);
    m_deleteFaceIds = std::move(chosen);
    reference->updateHoverStateOnRelativeEntities(m_deleteFaceIds, kChunkHighlighted);
    connect(reference, &SupportData::supportsReplaced, this, &DLPSupportOp::cancel, Qt::UniqueConnection);
}

void DLPSupportOp::rectSelectFaceids(const QPoint& corner) {
    getKernelUI()->dismissRectangleSelector();
    hideEntity(faceHighlight());
    m_filterFaceIds.clear();
    ModelN* target = takeSelections().value(0);
    if (!target) return;

    const QRect pixels = pixelsBetween(m_pressPos, corner);
    std::unordered_set<int> seen;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            int faceId = -1;
            if (checkPickModel({x, y}, nullptr, nullptr, &faceId) == target && seen.insert(faceId).second) {
                m_filterFaceIds << faceId;
            }
        }
    }
    if (m_filterFaceIds.isEmpty()) return;

    const std::vector<int> faces(m_filterFaceIds.begin(), m_filterFaceIds.end());
    Points corners;
    Points normals;
    if (target->traitManyTriangles(faces, corners, normals, kHighlightOffset)) {
        faceHighlight()->setMultiTriangles(corners, normals);
        faceHighlight()->setColor(kFaceHighlightColor);
        showEntity(faceHighlight());
    }
    target->setGenerateSupportsFilterFaceids(faces);
}

}  // namespace orbit_kernel
