#include "hollow/lattice/column_prepro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/lattice/fill_inner_cross.h"
#include "hollow/lattice/hex_col_info.h"
#include "hollow/lattice/vertical_probe.h"
#include "model/model_base.h"

namespace {

constexpr float kProbeOvershoot = 1;    // mm
constexpr float kPreviewOvershoot = 2;  // mm
// The diagonal of a unit square to seven decimals, which the square pattern's cell is made with: a closer value
// moves the cell of most column sizes by a float step.
constexpr double kSquareDiagonal = 1.4142135;

template <class Store>
std::shared_ptr<Store> instanceOf() {
    static std::shared_ptr<Store> instance;
    const RWMutex::WriteMutex lock(Store::InstanceMutex);
    if (!instance) instance = std::make_shared<Store>();
    return instance;
}

/// A pattern along one axis; all but the first in cells.
struct Pattern {
    double cell;
    double anchor;  // from the model's lower bound, without an offset
    int period;
    int margin;
    int lead;  // further cells before the anchor
};

struct AxisLayout {
    float origin;
    float end;
    int start;
};

AxisLayout layOutAxis(const Pattern& pattern, float low, float high, float offset) {
    const double period = pattern.period * pattern.cell;
    double phase = -offset - period * std::trunc(-offset / period);
    if (phase < 0) phase += period;

    const float anchor = static_cast<float>(low + pattern.anchor * pattern.cell) + static_cast<float>(phase);
    const int cellsBefore = truncateTo((anchor - low) / pattern.cell + pattern.lead);
    const auto firstCell = static_cast<float>(anchor - 0.5 * pattern.cell - cellsBefore * pattern.cell);
    const double margin = pattern.margin * pattern.cell;
    return {static_cast<float>(firstCell - margin), static_cast<float>(high + margin), cellsBefore + pattern.margin};
}

void layOutGrid(const ModelBase& model, const Pattern& alongX, const Pattern& alongY, const FVector2D& offset,
                FVector2D& origin, PairInt& start, BoundBox2D& box) {
    const AxisLayout x = layOutAxis(alongX, model.minPnt.x, model.maxPnt.x, offset.x);
    const AxisLayout y = layOutAxis(alongY, model.minPnt.y, model.maxPnt.y, offset.y);
    origin = {x.origin, y.origin};
    start = {x.start, y.start};
    box.set(origin, FVector2D(x.end, y.end));
}

void appendPrism(const HexColInfo& column, int cornerCount, float bottom, float top, std::vector<FVector3D>& out) {
    const auto at = [&](int corner, float z) {
        return FVector3D(column.pnts[(corner + cornerCount) % cornerCount], z);
    };
    const FVector2D centre = column.centre(cornerCount);
    for (int k = 0; k < cornerCount; ++k) {
        out.insert(out.end(), {at(k, top), at(k + 1, bottom), at(k, bottom)});
        out.insert(out.end(), {at(k + 1, top), at(k + 1, bottom), at(k, top)});
    }
    for (int k = 0; k < cornerCount; ++k) out.insert(out.end(), {{centre, bottom}, at(k - 1, bottom), at(k, bottom)});
    for (int k = 0; k < cornerCount; ++k) out.insert(out.end(), {{centre, top}, at(k + 1, top), at(k, top)});
}

}  // namespace

void ColumnPreproOp::init(const std::vector<ModelBase*>& newModels, float columnSize, float columnGap) {
    std::vector<ModelBase*> given = newModels;  // which may be `models` itself
    clear();
    models = std::move(given);
    colSize = columnSize;
    gap = columnGap;
    deriveCellSizes();

    colBase.resize(models.size());
    origins.resize(models.size());
    bounds.resize(models.size());
    startCells.resize(models.size());
    previewTris.resize(models.size());
}

void ColumnPreproOp::clear() {
    // The base sizes stay until a pass sets them again; `init` only resizes them.
    models.clear();
    origins.clear();
    bounds.clear();
    startCells.clear();
    previewTris.clear();
}

int ColumnPreproOp::indexOf(const ModelBase* model) const {
    const auto found = std::ranges::find(models, model);
    return found == models.end() ? -1 : static_cast<int>(found - models.begin());
}

void ColumnPreproJob::prepareSlicer(ModelBase* model) {
    model->applyTransformModel(false, nullptr, nullptr);
    xySlicer = prepareVerticalProbes(*model);
}

void ColumnPreproJob::completeEntry(ColumnPreproOp& store, int index, int cornerCount) const {
    store.colBase[index] = baseSize;

    GridFastTempl<DigEmptyCellType> grid;
    grid.dx = cellX;
    grid.dy = cellY;
    grid.dz = cellZ;
    const BoundBox2D& box = store.bounds[index];
    grid.layOut(BoundBox({box.min, 0}, {box.max, 0}), /*margin=*/0, /*centred=*/false);

    const auto preview = cornerCount == kHexagonCorners ? &FillInnerCross::hexPreview : &FillInnerCross::quadPreview;
    const PairInt start = store.startCells[index];
    std::vector<HexColInfo> columns;
    (FillInnerCross().*preview)(&grid, start.x, start.y, store.shrinkRatio(), columns);

    const ModelBase& model = *store.models[index];
    store.previewTris[index].clear();
    for (const HexColInfo& column : columns) {
        const std::vector<float> hits =
            VerticalProbe(*xySlicer, column.centre(cornerCount))
                .crossings(model.minPnt.z - kProbeOvershoot, model.maxPnt.z + kProbeOvershoot);
        if (hits.empty()) continue;
        const auto [lowest, highest] = std::ranges::minmax(hits);
        appendPrism(column, cornerCount, lowest - kPreviewOvershoot, highest + kPreviewOvershoot,
                    store.previewTris[index]);
    }
}

// ---- Hexagons

std::shared_ptr<HexPreproOp> HexPreproOp::GetInstance() { return instanceOf<HexPreproOp>(); }

void HexPreproOp::deriveCellSizes() {
    baseSize = static_cast<float>(colSize * 0.5 * 1.5);
    cellY = baseSize / static_cast<float>(cellsPerSize);
    cellX = cellWidthFor(cellY);
    cellZ = (cellX + cellY) / 2;
}

float HexPreproOp::shrinkRatio() const { return static_cast<float>(gap / (colSize * std::numbers::sqrt3 * 0.5)); }

void HexPreproOp::tmpInit(ModelBase* model) {
    HexPreproJob job(*this);
    job.preprocessHex0(model);
    job.preprocessHex(model, {});
}

void HexPreproJob::preprocess() {
    const auto store = HexPreproOp::GetInstance();
    ColumnSizes::operator=(*store);
    for (ModelBase* model : store->models) {
        preprocessHex0(model);
        preprocessHex(model, FVector2D(model->getOffset()));
    }
}

void HexPreproJob::preprocessHex(ModelBase* model, const FVector2D& offset) {
    const auto store = HexPreproOp::GetInstance();
    const int index = store->indexOf(model);
    if (index < 0) return;
    genHexInfoByOffset(model, offset, store->origins[index], store->startCells[index], store->bounds[index]);
    completeEntry(*store, index, kHexagonCorners);
}

void HexPreproJob::genHexInfoByOffset(const ModelBase* model, const FVector2D& offset, FVector2D& origin,
                                      PairInt& start, BoundBox2D& box) const {
    layOutGrid(*model, {.cell = cellX, .anchor = 0.5, .period = 2, .margin = 4, .lead = 1},
               {.cell = cellY, .anchor = 1.5, .period = 4, .margin = 4, .lead = 0}, offset, origin, start, box);
}

// ---- Squares

std::shared_ptr<QuadPreproOp> QuadPreproOp::GetInstance() { return instanceOf<QuadPreproOp>(); }

void QuadPreproOp::deriveCellSizes() {
    baseSize = static_cast<float>(colSize / kSquareDiagonal * 0.5);
    cellX = cellY = cellZ = baseSize;
}

float QuadPreproOp::shrinkRatio() const { return static_cast<float>(gap * std::numbers::sqrt2 / colSize); }

void QuadPreproOp::tmpInit(ModelBase* model) {
    QuadPreproJob job(*this);
    job.preprocessQuad0(model);
    job.preprocessQuad(model, {});
}

void QuadPreproJob::preprocess() {
    const auto store = QuadPreproOp::GetInstance();
    ColumnSizes::operator=(*store);
    for (ModelBase* model : store->models) {
        preprocessQuad0(model);
        preprocessQuad(model, FVector2D(model->getOffset()));
    }
}

void QuadPreproJob::preprocessQuad(ModelBase* model, const FVector2D& offset) {
    const auto store = QuadPreproOp::GetInstance();
    const int index = store->indexOf(model);
    if (index < 0) return;
    cellX = cellY = cellZ = baseSize;
    genQuadInfoByOffset(model, offset, store->origins[index], store->startCells[index], store->bounds[index]);
    completeEntry(*store, index, kSquareCorners);
}

void QuadPreproJob::genQuadInfoByOffset(const ModelBase* model, const FVector2D& offset, FVector2D& origin,
                                        PairInt& start, BoundBox2D& box) const {
    layOutGrid(*model, {.cell = baseSize, .anchor = 0.5, .period = 2, .margin = 2, .lead = 1},
               {.cell = baseSize, .anchor = 0.5, .period = 2, .margin = 2, .lead = 0}, offset, origin, start, box);
}
