#include "hollow/seams/edge_balance.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <numeric>

#include "foundation/huge_pages.h"

namespace seam {

namespace {

/// Calls `onRun(from, to, corner)` for each edge of each triangle of the soup that joins two vertices, in the order of
/// the corners that start them: three for each triangle.
template <class OnRun>
void eachRun(const Soup& soup, OnRun onRun) {
    for (std::size_t i = 0; i < soup.triangles.size(); ++i) {
        const Triangle& t = soup.triangles[i];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t from = t[k], to = t[(k + 1) % 3];
            if (from != to) onRun(from, to, static_cast<std::uint32_t>(3 * i + k));
        }
    }
}

}  // namespace

EdgeBalance::EdgeBalance(const Soup& soup) : firstEdgeOf_(soup.vertices.size() + 1, 0) {
    // On a closed surface each edge is run once up from its lower vertex and once back down. The table is laid out
    // from the runs up alone, in half the room that all runs would take; each run down then finds its edge there, and
    // only the few edges that are never run up are added after.
    eachRun(soup, [&](std::uint32_t from, std::uint32_t to, std::uint32_t) {
        if (from < to) ++firstEdgeOf_[from + 1];
    });
    std::partial_sum(firstEdgeOf_.begin(), firstEdgeOf_.end(), firstEdgeOf_.begin());
    edges_ = largeVector<Edge>(firstEdgeOf_.back());
    std::vector<std::uint32_t> nextOf(firstEdgeOf_.begin(), firstEdgeOf_.end() - 1);
    eachRun(soup, [&](std::uint32_t from, std::uint32_t to, std::uint32_t corner) {
        if (from < to) edges_[nextOf[from]++] = {to, corner, 1};
    });
    mergeRunsOfEachEdge();

    std::vector<RunDown> neverUp;
    eachRun(soup, [&](std::uint32_t from, std::uint32_t to, std::uint32_t corner) {
        if (from < to) return;
        if (const std::optional<std::uint32_t> edge = counted(to, from)) {
            edges_[*edge].excess -= 1;
            edges_[*edge].firstRun = std::min(edges_[*edge].firstRun, corner);
        } else {
            neverUp.push_back({to, from, corner});
        }
    });
    if (!neverUp.empty()) addEdgesNeverRunUp(neverUp);

    listed_.resize(edges_.size());
    for (std::uint32_t low = 0; low + 1 < firstEdgeOf_.size(); ++low) {
        for (std::uint32_t e = firstEdgeOf_[low]; e < firstEdgeOf_[low + 1]; ++e) {
            if (edges_[e].excess == 0) continue;
            maybeOpen_.push_back({edges_[e].firstRun, low, e});
            listed_[e] = true;
        }
    }
}

void EdgeBalance::mergeRunsOfEachEdge() {
    // Into the first run of each edge. A vertex has few edges, and a search among them is quicker than a sort.
    std::uint32_t kept = 0, begin = 0;
    for (std::size_t low = 0; low + 1 < firstEdgeOf_.size(); ++low) {
        const std::uint32_t end = firstEdgeOf_[low + 1];
        const std::uint32_t first = firstEdgeOf_[low] = kept;
        for (std::uint32_t r = begin; r < end; ++r) {
            const Edge run = edges_[r];
            const auto same = std::find_if(edges_.begin() + first, edges_.begin() + kept,
                                           [&](const Edge& edge) { return edge.high == run.high; });
            if (same != edges_.begin() + kept) {
                same->excess += run.excess;
            } else {
                edges_[kept++] = run;
            }
        }
        begin = end;
    }
    firstEdgeOf_.back() = kept;
    edges_.resize(kept);
}

void EdgeBalance::addEdgesNeverRunUp(std::vector<RunDown>& runs) {
    // Each vertex's edges run up, then those run down only, each of these from its first run on.
    std::ranges::stable_sort(runs, {}, &RunDown::low);
    std::vector<Edge> edges = largeVector<Edge>(edges_.size() + runs.size());
    std::uint32_t kept = 0;
    auto run = runs.begin();
    for (std::size_t low = 0; low + 1 < firstEdgeOf_.size(); ++low) {
        const std::uint32_t begin = firstEdgeOf_[low], end = firstEdgeOf_[low + 1];
        firstEdgeOf_[low] = kept;
        kept = static_cast<std::uint32_t>(
            std::copy(edges_.begin() + begin, edges_.begin() + end, edges.begin() + kept) - edges.begin());
        const std::uint32_t firstDown = kept;
        for (; run != runs.end() && run->low == low; ++run) {
            const auto same = std::find_if(edges.begin() + firstDown, edges.begin() + kept,
                                           [&](const Edge& edge) { return edge.high == run->high; });
            if (same != edges.begin() + kept) {
                same->excess -= 1;
            } else {
                edges[kept++] = {run->high, run->corner, -1};
            }
        }
    }
    firstEdgeOf_.back() = kept;
    edges.resize(kept);
    edges_.swap(edges);
}

std::vector<OpenEdge> EdgeBalance::openEdges() {
    std::ranges::sort(maybeOpen_, {}, &Counted::firstRun);
    std::erase_if(maybeOpen_, [&](const Counted& edge) {
        if (edges_[edge.index].excess != 0) return false;
        listed_[edge.index] = false;
        return true;
    });
    std::vector<OpenEdge> open;
    open.reserve(maybeOpen_.size());
    for (const auto& [firstRun, low, index] : maybeOpen_)
        open.push_back({low, edges_[index].high, edges_[index].excess});
    std::ranges::copy_if(later_, std::back_inserter(open), [](const OpenEdge& edge) { return edge.excess != 0; });
    return open;
}

PartBorder::PartBorder(const Soup& soup, std::size_t partTriangles, float top)
    : soup_(soup), givenVertices_(soup.vertices.size()), top_(top) {
    if (partTriangles == 0) return;  // every given vertex is in other pieces
    inOtherPieces_.resize(givenVertices_);
    for (std::size_t t = partTriangles; t < soup.triangles.size(); ++t) {
        for (const std::uint32_t vertex : soup.triangles[t]) inOtherPieces_[vertex] = true;
    }
}

std::vector<OpenEdge> seamsOf(EdgeBalance& balance, const PartBorder& border) {
    std::vector<OpenEdge> open = balance.openEdges();
    std::erase_if(open, [&](const OpenEdge& edge) { return border.contains(edge.low) && border.contains(edge.high); });
    return open;
}

std::size_t runsOf(const std::vector<OpenEdge>& open) {
    std::size_t runs = 0;
    for (const OpenEdge& edge : open) runs += static_cast<std::size_t>(std::abs(edge.excess));
    return runs;
}

}  // namespace seam
