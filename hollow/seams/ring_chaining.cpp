#include "hollow/seams/ring_chaining.h"

#include <cstdlib>
#include <optional>
#include <span>
#include <unordered_map>

namespace seam {

namespace {

class RingChainer {
public:
    explicit RingChainer(const std::vector<OpenEdge>& open) {
        for (const auto& edge : open) {
            // The fill runs each edge against the way that the surface runs it.
            const std::uint32_t from = edge.excess > 0 ? edge.high : edge.low;
            const std::uint32_t to = edge.excess > 0 ? edge.low : edge.high;
            for (int n = 0; n < std::abs(edge.excess); ++n) {
                halfEdges_.emplace_back(from, to);
                outgoing_[from].push_back(halfEdges_.size() - 1);
            }
        }
        used_.assign(halfEdges_.size(), false);
    }

    OpenRings chain() {
        OpenRings found;
        std::vector<std::uint32_t> path;
        std::unordered_map<std::uint32_t, std::size_t> positionOf;
        for (std::size_t first = 0; first < halfEdges_.size(); ++first) {
            if (used_[first]) continue;
            used_[first] = true;
            path = {halfEdges_[first].first};
            positionOf = {{path[0], 0}};
            std::uint32_t at = halfEdges_[first].second;
            while (true) {
                if (const auto seen = positionOf.find(at); seen != positionOf.end()) {
                    // Back at a corner of the path: what follows it is a ring.
                    const std::size_t start = seen->second;
                    found.rings.emplace_back(path.begin() + static_cast<std::ptrdiff_t>(start), path.end());
                    for (std::size_t k = start; k < path.size(); ++k) positionOf.erase(path[k]);
                    path.resize(start);
                    if (path.empty()) break;
                }
                positionOf[at] = path.size();
                path.push_back(at);
                const std::optional<std::size_t> next = nextFrom(at);
                if (!next) {
                    found.stranded += path.size() - 1;
                    break;
                }
                at = halfEdges_[*next].second;
            }
        }
        return found;
    }

private:
    std::optional<std::size_t> nextFrom(std::uint32_t vertex) {
        const auto it = outgoing_.find(vertex);
        if (it == outgoing_.end()) return std::nullopt;
        for (const std::size_t edge : it->second) {
            if (used_[edge]) continue;
            used_[edge] = true;
            return edge;
        }
        return std::nullopt;
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> halfEdges_;
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> outgoing_;
    std::vector<bool> used_;
};

}  // namespace

OpenRings chainRings(const std::vector<OpenEdge>& open) { return RingChainer(open).chain(); }

}  // namespace seam
