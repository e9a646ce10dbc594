#include "slicing/contour/path_generator.h"

#include <algorithm>
#include <bit>
#include <cfloat>

#include "foundation/diagnostics.h"
#include "geometry/conn_path_stripe.h"
#include "geometry/triangulation/point_key_index.h"
#include "geometry/vexa_math_helper.h"

namespace {

using Segment = Segement<FVector2D>;
using Path = PathGeneratorPath<FVector2D>;

constexpr int kNone = -1;
constexpr float kJoinDistance = 0.1f;  // mm; the first reach of the joining of open chains
// The diagnostic of an empty call always names the same place, so that logs of different builds compare.
constexpr int kEmptySegmentsLine = 89;

/// A segment's two ends; also the way a chain grows, as it is always left through the same end of each segment.
enum End { kStart, kEnd };

constexpr End opposite(End end) { return end == kStart ? kEnd : kStart; }
const FVector2D& pointAt(const Segment& segment, End end) { return end == kStart ? segment.start : segment.end; }

std::uint64_t exactKey(const FVector2D& point) {
    // Adding zero turns -0 into +0, so that equal points have equal bits.
    return VexaMathHelper::pntKey(std::bit_cast<int>(point.x + 0.0f), std::bit_cast<int>(point.y + 0.0f));
}

/// The segments that start, or end, at one point, linked in input order.
struct SegementList {
    int first = kNone;
    int last = kNone;
};

class Chainer {
public:
    Chainer(const std::vector<Segment>& segments, const PathGenerator<FVector2D>& settings)
        : mSegments(segments), mSettings(settings), mLinks(segments.size()) {
        PointKeyIndex points;
        points.reserve(segments.size() + 1);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            for (End end : {kStart, kEnd}) {
                const int fresh = static_cast<int>(points.size());
                mLinks[i].joint[end] = points.findOrAdd(exactKey(pointAt(segments[i], end)), fresh);
            }
        }
        mJoints.resize(points.size());

        PointKeyIndex pairs;
        pairs.reserve(segments.size());
        for (int i = 0; i < std::ssize(segments); ++i) {
            mLinks[i].alive =
                pairs.findOrAdd(VexaMathHelper::edgeKey2(mLinks[i].joint[kStart], mLinks[i].joint[kEnd]), i) == i;
            if (!mLinks[i].alive) continue;
            enlist(i, kStart);
            enlist(i, kEnd);
        }
    }

    void chainAll(std::vector<Path>& paths) {
        std::vector<int> chain;
        chain.reserve(mSegments.size());
        for (int seed = 0; seed < std::ssize(mSegments); ++seed) {
            if (!mLinks[seed].alive) continue;
            mLinks[seed].alive = false;
            chain.assign(1, seed);
            extend(chain, kEnd);
            if (!isClosed(chain, kEnd)) {
                std::ranges::reverse(chain);
                extend(chain, kStart);
                std::ranges::reverse(chain);
            }
            paths.push_back(pathOf(chain));
        }
    }

private:
    struct Link {
        int joint[2] = {};                 // the numbers of the segment's two points
        int nextSame[2] = {kNone, kNone};  // the next segment with the same start, and with the same end
        bool alive = true;                 // not yet part of a path
    };
    struct Joint {
        SegementList segments[2];
    };

    void enlist(int segment, End end) {
        SegementList& list = mJoints[mLinks[segment].joint[end]].segments[end];
        (list.first == kNone ? list.first : mLinks[list.last].nextSame[end]) = segment;
        list.last = segment;
    }

    bool isClosed(const std::vector<int>& chain, End exit) const {
        return mLinks[chain.back()].joint[exit] == mLinks[chain.front()].joint[opposite(exit)];
    }

    void extend(std::vector<int>& chain, End exit) {
        const End entry = opposite(exit);
        for (;;) {
            const SegementList& list = mJoints[mLinks[chain.back()].joint[exit]].segments[entry];
            int next = list.first;
            if (list.first != list.last) {
                if (mSettings.stopAtForks || isClosed(chain, exit)) return;
                next = straightest(list, direction(chain.back(), exit), exit);
            }
            if (next == kNone || !mLinks[next].alive) return;
            mLinks[next].alive = false;
            chain.push_back(next);
        }
    }

    FVector2D direction(int segment, End exit) const {
        return pointAt(mSegments[segment], exit) - pointAt(mSegments[segment], opposite(exit));
    }

    int straightest(const SegementList& list, const FVector2D& heading, End exit) const {
        int best = kNone;
        float bestAlignment = -FLT_MAX;
        for (int candidate = list.first; candidate != kNone; candidate = mLinks[candidate].nextSame[opposite(exit)]) {
            if (!mLinks[candidate].alive) continue;
            const FVector2D step = direction(candidate, exit);
            const float alignment = FVector2D::dotProduct(heading, step) / step.length();
            if (alignment > bestAlignment) {
                best = candidate;
                bestAlignment = alignment;
            }
        }
        return best;
    }

    Path pathOf(const std::vector<int>& chain) const {
        Path path;
        path.points.reserve(chain.size() + 1);
        path.points.push_back(mSegments[chain.front()].start);
        for (int segment : chain) {
            path.points.push_back(mSegments[segment].end);
            if (mSettings.withTags) path.tags.push_back(mSegments[segment].tag);
        }
        return path;
    }

    const std::vector<Segment>& mSegments;
    PathGenerator<FVector2D> mSettings;
    std::vector<Link> mLinks;
    std::vector<Joint> mJoints;
};

bool isOpen(const Path& path) { return path.points.size() >= 2 && path.points.front() != path.points.back(); }

void joinOpenPaths(std::vector<Path>& paths, bool withTags) {
    std::vector<std::vector<FVector2D>> stripes;
    std::vector<std::vector<int>> stripeTags;
    for (const Path& path : paths) {
        if (!isOpen(path)) continue;
        stripes.push_back(path.points);
        stripeTags.push_back(path.tags);
    }
    if (stripes.empty()) return;
    std::erase_if(paths, isOpen);

    ConnPathStripe joiner;
    joiner.connect(stripes, nullptr, withTags ? &stripeTags : nullptr, kJoinDistance, /*preferSameDirection=*/true);
    for (std::size_t i = 0; i < joiner.resultPaths.size(); ++i) {
        paths.push_back(
            {std::move(joiner.resultPaths[i]), withTags ? std::move(joiner.resultIds[i]) : std::vector<int>()});
    }
}

}  // namespace

template <class Point>
bool PathGenerator<Point>::segsToPath(const std::vector<Segement<Point>>& segs,
                                      std::vector<PathGeneratorPath<Point>>& paths, Point offset, bool joinOpen) const {
    if (segs.empty()) {
        reportError("           !!!!PathGenerator<T>::segsToPath: empty segs", "segsToPath", kEmptySegmentsLine);
        return false;
    }
    Chainer(segs, *this).chainAll(paths);
    if (joinOpen) joinOpenPaths(paths, withTags);
    for (auto& path : paths) {
        for (Point& point : path.points) point += offset;
    }
    return true;
}

template struct PathGenerator<FVector2D>;
