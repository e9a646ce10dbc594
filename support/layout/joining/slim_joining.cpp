// Tall slim columns are braced to each other.

#include <algorithm>
#include <unordered_set>

#include "geometry/vexa_math_helper.h"
#include "support/layout/joining/bracing_rules.h"
#include "support/layout/joining/column_graph.h"
#include "support/structure/support_para.h"

namespace {

/// Slim columns that overlap in height.
class SlimGroup {
public:
    SlimGroup(ZyAddSupport& engine, Auxes& auxes, std::vector<MainSupportData*> columns)
        : spanTree_(*engine.params->spanTree),
          bracer_(engine, auxes, Bracer::Columns::Slim),
          columns_(std::move(columns)),
          graph_(*engine.params->delaunay, positions()) {}

    void braceSpanningTree() {
        for (const auto& [a, b] : graph_.spanningPairs(spanTree_)) braceUnlessCrowded(a, b);
    }

    void braceAllNeighbours() {
        for (const auto& [a, b] : graph_.allPairs(spanTree_)) {
            if (!tooClose(a, b)) braceUnlessCrowded(a, b);
        }
    }

    /// Braces separate, well-shaped triangles all round, and then ties everything together.
    void braceTriangles() {
        std::unordered_set<std::uint64_t> linked;
        std::vector<bool> claimed(columns_.size());
        for (const std::array<int, 3>& corners : graph_.triangles()) {
            if (std::ranges::any_of(corners, [&](int c) -> bool { return claimed[c]; })) continue;
            if (!isWellShaped(corners)) continue;
            for (std::size_t k = 0; k < 3; ++k) {
                const int a = corners[k];
                const int b = corners[(k + 1) % 3];
                claimed[a] = true;
                if (ladder(a, b)) linked.insert(VexaMathHelper::edgeKey(a, b));
            }
        }
        for (const auto& [a, b] : graph_.spanningPairs(spanTree_)) {
            if (!linked.contains(VexaMathHelper::edgeKey(a, b))) ladder(a, b);
        }
    }

private:
    std::vector<FVector2D> positions() const {
        std::vector<FVector2D> result;
        result.reserve(columns_.size());
        for (const MainSupportData* column : columns_) result.emplace_back(column->columnTop);
        return result;
    }
    ColumnSpan spanOf(int i) const {
        return {graph_.position(i), columns_[i]->columnTop.z, columns_[i]->columnBottom.z};
    }

    bool tooClose(int a, int b) const {
        return static_cast<float>(VexaMathHelper::sqDist(graph_.position(a), graph_.position(b))) <= minGap_ * minGap_;
    }

    bool isWellShaped(const std::array<int, 3>& corners) const {
        bool tiny = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const FVector2D& at = graph_.position(corners[k]);
            const FVector2D toNext = (graph_.position(corners[(k + 1) % 3]) - at).normalized();
            const FVector2D toPrevious = (graph_.position(corners[(k + 2) % 3]) - at).normalized();
            if (nearlySameDirection(toNext, toPrevious)) return false;
            tiny = tiny && tooClose(corners[k], corners[(k + 1) % 3]);
        }
        return !tiny;
    }

    bool ladder(int a, int b) const {
        return withinBraceReach(graph_.position(a), graph_.position(b)) && bracer_.ladder(spanOf(a), spanOf(b));
    }

    void braceUnlessCrowded(int a, int b) {
        braceInFreeDirection(graph_.position(a), columns_[a]->bracedDirs, graph_.position(b), columns_[b]->bracedDirs,
                             [&] { return ladder(a, b); });
    }

    GenMinSpanTree<float>& spanTree_;
    const Bracer bracer_;
    const std::vector<MainSupportData*> columns_;
    const ColumnGraph graph_;
    const float minGap_ = static_cast<float>(4 * SupportPara::GetInstance()->middle.smallPillarDiameter);
};

}  // namespace

void ZyAddSupport::processIsolatedSlims_(Mains& mains, Auxes& auxes) {
    std::vector<MainSupSort> candidates;
    for (int i = 0; i < std::ssize(mains); ++i) {
        const MainSupportData& main = mains[i];
        if (main.mainKind != MainKind::OnModel || !main.slimColumn) continue;
        candidates.push_back({i, main.columnTop.z, main.columnBottom.z, AboutKind::OnModel, 0, /*fromTree=*/false});
    }
    std::stable_sort(candidates.begin(), candidates.end());

    for (const std::vector<int>& overlapping : groupByHeight(candidates)) {
        std::vector<MainSupportData*> columns;
        columns.reserve(overlapping.size());
        for (const int i : overlapping) columns.push_back(&mains[candidates[i].index]);
        SlimGroup slims(*this, auxes, std::move(columns));
        if (!useTriGroups) {
            slims.braceSpanningTree();
        } else if (triGroupOption) {
            slims.braceTriangles();
        } else {
            slims.braceAllNeighbours();
        }
    }
}
