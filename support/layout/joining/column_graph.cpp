#include "support/layout/joining/column_graph.h"

#include <algorithm>

#include "geometry/triangulation/delaunay_triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "support/layout/layout_records.h"
#include "support/structure/gen_min_span_tree.h"

namespace {

constexpr float kMinCosOfTurn = 0.70710677f;  // 45 degrees
constexpr std::size_t kShortestSeries = 4;

PairInt ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

void sortAndDropRepeats(std::vector<PairInt>& pairs) {
    std::ranges::sort(pairs, {}, [](const PairInt& pair) { return VexaMathHelper::edgeKey2(pair.x, pair.y); });
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

/// Follows lines of columns through the graph, using up each edge once.
class SeriesFinder {
public:
    SeriesFinder(const std::vector<FVector2D>& positions, const std::vector<PairInt>& edges, float maxStep)
        : positions_(positions), links_(positions.size()), visited_(edges.size()), maxStep_(maxStep) {
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            const auto [a, b] = edges[edge];
            const FVector2D direction = (positions[b] - positions[a]).normalized();
            links_[a].push_back({b, direction, edge});
            links_[b].push_back({a, -direction, edge});
        }
    }

    std::vector<ColumnGraph::Series> findAll() {
        std::vector<ColumnGraph::Series> found;
        ColumnGraph::Series series;
        for (int column = 0; column < std::ssize(links_); ++column) {
            for (const Link& link : links_[column]) {
                if (!visit(link)) continue;
                series = {link.to, column};
                extend(series, -link.direction);
                std::ranges::reverse(series);
                extend(series, link.direction);
                if (series.size() >= kShortestSeries) found.push_back(series);
            }
        }
        return found;
    }

private:
    struct Link {
        int to;
        FVector2D direction;
        std::size_t edge;
    };

    /// False when the edge is used up.
    bool visit(const Link& link) {
        if (visited_[link.edge]) return false;
        visited_[link.edge] = true;
        return true;
    }

    /// The step over a used edge is still taken, as the last.
    void extend(ColumnGraph::Series& series, FVector2D heading) {
        while (const Link* step = nearestAhead(series.back(), series[series.size() - 2], heading)) {
            series.push_back(step->to);
            if (!visit(*step)) return;
            heading = step->direction;
        }
    }

    const Link* nearestAhead(int column, int previous, const FVector2D& heading) const {
        const Link* nearest = nullptr;
        float nearestSquared = std::min(1e9f, maxStep_ * maxStep_);
        for (const Link& link : links_[column]) {
            const FVector2D& there = positions_[link.to];
            if (link.to == previous || !VexaMathHelper::isSamePnt(there, positions_[column], maxStep_)) continue;
            const auto squared = static_cast<float>(VexaMathHelper::sqDist(there, positions_[column]));
            const auto cosOfTurn = static_cast<float>(VexaMathHelper::dotProduct(heading, link.direction));
            if (squared < nearestSquared && cosOfTurn > kMinCosOfTurn) {
                nearest = &link;
                nearestSquared = squared;
            }
        }
        return nearest;
    }

    const std::vector<FVector2D>& positions_;
    std::vector<std::vector<Link>> links_;
    std::vector<bool> visited_;
    float maxStep_;
};

}  // namespace

ColumnGraph::ColumnGraph(DelaunayTriangulate& delaunay, std::vector<FVector2D> columnPositions)
    : positions_(std::move(columnPositions)) {
    std::vector<int> vertexOfColumn;
    std::vector<int> corners;
    delaunay.triangulate(positions_, vertexOfColumn);
    delaunay.getResultTris(corners);

    // Vertices are numbered as they first appear; those of the enclosing rectangle come after them.
    std::vector<int> columnAt;
    for (int column = 0; column < std::ssize(vertexOfColumn); ++column) {
        const auto vertex = static_cast<std::size_t>(vertexOfColumn[column]);
        if (vertex >= columnAt.size()) columnAt.resize(vertex + 1);
        columnAt[vertex] = column;
    }
    const auto isColumn = [&](int vertex) { return vertex < std::ssize(columnAt); };

    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        const int* vertex = &corners[first];
        const bool amongColumns = std::all_of(vertex, vertex + 3, isColumn);
        if (amongColumns) triangles_.push_back({columnAt[vertex[0]], columnAt[vertex[1]], columnAt[vertex[2]]});
        for (int k = 0; k < 3; ++k) {
            const int from = vertex[k];
            const int to = vertex[(k + 1) % 3];
            if (!isColumn(from) || !isColumn(to)) continue;
            // A side inside the rectangle is met twice, once in each direction.
            if (from < to) sides_.emplace_back(columnAt[from], columnAt[to]);
            if (amongColumns) edges_.push_back(ordered(columnAt[from], columnAt[to]));
        }
    }
    sortAndDropRepeats(sides_);
    sortAndDropRepeats(edges_);
}

std::vector<ColumnGraph::Series> ColumnGraph::findSeries(float maxStep) const {
    std::vector<Series> found = SeriesFinder(positions_, edges_, maxStep).findAll();
    std::vector<MainSeriesSort> order;
    order.reserve(found.size());
    for (int i = 0; i < std::ssize(found); ++i) order.push_back({i, static_cast<int>(found[i].size())});
    std::stable_sort(order.begin(), order.end());

    std::vector<Series> sorted;
    sorted.reserve(order.size());
    for (const MainSeriesSort& series : order) sorted.push_back(std::move(found[series.index]));
    return sorted;
}

std::vector<PairInt> ColumnGraph::spanningPairs(GenMinSpanTree<float>& spanTree) const {
    spanTree.nodeCount = static_cast<int>(positions_.size());
    spanTree.edges.clear();
    for (const auto& [a, b] : edges_) {
        spanTree.addEdge(a, b, static_cast<float>(VexaMathHelper::sqDist(position(a), position(b))));
    }
    std::vector<PairInt> pairs;
    spanTree.generate(pairs);
    return pairs;
}

std::vector<PairInt> ColumnGraph::allPairs(GenMinSpanTree<float>& spanTree) const {
    spanningPairs(spanTree);  // leaves the edges sorted
    std::vector<PairInt> pairs;
    pairs.reserve(spanTree.edges.size());
    for (const auto& edge : spanTree.edges) pairs.emplace_back(edge.a, edge.b);
    return pairs;
}
