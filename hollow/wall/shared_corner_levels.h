#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geometry/two_layer_segs_prepro.h"
#include "hollow/wall/strip_edges.h"
#include "hollow/wall/strip_points.h"

/// A strip gives each shared corner of a triangle of the plane a level by the triangle's own kind. Where triangles
/// side by side round a shared point, across a chord or across a segment that both layers run would then stand more
/// than two faces on one edge, the corner takes its level from its neighbours instead: these are those levels.
/// One strip at a time.
class SharedCornerLevels {
public:
    /// A triangle of the plane seen from one of its shared corners.
    struct Round {
        int shared, from, to;  // counter-clockwise round `shared`: from the edge to `from` to the edge to `to`
        int level;             // of `shared`, by the rule of the triangle's kind
    };
    /// Room kept from one strip to the next.
    struct Tables {
        std::vector<Round> rounds;
        std::vector<std::pair<std::uint64_t, Round>> apexes;  // by a chord of the plane
        std::vector<std::pair<std::uint64_t, int>> opposite;  // segments that the layers run opposite ways, by ends
        std::vector<std::uint64_t> runByBoth;                 // segments that both layers run, by ends, sorted
        std::vector<Round> besideOpposite;                    // triangles beside those, from each shared corner
        std::vector<Sharing> sharing;                         // of each triangle of the plane, in its order
    };

    /// What the levels are found from: the strip's noding, how each layer runs each segment (+1 its way, -1 back, 0
    /// not at all), the strip's edges with the layer whose contour alone has each, and the level that the strip's
    /// rule by kind gives corner k of a triangle.
    struct Strip {
        const TwoLayerSegsPrepro& noded;
        std::span<const std::array<int, 2>> sides;
        const StripEdges& edges;
        std::function<int(const PlaneTriangle& points, int k)> levelByKind;
    };

    /// Reads `strip` only in `find`, so its contour levels may be filled after this.
    SharedCornerLevels(Strip strip, Tables& tables)
        : strip_(std::move(strip)), points_(strip_.noded), tables_(tables) {}

    /// Forgets the levels found before, and finds those of `plane`: the strip's counter-clockwise triangles of the
    /// plane, three corners each.
    void find(const std::vector<int>& plane);

    /// How the shared corners of the plane's triangle `triangle` (the one from corner 3 x `triangle` on) get their
    /// levels, as `find` saw it.
    Sharing sharingOf(std::size_t triangle) const { return tables_.sharing[triangle]; }

    /// The level that the shared corner `shared` of the triangle with the other corners `other` and `third` takes from
    /// its neighbours, if it does.
    std::optional<int> levelAt(int shared, int other, int third) const {
        if (levels_.empty()) return std::nullopt;
        const auto set = levels_.find(key(shared, other, third));
        return set != levels_.end() ? std::optional(set->second) : std::nullopt;
    }

private:
    /// No point: a side of a `Round` that bounds no arc of triangles round its point.
    static constexpr int kNoPoint = -1;
    using Key = std::array<int, 3>;
    static Key key(int shared, int other, int third) {
        return {shared, std::min(other, third), std::max(other, third)};
    }

    void layFlatAlongChords(const std::vector<int>& plane);
    void climbOnceRoundEachPoint(const std::vector<int>& plane);
    /// Whether both layers run the segment between the two points, opposite ways.
    bool besideOpposite(int a, int b) const;
    /// Corner k of the triangle, seen from it, with the level that it takes so far.
    Round roundOf(const PlaneTriangle& points, int k) const;
    void collectBesideOpposite(const std::vector<int>& plane);
    void climbOnceRound(std::span<const Round> round, std::span<const Round> besideOpposite);
    void takeOppositeRunsApart(const std::vector<int>& plane);

    int contourLevel(int a, int b) const;

    const Strip strip_;
    const StripPoints points_;
    Tables& tables_;
    std::map<Key, int> levels_;
};
