#include <algorithm>
#include <cmath>
#include <span>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"
#include "slicing/contour/cut_tracing.h"
#include "slicing/contour/slice_one_layer.h"

namespace {

using Contour = SliceOneLayer::Contour;
using Contours = SliceOneLayer::Contours;
using OpenPaths = SliceOneLayer::OpenPaths;

constexpr int kNoPoint = -1;
constexpr float kBaseHeight = 2.0f;  // mm; below it the union also keeps rings that lie inside other solids

struct SlicerClosedPathStartPnt {
    float y;
    int point;

    bool operator<(const SlicerClosedPathStartPnt& other) const { return y < other.y; }
};

/// Hands out the lowest (or highest) point that is not yet visited.
class StartQueue {
public:
    StartQueue(const std::vector<FVector2D>& points, bool highestFirst) {
        mStarts.reserve(points.size());
        for (int i = 0; i < std::ssize(points); ++i) mStarts.push_back({highestFirst ? -points[i].y : points[i].y, i});
    }

    int next(const std::vector<char>& visited) {
        const auto isVisited = [&](const SlicerClosedPathStartPnt& start) { return visited[start.point]; };
        if (mScansLeft > 0) {
            std::erase_if(mStarts, isVisited);
            if (--mScansLeft > 0)
                return mStarts.empty() ? kNoPoint : std::min_element(mStarts.begin(), mStarts.end())->point;
            std::sort(mStarts.rbegin(), mStarts.rend());
        }
        while (!mStarts.empty() && isVisited(mStarts.back())) mStarts.pop_back();
        return mStarts.empty() ? kNoPoint : mStarts.back().point;
    }

private:
    std::vector<SlicerClosedPathStartPnt> mStarts;
    int mScansLeft = 12;  // most cuts are a few long rings, which scans use up before a sort would pay
};

/// Of the steps offered, picks the first that is met when the way back is turned counter-clockwise (`sense` +1) or
/// clockwise (-1).
class TurningRule {
public:
    TurningRule(const FVector2D& heading, float sense) : mHeading(heading), mSense(sense) {}

    /// True when `step` beats `best`.
    bool prefers(const FVector2D& step, const FVector2D& best) const {
        const Turn challenger = turnOf(step);
        const Turn holder = turnOf(best);
        if (challenger.favoured != holder.favoured) return challenger.favoured;
        return holder.favoured ? challenger.alignment < holder.alignment : challenger.alignment > holder.alignment;
    }

private:
    struct Turn {
        bool favoured;  // straight on, or to the side that the turning reaches first
        float alignment;
    };

    Turn turnOf(const FVector2D& step) const {
        const FVector2D unit = step / step.length();
        return {mSense * FVector2D::crossProduct(mHeading, unit) <= 0, FVector2D::dotProduct(unit, mHeading)};
    }

    FVector2D mHeading;
    float mSense;
};

/// Walks a cut graph into closed loops and open chains, all with the faces' normals on their right.
class GraphWalker {
public:
    GraphWalker(const std::vector<FVector2D>& points, const SlicerPntConns& connections, Contours& loops,
                OpenPaths& open)
        : mPoints(points), mConnections(connections), mLoops(loops), mOpen(open), mVisited(points.size()) {
        mChain.reserve(points.size() + 2);
        mNormals.reserve(points.size() + 1);
    }

    void walkAll(const TracingRules& rules) {
        StartQueue starts(mPoints, rules.highestFirst);
        for (int start = starts.next(mVisited); start != kNoPoint; start = starts.next(mVisited)) {
            walkFrom(start, rules.keepLoneEdges);
        }
    }

private:
    /// Where the normals lie along a walk.
    enum class Side { Undecided, Right, Left };

    static Side sideOf(const FVector2D& step, const FVector3D& normal) {
        return normalSide(step, normal) > 0 ? Side::Left : Side::Right;
    }

    FVector2D step(int from, int to) const { return mPoints[to] - mPoints[from]; }

    void walkFrom(int start, bool keepLoneEdge) {
        mChain.assign(1, start);
        mNormals.clear();
        extend(kNoPoint, FVector2D(-1, 0), Side::Undecided, /*sense=*/1);
        if (mChain.size() == 1) return;

        if (mChain.back() != start) {
            const int second = mChain[1];
            const Side side = sideOf(step(second, start), *mNormals.front());
            turnChainRound();
            extend(second, step(second, start), side, /*sense=*/-1);
            turnChainRound();
            if (mChain.size() == 2) {
                if (keepLoneEdge) mOpen.push_back(pointsOf(mChain, /*reversed=*/side == Side::Right));
                return;
            }
        }
        splitChain(mostNormalsLieLeft());
    }

    void turnChainRound() {
        std::ranges::reverse(mChain);
        std::ranges::reverse(mNormals);
    }

    /// Walks on from the chain's last point to a dead end or a visited point.
    void extend(int previous, FVector2D heading, Side side, float sense) {
        for (int current = mChain.back();;) {
            mVisited[current] = true;
            const SlicerPntConn* edge = nextEdge(current, previous, side, TurningRule(heading, sense));
            if (!edge) return;

            heading = step(current, edge->other);
            if (side == Side::Undecided) side = sideOf(heading, edge->normal);
            mChain.push_back(edge->other);
            mNormals.push_back(&edge->normal);
            if (mVisited[edge->other]) return;
            previous = std::exchange(current, edge->other);
        }
    }

    const SlicerPntConn* nextEdge(int current, int previous, Side side, const TurningRule& rule) const {
        const SlicerPntConn* best = nullptr;
        for (const SlicerPntConn& edge : mConnections[current]) {
            if (edge.other == previous) continue;
            const FVector2D toOther = step(current, edge.other);
            const float lean = normalSide(toOther, edge.normal);
            if ((side == Side::Right && lean > 0) || (side == Side::Left && lean < 0)) continue;
            if (!best || rule.prefers(toOther, step(current, best->other))) best = &edge;
        }
        return best;
    }

    bool mostNormalsLieLeft() const {
        int votes = 0;
        int left = 0;
        for (std::size_t i = 0; i < mNormals.size(); ++i) {
            if (!(std::abs(mNormals[i]->z) < SliceOneLayer::kHorizontalNormalZ)) continue;
            ++votes;
            left += sideOf(step(mChain[i], mChain[i + 1]), *mNormals[i]) == Side::Left;
        }
        return left > votes / 2;
    }

    /// Either end of the chain may have run into the chain itself; those loops come off, and the rest is open.
    void splitChain(bool reversed) {
        std::span<const int> rest = mChain;
        std::size_t firstFree = 0;

        const auto headEnd = std::find(rest.begin() + 1, rest.end(), rest.front());
        if (headEnd != rest.end()) {
            mLoops.push_back(pointsOf({rest.begin(), headEnd + 1}, reversed));
            rest = {headEnd, rest.end()};
            firstFree = 1;
        }
        for (std::size_t tail = rest.size() - 1; tail-- > firstFree;) {
            if (rest[tail] != rest.back()) continue;
            mLoops.push_back(pointsOf(rest.subspan(tail), reversed));
            rest = rest.first(tail + 1);
            break;
        }
        if (rest.size() >= 3) mOpen.push_back(pointsOf(rest, reversed));
    }

    Contour pointsOf(std::span<const int> chain, bool reversed) const {
        Contour contour(chain.size());
        std::ranges::transform(chain, contour.begin(), [&](int point) { return mPoints[point]; });
        if (reversed) std::ranges::reverse(contour);
        return contour;
    }

    const std::vector<FVector2D>& mPoints;
    const SlicerPntConns& mConnections;
    Contours& mLoops;
    OpenPaths& mOpen;
    std::vector<char> mVisited;
    std::vector<int> mChain;
    std::vector<const FVector3D*> mNormals;  // of the edge from each point of the chain to the next
};

}  // namespace

void traceCutGraph(const std::vector<FVector2D>& points, const SlicerPntConns& connections, const TracingRules& rules,
                   Contours& loops, OpenPaths& open) {
    GraphWalker(points, connections, loops, open).walkAll(rules);
}

bool SliceOneLayer::genLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                         const BoundBox2D& box, Contours& contours) {
    contours.clear();
    OpenPaths open;
    traceCutGraph(points, connections, {}, contours, open);
    if (!open.empty()) processOpenPaths_(open, box, contours);
    if (!contours.empty()) uniteContours(contours);
    return true;
}

void SliceOneLayer::uniteContours(Contours& contours) {
    // Above the base every element is united by its winding count. Judging large islands by alternation instead
    // would keep a hole that lies where two solids overlap (a gap between infill bars inside a wall), although the
    // solid around them fills it.
    using enum PathBoolOpRetainMethod;
    const auto method = mCurZ < kBaseHeight ? NonNegative : Union;
    mPathBoolOp->unionOpInt_slice(mGrid.toGrid(contours, mBoolScale), method, /*filter=*/false, 0.05f, 0.05f);

    contours.clear();
    for (const auto& ring : mPathBoolOp->rings)
        contours.push_back(VexaMathHelper::area2(ring) == 0 ? Contour() : mGrid.fromGrid(ring));
}
