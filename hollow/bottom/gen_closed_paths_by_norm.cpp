#include "hollow/bottom/gen_closed_paths_by_norm.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "hollow/slice_graph.h"
#include "slicing/contour/cut_tracing.h"

namespace {

constexpr double kTreeMargin = 0.1;  // mm

/// Chains the segments, whose ends are numbered among `points` already.
void chainIndexed(const std::vector<PlaneCutModelInterSeg>& segments, const std::vector<FVector2D>& points,
                  std::vector<GenClosedPathsByNorm::Contour>& contours) {
    SlicerPntConns connections(points.size());
    for (const PlaneCutModelInterSeg& segment : segments) {
        connectSlicePoints(connections, segment.aIndex, segment.bIndex, segment.normal, isMoreUpright);
    }
    GenClosedPathsByNorm::GenLayerClosedPaths_(points, connections, contours);
}

/// Where a segment leaves a point or reaches it, seen from the point.
struct Ray {
    double angle;  ///< of the way towards the segment's other end, counter-clockwise from the x axis
    int segment;
    bool arrives;
};

/// The order of a clockwise sweep. Of two rays along one direction, the one that leaves comes first: a walk then turns
/// straight back only where nothing else leads on. An angle is a key of its own, so the order holds however the
/// rounding falls.
bool sweepsBefore(const Ray& first, const Ray& second) {
    if (first.angle != second.angle) return first.angle > second.angle;
    if (first.arrives != second.arrives) return second.arrives;
    return first.segment < second.segment;
}

/// Pairs, at one point, each segment that arrives with one that leaves: the first that a clockwise sweep from it
/// meets, which is the furthest left turn. Where arriving and leaving rays do not take turns round the point, as round
/// a faulty face, pairs nest as brackets do, so that no two walks cross; what is left has no pair.
void pairAt(std::vector<Ray>& rays, std::vector<int>& next) {
    std::ranges::sort(rays, sweepsBefore);
    // Start after the ray by which the most more have left than arrived: from there on, each ray that leaves finds one
    // that arrived before it, unless more leave than arrive in all.
    std::size_t start = 0;
    for (int k = 0, balance = 0, lowest = 0; k < std::ssize(rays); ++k) {
        balance += rays[k].arrives ? 1 : -1;
        if (balance < lowest) {
            lowest = balance;
            start = static_cast<std::size_t>(k) + 1;
        }
    }
    std::vector<int> waiting;
    for (std::size_t k = 0; k < rays.size(); ++k) {
        const Ray& ray = rays[(start + k) % rays.size()];
        if (ray.arrives) {
            waiting.push_back(ray.segment);
        } else if (!waiting.empty()) {
            next[waiting.back()] = ray.segment;
            waiting.pop_back();
        }
    }
}

/// Counter-clockwise from the x axis, in (-pi, pi]; a zero of either sign is the same.
double angleOf(double dx, double dy) { return std::atan2(dy + 0.0, dx + 0.0); }

int fromOf(const PlaneCutModelInterSeg& segment) { return segment.keptOnLeft ? segment.aIndex : segment.bIndex; }
int toOf(const PlaneCutModelInterSeg& segment) { return segment.keptOnLeft ? segment.bIndex : segment.aIndex; }
bool hasNoLength(const PlaneCutModelInterSeg& segment) { return segment.aIndex == segment.bIndex; }

/// By segment, the one that a walk takes next from its end, or -1; the ends are numbered among `points`.
std::vector<int> followersOf(const std::vector<PlaneCutModelInterSeg>& segments, const std::vector<FVector2D>& points) {
    std::vector<std::vector<Ray>> raysAt(points.size());
    for (int k = 0; k < std::ssize(segments); ++k) {
        if (hasNoLength(segments[k])) continue;
        const FVector2D& from = points[fromOf(segments[k])];
        const FVector2D& to = points[toOf(segments[k])];
        const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
        raysAt[fromOf(segments[k])].push_back({angleOf(dx, dy), k, /*arrives=*/false});
        raysAt[toOf(segments[k])].push_back({angleOf(-dx, -dy), k, /*arrives=*/true});
    }
    std::vector<int> next(segments.size(), -1);
    for (std::vector<Ray>& rays : raysAt) pairAt(rays, next);
    return next;
}

}  // namespace

void GenClosedPathsByNorm::GenClosedPaths(std::vector<PlaneCutModelInterSeg>& segments,
                                          std::vector<Contour>& contours) {
    BoundBox2D bounds;
    for (const PlaneCutModelInterSeg& segment : segments) bounds.combine(BoundBox2D(segment.a, segment.b));
    std::vector<FVector2D> points;
    SlicerPntTree welder(bounds.offsetCpy(kTreeMargin), points);
    for (PlaneCutModelInterSeg& segment : segments) {
        segment.aIndex = welder.indexOf(segment.a);
        segment.bIndex = welder.indexOf(segment.b);
    }

    chainIndexed(segments, points, contours);
}

void GenClosedPathsByNorm::GenExactClosedPaths(std::vector<PlaneCutModelInterSeg>& segments,
                                               std::vector<Contour>& contours) {
    std::vector<FVector2D> points;
    std::unordered_map<std::uint64_t, int> numberOf;
    const auto indexOf = [&](const FVector2D& point) {
        const std::uint64_t key =
            std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32 | std::bit_cast<std::uint32_t>(point.y);
        const auto [at, added] = numberOf.try_emplace(key, static_cast<int>(points.size()));
        if (added) points.push_back(point);
        return at->second;
    };
    for (PlaneCutModelInterSeg& segment : segments) {
        segment.aIndex = indexOf(segment.a);
        segment.bIndex = indexOf(segment.b);
    }

    const std::vector<int> next = followersOf(segments, points);
    // Chains that start where nothing arrives first, as round a faulty face, then the rings.
    std::vector<bool> follows(segments.size(), false);
    for (const int segment : next) {
        if (segment >= 0) follows[segment] = true;
    }
    std::vector<bool> walked(segments.size(), false);
    std::list<Contour> openPieces;
    for (const bool rings : {false, true}) {
        for (int first = 0; first < std::ssize(segments); ++first) {
            if (walked[first] || hasNoLength(segments[first]) || (!rings && follows[first])) continue;
            Contour chain{points[fromOf(segments[first])]};
            int segment = first;
            do {
                walked[segment] = true;
                chain.push_back(points[toOf(segments[segment])]);
                segment = next[segment];
            } while (segment >= 0 && segment != first);
            if (segment == first) {
                contours.push_back(std::move(chain));
            } else {
                openPieces.push_back(std::move(chain));
            }
        }
    }
    ProcessOpenPaths_(openPieces, contours);
}

void GenClosedPathsByNorm::GenLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                                std::vector<Contour>& contours) {
    std::list<Contour> openPieces;
    traceCutGraph(points, connections, {.highestFirst = true, .keepLoneEdges = false}, contours, openPieces);
    ProcessOpenPaths_(openPieces, contours);
}

void GenClosedPathsByNorm::ProcessOpenPaths_(std::list<Contour>& openPieces, std::vector<Contour>& contours) {
    // Where the outline passes through a point twice, as where two solids touch along an edge, a walk may come back
    // to the point it set out from only after the loop beyond it: it is closed already.
    openPieces.remove_if([&](Contour& piece) {
        if (piece.size() < 4 || piece.front() != piece.back()) return false;
        contours.push_back(std::move(piece));
        return true;
    });
    closeByNearestEnds(openPieces, contours);
}
