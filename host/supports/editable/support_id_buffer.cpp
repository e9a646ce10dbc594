#include "host/supports/editable/support_id_buffer.h"

#include "host/supports/editable/support_data.h"
#include "host/view/camera_controller.h"
#include "host/view/picking.h"

namespace orbit_kernel {
namespace {

constexpr int kTile = 16;             // px
constexpr float kEdgeStretch = 1.2f;  // perspective widens what lies near the view's edge

/// Where a shape can show, seen by the camera as it is now.
class Projector {
public:
    struct Footprint {
        QRect pixels;  ///< inside the view; may be empty
        float nearest = 0;
    };

    explicit Projector(const QRect& view) : m_view(view) {
        const CameraController& camera = CameraController::instance();
        m_toEye.lookAt(camera.eye(), camera.target(), camera.up());
        m_perspective = camera.perspective();
        m_scale = camera.projectionMatrix()(1, 1) * static_cast<float>(camera.viewport().height()) / 2;
        m_middle = QRectF({}, camera.viewport()).center();
    }

    Footprint operator()(const slaWrapper::ElementShape& shape) const {
        // The shape lies within the hull of these three balls.
        const std::pair<QVector3D, float> balls[] = {
            {shape.from, shape.fromRadius},
            {shape.to, shape.toRadius},
            {shape.ballRadius > 0 ? shape.ballCenter : shape.to, shape.ballRadius}};
        QRectF area;
        float nearest = FLT_MAX;
        int notInFront = 0;
        for (const auto& [center, radius] : balls) {
            const QVector3D seen = m_toEye.map(center);
            const float front = -seen.z() - radius;
            nearest = std::min(nearest, front);
            if (front <= 0) {
                ++notInFront;
                continue;
            }
            const QPointF place = m_middle + QPointF(seen.x(), -seen.y()) * m_scale / (m_perspective ? -seen.z() : 1);
            const qreal reach = kEdgeStretch * radius * m_scale / (m_perspective ? front : 1) + 1;
            area |= QRectF(place.x() - reach, place.y() - reach, 2 * reach, 2 * reach);
        }
        if (notInFront == std::ssize(balls)) return {};
        return {notInFront > 0 ? m_view : (area & m_view).toAlignedRect(), nearest};
    }

private:
    QRect m_view;
    QMatrix4x4 m_toEye;
    bool m_perspective;
    float m_scale;  // px for each mm, in perspective at a distance of 1
    QPointF m_middle;
};

}  // namespace

void SupportIdBuffer::reset(const QList<ModelN*>& models) {
    m_view = QRect({}, CameraController::instance().viewport().toSize());
    m_columns = m_view.right() / kTile + 1;
    m_tiles.resize(static_cast<std::size_t>(m_columns) * (m_view.bottom() / kTile + 1));
    for (Tile& tile : m_tiles) {
        tile.items.clear();
        tile.shown.clear();
    }
    m_items.clear();
    m_solidModels.clear();

    const Projector footprintOf(m_view);
    for (ModelN* model : models) {
        if (!model->isVisible()) continue;
        if (!model->isTransparent()) m_solidModels.emplace_back(model->modelNData(), model->globalMatrix());

        SupportData* data = model->supportData();
        for (const SlaSupportChunkEntity* entity : data->entities()) {
            for (int chunk = 0; chunk < SlaSupportChunkEntity::kChunks; ++chunk) {
                const slaWrapper::ElementShape* shape = entity->chunks()[chunk].shape.get();
                if (!shape) continue;
                const auto [pixels, nearest] = footprintOf(*shape);
                add({shape, {data, data->faceIdOf(entity->findIdByChunk(chunk), entity->type())}, pixels, nearest});
            }
        }
    }
}

void SupportIdBuffer::add(const Item& item) {
    if (item.pixels.isEmpty()) return;
    for (int row = item.pixels.top() / kTile; row <= item.pixels.bottom() / kTile; ++row) {
        for (int column = item.pixels.left() / kTile; column <= item.pixels.right() / kTile; ++column) {
            m_tiles[row * m_columns + column].items.push_back(static_cast<int>(m_items.size()));
        }
    }
    m_items.push_back(item);
}

SupportPick SupportIdBuffer::at(const QPoint& pixel) {
    if (!m_view.contains(pixel)) return {};
    Tile& tile = m_tiles[pixel.y() / kTile * m_columns + pixel.x() / kTile];
    if (tile.items.empty()) return {};

    const QPoint inTile(pixel.x() % kTile, pixel.y() % kTile);
    if (tile.shown.empty()) fill(tile, pixel - inTile);
    const int item = tile.shown[inTile.y() * kTile + inTile.x()];
    return item < 0 ? SupportPick{} : m_items[item].pick;
}

void SupportIdBuffer::fill(Tile& tile, const QPoint& corner) const {
    std::ranges::stable_sort(tile.items, {}, [this](int item) { return m_items[item].nearest; });
    for (int y = corner.y(); y < corner.y() + kTile; ++y) {
        for (int x = corner.x(); x < corner.x() + kTile; ++x) tile.shown.push_back(itemAt(tile, {x, y}));
    }
}

int SupportIdBuffer::itemAt(const Tile& tile, const QPoint& pixel) const {
    const viewkit_3d::Ray ray = visRay(pixel);
    auto [from, to] = shownStretch(ray);
    int first = -1;
    for (const int index : tile.items) {
        const Item& item = m_items[index];
        if (item.nearest > to) break;
        if (!item.pixels.contains(pixel)) continue;
        if (const auto distance = item.shape->firstHit(ray, from, to)) {
            to = *distance;
            first = index;
        }
    }
    const auto hides = [start = ray.at(from), end = ray.at(to)](const slaWrapper::Subject& model) {
        return model.firstContact(start, end).has_value();
    };
    return first >= 0 && std::ranges::none_of(m_solidModels, hides) ? first : -1;
}

}  // namespace orbit_kernel
