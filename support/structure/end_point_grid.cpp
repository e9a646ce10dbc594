#include "support/structure/end_point_grid.h"

#include <algorithm>
#include <cmath>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"
#include "support/structure/support.h"

namespace {

constexpr float kCellSize = 1.0f;    // mm
constexpr double kRounding = 0.001;  // mm; covers what single precision loses in a caller's own test

int cellOf(float coordinate) { return truncateTo(std::floor(coordinate / kCellSize)); }

bool isBall(const Support& element) {
    using enum SupportType;
    return element.type == Joint || element.type == UpwardTouch || element.type == DownwardTouch;
}

}  // namespace

EndPointGrid::EndPointGrid(const std::vector<Support*>& elements) {
    for (Support* element : elements) add(element);
}

void EndPointGrid::add(Support* element, std::uint64_t rank) {
    const std::uint64_t order = rank << 32 | added++;
    const auto enter = [&](const FVector2D& pnt) {
        cells[VexaMathHelper::pntKey(cellOf(pnt.x), cellOf(pnt.y))].push_back({pnt, order, element});
    };
    const FVector2D top(element->topPnt);
    const FVector2D bottom(element->bottomPnt);
    enter(top);
    if (bottom == top) return;
    enter(bottom);
    if (isBall(*element)) enter(FVector2D(element->midPnt()));
}

std::vector<Support*> EndPointGrid::over(const BoundBox2D& region) const {
    const BoundBox2D box = region.offsetCpy(kRounding);
    if (box.isEmpty()) return {};

    std::vector<const Entry*> found;
    const auto search = [&](const std::vector<Entry>& cell) {
        for (const Entry& entry : cell) {
            if (box.contain(entry.pnt)) found.push_back(&entry);
        }
    };
    const PairInt first(cellOf(box.min.x), cellOf(box.min.y));
    const PairInt last(cellOf(box.max.x), cellOf(box.max.y));
    if ((1.0 + last.x - first.x) * (1.0 + last.y - first.y) > static_cast<double>(cells.size())) {
        for (const auto& [key, cell] : cells) search(cell);
    } else {
        for (std::int64_t x = first.x; x <= last.x; ++x) {
            for (std::int64_t y = first.y; y <= last.y; ++y) {
                const auto cell = cells.find(VexaMathHelper::pntKey(static_cast<int>(x), static_cast<int>(y)));
                if (cell != cells.end()) search(cell->second);
            }
        }
    }

    std::ranges::sort(found, {}, &Entry::order);
    found.erase(std::ranges::unique(found, {}, &Entry::order).begin(), found.end());
    std::vector<Support*> elements(found.size());
    std::ranges::transform(found, elements.begin(), &Entry::element);
    return elements;
}
