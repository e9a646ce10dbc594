// Columns on a regular pattern under the model, each of which may carry several tips.

#include <algorithm>
#include <numbers>
#include <numeric>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"
#include "support/layout/layout_settings.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_para.h"

namespace {

constexpr int kBisections = 5;

/// The model's footprint, and the equilateral triangles that are laid over it.
struct Pattern {
    explicit Pattern(const ModelBase& model)
        : min(model.minPnt),
          max(model.maxPnt),
          centre((min + max) * 0.5),
          side(SupportPara::GetInstance()->general.middleSupportDistance),
          rowHeight(side * std::numbers::sqrt3 / 2) {}

    DVector2D min;
    DVector2D max;
    DVector2D centre;
    double side;
    double rowHeight;
};

std::vector<FVector2D> latticePositions(const Pattern& pattern) {
    std::vector<FVector2D> positions;
    const auto addRow = [&](double y, bool odd) {
        const double start = pattern.centre.x + (odd ? pattern.side / 2 : 0);
        for (double x = start; x > pattern.min.x; x -= pattern.side) positions.emplace_back(DVector2D(x, y));
        for (double x = start + pattern.side; x < pattern.max.x; x += pattern.side) {
            positions.emplace_back(DVector2D(x, y));
        }
    };
    bool odd = false;
    for (double y = pattern.centre.y; y < pattern.max.y; y += pattern.rowHeight, odd = !odd) addRow(y, odd);
    odd = true;
    for (double y = pattern.centre.y - pattern.rowHeight; y > pattern.min.y; y -= pattern.rowHeight, odd = !odd) {
        addRow(y, odd);
    }
    return positions;
}

/// Three corners for each triangle.
std::vector<FVector2D> trianglePositions(const Pattern& pattern) {
    std::vector<double> xs{pattern.centre.x};
    while (xs.back() > pattern.min.x - pattern.side) xs.push_back(xs.back() - pattern.side);
    std::ranges::reverse(xs);
    while (xs.back() < pattern.max.x + pattern.side) xs.push_back(xs.back() + pattern.side);

    std::vector<FVector2D> corners;
    const auto addTriangle = [&](double x0, double x1, double baseY, double apexY) {
        for (const DVector2D& corner : {DVector2D(x0, baseY), DVector2D(x1, baseY), DVector2D((x0 + x1) / 2, apexY)}) {
            corners.emplace_back(corner);
        }
    };
    const auto addBand = [&](double y) {
        const double middle = y + pattern.rowHeight;
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) addTriangle(xs[k], xs[k + 1], y, middle);
        for (std::size_t k = 0; k + 2 < xs.size(); k += 2) {
            addTriangle(xs[k + 2], xs[k + 1], middle + pattern.rowHeight, middle);
        }
    };
    const double band = 3 * pattern.rowHeight;
    for (double y = pattern.centre.y; y < pattern.max.y + band; y += band) addBand(y);
    for (double y = pattern.centre.y - band; y > pattern.min.y - band; y -= band) addBand(y);
    return corners;
}

/// Appends a column, as tall as its free space, for each place where one can stand at `pos`.
void addColumnsAt(const ZyAddSupportParams& context, const FVector2D& pos, std::int32_t groupId, TriColumns& groundTris,
                  TriColumns& upperTris) {
    const SupportPara& para = *SupportPara::GetInstance();
    const double minSpan =
        2 * para.top.connectLength + para.general.supportConnMinHeight + 1.5 * para.general.middleSupportDistance;
    const float ground = context.getZCoordGround();
    const DetermineSupPntParams& grid = context.determine->params;
    const int cell = grid.cellOf(pos.x, pos.y);
    const DetermineSupPntParams::Intervals intervals = grid.intervalsOf(cell);
    if (intervals.empty()) {
        groundTris.push_back({MainSupportDataTri::kBesideModel, groupId, pos, ground, context.model->maxPnt.z, true});
    }
    for (std::size_t index = 0; index < intervals.size(); ++index) {
        const DetermSupPntInterval& space = intervals[index];
        if (!space.isOuter() || space.has(kSealedFlag)) continue;
        const std::uint64_t key = VexaMathHelper::edgeKey2(cell, static_cast<int>(index));
        if (index == 0) {
            groundTris.push_back({key, groupId, FVector2D(space.pnt), ground, space.zHigh, true});
        } else if (space.height() > minSpan) {
            upperTris.push_back({key, groupId, FVector2D(space.pnt), space.zLow, space.zHigh, true});
        }
    }
}

/// Lowers the tops of columns until they are clear of the model.
class ColumnFitter {
public:
    explicit ColumnFitter(const ZyAddSupportParams& placement)
        : context(placement),
          para(*SupportPara::GetInstance()),
          drop(static_cast<float>(std::max(para.top.connectLength, 2 * para.middle.upDiameter))) {}

    void fitOnPlatform(MainSupportDataTri& column) const {
        const float ground = context.getZCoordGround();
        const auto lowestTop = static_cast<float>(ground + footPlateThickness(para) + para.general.heightOfBoss +
                                                  para.general.supportConnMinHeight);
        const float target = std::max(column.zHigh - drop, column.zLow);
        const auto top =
            target < lowestTop ? std::nullopt : highestFreeTop(column.pos2d, ground, lowestTop, target, false);
        column.valid = top.has_value();
        column.zHigh = top.value_or(column.zHigh);
    }

    void fitOnModel(MainSupportDataTri& column) const {
        const double shortest = para.general.supportConnMinHeight + 0.5 * para.general.middleSupportDistance;
        const float middle = (column.zLow + column.zHigh) / 2;
        const float target = std::max(column.zHigh - drop, middle);
        if (target - column.zLow < shortest) return;
        const auto top = highestFreeTop(column.pos2d, middle, middle, target, /*testInside=*/true);
        column.valid = top && *top - column.zLow >= shortest;
        if (column.valid) column.zHigh = *top;
    }

private:
    /// `high`, or else a height between the two. `testInside` holds for the lowered columns only.
    std::optional<float> highestFreeTop(const FVector2D& pos, float bottom, float low, float high,
                                        bool testInside) const {
        const auto isFree = [&](float top, bool inside) {
            return !context.mainCollisionDetection({pos, top}, context.mainUpClearance, context.mainDownClearance,
                                                   bottom, inside, /*testJoint=*/false, /*exactTop=*/false);
        };
        if (isFree(high, false)) return high;
        if (!isFree(low + 0.1f, testInside)) return std::nullopt;
        std::optional<float> best;
        for (int step = 0; step < kBisections; ++step) {
            const float middle = (low + high) / 2;
            if (isFree(middle, testInside)) {
                best = low = middle;
            } else {
                high = middle;
            }
        }
        return best;
    }

    const ZyAddSupportParams& context;
    const SupportPara& para;
    const float drop;  // mm under the ceiling: room for a tip
};

}  // namespace

void ZyAddSupport::genCandiTriSupsPos_(std::vector<FVector2D>& positions, bool triangles) {
    checkLayoutSettings();
    const Pattern pattern(*params->model);
    positions = triangles ? trianglePositions(pattern) : latticePositions(pattern);
    triGroupCounter = 1;
    triCandGroup.clear();
    for (std::size_t count = 1; count <= positions.size(); ++count) {
        triCandGroup.push_back(triGroupCounter);
        if (triangles && count % 3 == 0) ++triGroupCounter;
    }
}

void ZyAddSupport::genTriSupsPos_(TriColumns& groundTris, TriColumns& upperTris) {
    if (useTriGroups) {
        genCandiTriSupsPos_(triCandPos, triGroupOption);
        for (std::size_t index = 0; index < triCandPos.size(); ++index) {
            addColumnsAt(*params, triCandPos[index], triCandGroup[index], groundTris, upperTris);
        }
        const ColumnFitter fitter(*params);
        for (MainSupportDataTri& column : groundTris) fitter.fitOnPlatform(column);
        for (MainSupportDataTri& column : upperTris) fitter.fitOnModel(column);
    }
    triCandPos = std::vector<FVector2D>();
    triCandGroup = std::vector<std::int32_t>();
}

void ZyAddSupport::reGroupTriModel_(TriColumns& tris) const {
    if (!useTriGroups) return;
    std::stable_sort(tris.begin(), tris.end());
    std::int32_t newId = 1;
    for (auto first = tris.begin(); first != tris.end();) {
        const std::span run(first, std::upper_bound(first, tris.end(), *first));
        first += std::ssize(run);
        std::ranges::stable_sort(run, MainSupportDataTriComp2());
        if (!run.front().valid) continue;

        const MainSupportDataTri* reference = &run.front();
        run.front().groupId = newId;
        for (MainSupportDataTri& column : run.subspan(1)) {
            if (!column.valid) continue;
            if (column.zHigh <= reference->zLow || column.zLow >= reference->zHigh) {
                reference = &column;
                ++newId;
            }
            column.groupId = newId;
        }
        ++newId;
    }
}

void ZyAddSupport::genTriModelCandiInfos_(const TriColumns& upperTris, Mains& mains, Auxes& auxes, bool areaMode) {
    if (!useTriGroups) return;
    triMainIds.clear();
    triAuxIds.clear();
    for (const MainSupportDataTri& column : upperTris) {
        if (!column.valid) continue;
        const auto index = static_cast<std::int32_t>(mains.size());
        MainSupportData& main = mains.emplace_back();
        main.columnTop = {column.pos2d, column.zHigh};
        main.mainKind = MainKind::OnModel;
        main.pntKind = PntKind::TriGroupCentre;
        main.ownerIndex = column.groupId;

        const std::size_t first = auxes.size();
        genOneNearModelRelated_0_(index, mains, auxes, /*triMode=*/true, /*inShellOverride=*/areaMode);
        if (auxes.size() == first) {
            mains.pop_back();
            continue;
        }
        triMainIds.push_back(index);
        std::vector<std::int32_t>& own = triAuxIds.emplace_back(auxes.size() - first);
        std::iota(own.begin(), own.end(), static_cast<std::int32_t>(first));
    }
}
