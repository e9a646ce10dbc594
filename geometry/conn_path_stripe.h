#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"

/// An open path on its way to becoming part of a ring.
struct ConnPathStripeInfo {
    std::vector<FVector2D> path;
    std::vector<int> ids;
    int headEnd = -1;  ///< positions in the sorted ends of the pass
    int tailEnd = -1;
    bool alive = true;
};

struct ConnPathStripeEndPnt {
    static constexpr int kUsed = -1;

    FVector2D point;
    int column = 0;
    int row = 0;
    int stripe = kUsed;
    bool head = false;
};

/// Two ends that are near enough to be joined.
struct ConnPathStripeEndPntDist {
    float squaredDistance;
    uint64_t key;  ///< the `edgeKey` of their positions

    auto operator<=>(const ConnPathStripeEndPntDist&) const = default;
};

/// Joins open paths, called stripes, end to end into paths whose two ends meet. One thread at a time.
class ConnPathStripe {
public:
    /// Joins the nearest ends first, within `joinDist` and then within twice as much, until no stripe is left.
    /// With `preferSameDirection` a first pass reverses nothing. A stripe with a non-finite end comes back as it is.
    /// `pathIds`, if given, has a list for each path (or `std::out_of_range` is thrown); the lists are joined like
    /// their paths, with -1 between them. `bound` is not needed.
    void connect(const std::vector<std::vector<FVector2D>>& paths, const BoundBox2D* bound,
                 const std::vector<std::vector<int>>* pathIds, float joinDist, bool preferSameDirection);

    /// Appends the positions of the sorted `ends` that lie in one cell.
    static void collectCellEndPnts_(int column, int row, const std::vector<ConnPathStripeEndPnt>& ends,
                                    std::vector<int>& out);
    /// The first such position, or -1.
    static int biFindEndPntCell_(int column, int row, const std::vector<ConnPathStripeEndPnt>& ends);

    /// Direction flags: 1 for a reversed piece, 0 for one as it was, -1 for a separator.
    static void flipConsists_(std::vector<char>& flags);
    /// Whether at most half of the pieces are reversed.
    static bool checkReverse_(const std::vector<char>& flags);

    std::vector<std::vector<FVector2D>> resultPaths;
    std::vector<std::vector<int>> resultIds;  ///< empty without `pathIds`
    bool preferSameDirection = false;

private:
    void runPass(std::vector<ConnPathStripeInfo>& stripes, float reach, bool mayReverse, bool withIds);
    void emitStripe(ConnPathStripeInfo& stripe, bool withIds);
};
