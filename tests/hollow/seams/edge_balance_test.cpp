#include "hollow/seams/edge_balance.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using seam::EdgeBalance;
using seam::OpenEdge;
using seam::Soup;
using seam::Triangle;

/// Counts each run of each edge by brute force: the open edges of the soup by their first run, then those first run
/// after it, in that order.
class CountedRuns {
public:
    explicit CountedRuns(const Soup& soup) {
        for (std::size_t i = 0; i < soup.triangles.size(); ++i) add(soup.triangles[i], 1, 3 * i);
    }

    void add(const Triangle& t, int times, std::size_t corner) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t from = t[k], to = t[(k + 1) % 3];
            if (from == to) continue;
            const auto key = std::minmax(from, to);
            const auto [at, added] = edges_.try_emplace(key, Edge{corner + k, 0});
            at->second.excess += from < to ? times : -times;
        }
    }
    void add(const Triangle& t, int times) {
        add(t, times, kAfterTheSoup + order_);
        order_ += 3;
    }

    std::vector<OpenEdge> open() const {
        std::map<std::size_t, OpenEdge> byFirstRun;
        for (const auto& [key, edge] : edges_) {
            if (edge.excess != 0) byFirstRun[edge.firstRun] = {key.first, key.second, edge.excess};
        }
        std::vector<OpenEdge> open;
        for (const auto& [firstRun, edge] : byFirstRun) open.push_back(edge);
        return open;
    }

private:
    struct Edge {
        std::size_t firstRun;
        int excess;
    };
    static constexpr std::size_t kAfterTheSoup = std::size_t{1} << 40;

    std::map<std::pair<std::uint32_t, std::uint32_t>, Edge> edges_;
    std::size_t order_ = 0;
};

std::vector<std::tuple<std::uint32_t, std::uint32_t, int>> listed(const std::vector<OpenEdge>& edges) {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, int>> listed;
    for (const auto& [low, high, excess] : edges) listed.emplace_back(low, high, excess);
    return listed;
}

TEST(EdgeBalance, FindsTheOpenEdgesOfAnySoupInTheOrderFirstRun) {
    // Few vertices, so that edges are run many times either way; some triangles with two equal corners. Runs put in
    // afterwards reach vertices that the soup does not have.
    std::mt19937 random(11);
    for (const std::uint32_t vertices : {1u, 3u, 6u, 40u}) {
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(testing::Message() << vertices << " vertices, trial " << trial);
            std::uniform_int_distribution<std::uint32_t> vertex(0, vertices - 1);
            Soup soup;
            soup.vertices.resize(vertices);
            const int triangles = std::uniform_int_distribution(0, 60)(random);
            for (int i = 0; i < triangles; ++i)
                soup.triangles.push_back({vertex(random), vertex(random), vertex(random)});
            EdgeBalance balance(soup);
            CountedRuns counted(soup);
            ASSERT_EQ(listed(balance.openEdges()), listed(counted.open()));

            std::uniform_int_distribution<std::uint32_t> later(0, vertices + 2);
            for (int i = 0; i < 20; ++i) {
                const Triangle t{later(random), later(random), later(random)};
                const int times = i % 3 == 0 ? -1 : 1;
                balance.run(t, times);
                counted.add(t, times);
            }
            EXPECT_EQ(listed(balance.openEdges()), listed(counted.open()));
        }
    }
}

}  // namespace
