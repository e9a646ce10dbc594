#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/math/int_points.h"
#include "foundation/math/vectors.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/point_key_index.h"
#include "geometry/two_layer_segs_prepro.h"

/// One layer of the wall, as the pieces on both of its sides see it. Each strip nodes the layer's final paths against
/// its other layer only, and puts points on their edges that the strip on the other side has not. Gathered here, they
/// are put into the triangles of both sides, so that the two meet in the same points. Points are grid points, and are
/// matched exactly.
class SharedLayer {
public:
    using Ring = std::vector<FVector2D>;

    /// `scale`: grid units per mm.
    explicit SharedLayer(double scale) : scale_(scale) {}

    /// As many as an edge has bits to tell which of them cut it.
    static constexpr int kMostSides = 32;

    /// Where the wall puts a grid point: every piece that has the point puts it there.
    static FVector2D laidPoint(const PairInt& p, double scale) {
        return FVector2D(static_cast<float>(p.x), static_cast<float>(p.y)) / static_cast<float>(scale);
    }
    /// The grid point that a point was laid from, exactly.
    static PairInt gridPointOf(const FVector2D& laid, double scale) { return gridPointOfLaid(laid, scale); }

    /// The edges of the layer's paths as one piece noded them. Returns the number of that side, for `split`. A layer
    /// has `kMostSides` at most; another throws `std::logic_error`.
    int add(const std::vector<NodedEdge>& edges);
    /// Puts the points that each side lacks into them. Due after the last `add`.
    void merge();

    /// Cuts the triangles of `corners` (three corners for each) where one of their edges at height `z` lies on a
    /// layer's edge that has points it lacks. Returns how many it had to leave whole, as the cut would fold them.
    /// `side`: the number that `add` returned for the side that the triangles are, if they are one: an edge that it cut
    /// runs along its pieces there, so a triangle's edge between the same two ends is not that edge, and keeps its
    /// ends.
    std::size_t split(std::vector<FVector3D>& corners, float z, std::optional<int> side = std::nullopt);
    /// The ring on the grid, with the points of all sides on its edges.
    std::vector<PairInt> nodedRing(const Ring& ring) const;
    /// The same for a ring that lies on the grid already.
    std::vector<PairInt> nodedRing(const std::vector<PairInt>& grid) const;
    /// The ring as the strips, the caps and the checks of the cavity take it onto the grid: each point that came from
    /// the grid where it came from, any other truncated toward zero.
    static std::vector<PairInt> gridRing(const Ring& ring, double scale);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // point keys of the ends, the lesser first
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    static Key keyOf(const PairInt& a, const PairInt& b);
    PairInt gridPointOf(const FVector3D& corner) const;
    using Triangle = std::array<FVector3D, 3>;
    /// The points that the edge between `p` and `q` lacks, on the side that `split` is cutting while it does, from the
    /// end with the lesser key; none where it lacks none.
    const std::vector<PairInt>* lacking(const PairInt& p, const PairInt& q) const;
    /// Whether an edge of the triangle at height `z` lacks points.
    bool lacksPoints(const Triangle& t, float z) const;
    /// The triangles of a strip by their edges, each edge its way round. The corners must stay as they are while it is
    /// in use.
    class Neighbours {
    public:
        explicit Neighbours(const std::vector<FVector3D>& corners);
        /// Where the first triangle beyond the edge from `a` to `b` of another starts, if there is one.
        std::optional<std::size_t> across(const FVector3D& a, const FVector3D& b) const;
        /// The normal of the triangle beyond the edge from `a` to `b` of another, or zero where there is none.
        DVector3D beyond(const FVector3D& a, const FVector3D& b) const;

    private:
        /// Of the edge's corners, bit for bit.
        static std::uint64_t hashOf(const FVector3D& a, const FVector3D& b);
        /// Whether the triangle that starts at `first` runs the edge from `a` to `b`, its corners bit for bit.
        bool runs(std::size_t first, const FVector3D& a, const FVector3D& b) const;
        /// The first triangle with an edge, by the hash of the edge. Where two edges share a hash, only the first
        /// triangle of the two is here, and the corners tell which edge it has. Made where first needed.
        const PointKeyIndex& byEdge() const;
        const std::vector<FVector3D>& corners_;
        mutable PointKeyIndex byEdge_;
    };
    /// Of the angle between a piece of a cut triangle and the triangle, below which it is a crease.
    static constexpr double kLeastCosine = 0.7;
    /// Appends the triangle cut at the points that its edges at `z` lack; false, and maybe a part of it, where a piece
    /// would face against the triangle, as told in the plane for flat ones, or in space for sloped ones, which pass
    /// their `neighbours`: against it or against the triangle beyond one of its other edges.
    bool cut(const Triangle& triangle, float z, const Neighbours* neighbours, std::vector<FVector3D>& out) const;
    /// An edge at some height of a triangle that lacks points: from `p` to `q` on the grid, with those points between.
    struct Lack {
        FVector3D p, q, apex;
        std::vector<PairInt> chain;
    };
    std::optional<Lack> lackOf(const Triangle& t, float z) const;
    /// For a triangle at `at` that `cut` left whole, as a cut in space would crease: the cut as told in the plane,
    /// where the pieces lie clear of their neighbours, or with the triangle beyond another side where the points lie in
    /// that one, the two cut anew as one. Appends the pieces and marks what they replace `gone`; false where both would
    /// fold.
    bool cutInThePlane(const std::vector<FVector3D>& corners, std::size_t at, const Neighbours& neighbours, float z,
                       std::vector<bool>& gone, std::vector<FVector3D>& out) const;
    /// Whether the pieces, seen from above, lie on no triangle of `corners` but those that they replace.
    /// The same over as many neighbours as the points lie beyond, one after another: where a point lies beyond a
    /// thin triangle and beyond the one across its side too, as on a wall that stands upright.
    bool cutOverNeighbours(const std::vector<FVector3D>& corners, std::size_t at, const Neighbours& neighbours, float z,
                           std::vector<bool>& gone, std::vector<FVector3D>& out) const;
    /// For a flat sliver at `at` whose cut would fold under the grid's rounding, as on a wall that stands upright: the
    /// sliver and a sloped triangle beyond one of its sides, cut anew as one with the points that the sliver's other
    /// sides lack, in a fan from that one's far corner. Appends the pieces and marks what they replace `gone`; false
    /// where a piece would fold in space.
    bool cutWithSlopeBeyond(const std::vector<FVector3D>& corners, std::size_t at, const Neighbours& neighbours,
                            float z, std::vector<bool>& gone, std::vector<FVector3D>& out) const;
    /// For a triangle at `at` that stands upright, seen from above a segment, whose lacking edge has a point that the
    /// grid put beside it, out of its plane, where any fan from its apex would fold: the triangle and its neighbour
    /// beyond one of its other sides, cut anew as one, in a fan from the point nearest that side. Appends the pieces
    /// and marks what they replace `gone`; false where a piece would fold in space.
    bool cutUprightWithNeighbour(const std::vector<FVector3D>& corners, std::size_t at, const Neighbours& neighbours,
                                 float z, std::vector<bool>& gone, std::vector<FVector3D>& out) const;
    bool clearOfOthers(const std::vector<FVector3D>& corners, const std::vector<FVector3D>& pieces,
                       const std::vector<bool>& gone, std::span<const std::size_t> replaced) const;
    /// Appends the region of the flat triangles, all turning `turn` ways, triangulated anew with the missing points on
    /// its border. False where that gives nothing.
    bool refill(const std::vector<Triangle>& flats, int turn, float z, std::vector<FVector3D>& out) const;

    double scale_;

    /// An edge of the layer: from the end with the lesser key, the points of each side, then all of them.
    struct Edge {
        PairInt a, b;
        std::vector<std::vector<PairInt>> sides;
        std::vector<PairInt> merged;
        std::uint32_t cutBy = 0;  // a bit for each side that has it in pieces
        static_assert(std::numeric_limits<decltype(cutBy)>::digits == kMostSides);
    };
    std::unordered_map<Key, Edge, KeyHash> byEdge_;
    int sides_ = 0;
    std::optional<int> splitting_;  // the side whose triangles `split` is cutting, while it does
    /// For each piece of a side that lacks points, those points, from the end with the lesser key.
    std::unordered_map<Key, std::vector<PairInt>, KeyHash> missing_;
};
