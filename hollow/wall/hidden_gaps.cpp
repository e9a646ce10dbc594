#include "hollow/wall/hidden_gaps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "driver/parallel_for.h"
#include "foundation/mesh/vertex_element.h"
#include "foundation/mesh/vertex_elements.h"
#include "geometry/triangulation/grid_geometry.h"

namespace {

/// mm; the extent of a face.
struct FaceBox {
    float xLow = 0, xHigh = 0, yLow = 0, yHigh = 0, zLow = 0, zHigh = 0;
};

/// A face that reaches into a gap, as the floor or roof of a hollow sees it: only its piece in the gap counts, and the
/// extent is the piece's (rounded outward where the piece is cut). The piece itself is cut again where a pair is
/// tried, so that a fine mesh, which files most of its faces in a gap or two, keeps little.
struct GapFace {
    FaceBox box;
    int face = 0;
    bool facesUp = false;
};

using Corners = std::array<FVector3D, 3>;
using Point = std::array<double, 2>;

/// The part of a face that lies in a gap, both heights included, seen from above: convex, in the face's own turn.
struct Piece {
    static constexpr int kMostCorners = 5;  // a triangle cut by two level planes
    std::array<Point, kMostCorners> corners{};
    int size = 0;
};

Piece pieceBetween(const Corners& c, double low, double high) {
    // Cut the face by each level plane in turn; a point on a plane stays.
    std::array<std::array<double, 3>, Piece::kMostCorners + 1> piece{}, next{};
    int count = 3;
    for (int i = 0; i < 3; ++i) piece[i] = {c[i].x, c[i].y, c[i].z};
    for (const auto& [level, keepsAbove] : {std::pair{low, true}, std::pair{high, false}}) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const auto& p = piece[i];
            const auto& q = piece[(i + 1) % count];
            const double sp = keepsAbove ? p[2] - level : level - p[2];
            const double sq = keepsAbove ? q[2] - level : level - q[2];
            if (sp >= 0) next[kept++] = p;
            if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                const double t = sp / (sp - sq);
                next[kept++] = {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), level};
            }
        }
        std::swap(piece, next);
        count = kept;
    }
    Piece out;
    out.size = count;
    for (int i = 0; i < count; ++i) out.corners[i] = {piece[i][0], piece[i][1]};
    return out;
}

/// The gaps that a face's heights reach into: from `first` to `last`, both included; none where last < first.
struct GapRange {
    int first = 0;
    int last = -1;
};

/// The faces of a range of the mesh that reach into gaps, by gap: those reaching into gap g from `start[g]` on, in the
/// mesh's order.
struct RangeFaces {
    std::vector<GapFace> faces;
    std::vector<int> start;  // by gap, and one past the last
};

/// Where a height lies among the heights, as `upper_bound` and `lower_bound` find it: from where it would lie if they
/// were evenly spaced, as they are but for their rounding.
class HeightIndex {
public:
    explicit HeightIndex(std::span<const float> heights)
        : heights_(heights),
          stepsPerMm_(double(heights.size() - 1) / (double(heights.back()) - heights.front())),
          count_(static_cast<int>(heights.size())) {}
    /// The first height above z.
    int above(float z) const {
        int at = guess(z);
        while (at > 0 && heights_[at - 1] > z) --at;
        while (at < count_ && heights_[at] <= z) ++at;
        return at;
    }
    /// The first height at z or above.
    int atOrAbove(float z) const {
        int at = guess(z);
        while (at > 0 && heights_[at - 1] >= z) --at;
        while (at < count_ && heights_[at] < z) ++at;
        return at;
    }
    std::span<const float> heights() const { return heights_; }

private:
    int guess(float z) const {
        const double at = (double(z) - heights_.front()) * stepsPerMm_;
        return at >= 0 ? static_cast<int>(std::min(at, double(count_))) : 0;  // none where all heights are one
    }

    std::span<const float> heights_;
    double stepsPerMm_;
    int count_;
};

/// What a face of the mesh reaches, and which way it faces: an upright face reaches no gap, as it shadows nothing.
struct FaceReach {
    FaceBox box;
    GapRange gaps;
    bool facesUp = false;
};

// Faces that one thread reads from the mesh at a time, at least; enough to outweigh handing out the range.
constexpr std::size_t kFacesPerRange = 4096;
// And at most this many ranges, so that their counts by gap stay small.
constexpr std::size_t kMostRanges = 256;

GapRange gapsReached(const HeightIndex& index, float low, float high) {
    const std::span<const float> heights = index.heights();
    // Gap g lies between heights g and g + 1.
    const int first = index.above(low) - 1;
    const int last = index.atOrAbove(high) - 1;
    const int lastGap = static_cast<int>(heights.size()) - 2;
    // A flat face lying on a height is the floor or roof of what lies on either side of it: the section there need
    // not show the hole that it bounds.
    if (low == high && last == first - 1) return {std::max(first - 1, 0), std::min(first, lastGap)};
    return {std::max(first, 0), std::min(last, lastGap)};
}

FaceBox boxOf(const FVector3D* c) {
    return {std::min({c[0].x, c[1].x, c[2].x}), std::max({c[0].x, c[1].x, c[2].x}), std::min({c[0].y, c[1].y, c[2].y}),
            std::max({c[0].y, c[1].y, c[2].y}), std::min({c[0].z, c[1].z, c[2].z}), std::max({c[0].z, c[1].z, c[2].z})};
}

FaceReach reachOf(const HeightIndex& heights, const Corners& c) {
    const double twiceArea =
        (double(c[1].x) - c[0].x) * (double(c[2].y) - c[0].y) - (double(c[2].x) - c[0].x) * (double(c[1].y) - c[0].y);
    if (twiceArea == 0) return {};  // upright: it shadows nothing
    const FaceBox box = boxOf(c.data());
    return {box, gapsReached(heights, box.zLow, box.zHigh), twiceArea > 0};
}

/// The extent of a face's piece between `low` and `high`; none where the piece has no area to shadow with.
std::optional<FaceBox> pieceBox(const Corners& c, const FaceBox& face, float low, float high) {
    if (face.zLow >= low && face.zHigh <= high) return face;  // wholly in the gap: the piece is the face
    const Piece piece = pieceBetween(c, low, high);
    if (piece.size < 3) return std::nullopt;
    constexpr float kFar = std::numeric_limits<float>::max();
    double xLow = piece.corners[0][0], xHigh = xLow, yLow = piece.corners[0][1], yHigh = yLow;
    for (int i = 1; i < piece.size; ++i) {
        xLow = std::min(xLow, piece.corners[i][0]);
        xHigh = std::max(xHigh, piece.corners[i][0]);
        yLow = std::min(yLow, piece.corners[i][1]);
        yHigh = std::max(yHigh, piece.corners[i][1]);
    }
    // Rounded outward, so that the extents of two pieces whose shadows meet overlap.
    return FaceBox{std::nextafter(static_cast<float>(xLow), -kFar),
                   std::nextafter(static_cast<float>(xHigh), kFar),
                   std::nextafter(static_cast<float>(yLow), -kFar),
                   std::nextafter(static_cast<float>(yHigh), kFar),
                   std::max(face.zLow, low),
                   std::min(face.zHigh, high)};
}

/// The faces of a mesh by global number, in ranges that a thread reads one at a time.
class FaceRanges {
public:
    explicit FaceRanges(const VertexElements& mesh) : mesh_(mesh) {
        for (const auto& block : mesh.elements()) blockStarts_.push_back(blockStarts_.back() + block->faceCount());
        faceCount_ = blockStarts_.back();
        perRange_ = std::max(kFacesPerRange, (faceCount_ + kMostRanges - 1) / kMostRanges);
    }
    std::size_t count() const { return (faceCount_ + perRange_ - 1) / perRange_; }
    std::size_t mostFaces() const { return perRange_; }
    /// Calls `onFace(face, corners)` for the faces of the range, in order.
    template <class OnFace>
    void visit(std::size_t range, OnFace&& onFace) const {
        const std::size_t first = range * perRange_, last = std::min(faceCount_, (range + 1) * perRange_);
        std::size_t block = std::ranges::upper_bound(blockStarts_, first) - blockStarts_.begin() - 1;
        for (std::size_t face = first; face < last; ++block) {
            const VertexElement& faces = *mesh_.elements()[block];
            for (; face < std::min(last, blockStarts_[block + 1]); ++face)
                onFace(face, faces.corners(static_cast<int>(face - blockStarts_[block])));
        }
    }

private:
    const VertexElements& mesh_;
    std::vector<std::size_t> blockStarts_{0};  // the global number of each block's first face, and one past the last
    std::size_t faceCount_ = 0;
    std::size_t perRange_ = kFacesPerRange;
};

Corners cornersOf(const VertexElements& mesh, int face) {
    Corners corners;
    mesh.getTriPntsByPhaseSize(face, corners.data());
    return corners;
}

/// The bits of a float, turned so that they sort as it does; the two zeros are one.
std::uint32_t sortingBits(float x) {
    constexpr std::uint32_t kSign = 0x80000000u;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x == 0 ? 0.0f : x);
    // A negative float sorts lower the larger its bits, a positive one higher, and above every negative one.
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

/// The positions of `keys` in the order of their values, those with the same value in the order given. A byte at a
/// time, from the lowest, each pass keeping the order of the one before.
std::vector<std::uint32_t> sortedPositions(std::span<const std::uint32_t> keys) {
    constexpr int kDigitBits = 8;
    constexpr std::uint32_t kDigitMask = (1u << kDigitBits) - 1;
    std::vector<std::uint32_t> order(keys.size()), other(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    for (int shift = 0; shift < 32; shift += kDigitBits) {
        std::array<std::size_t, kDigitMask + 2> start{};  // by digit, and one past the last
        for (const std::uint32_t key : keys) ++start[(key >> shift & kDigitMask) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (const std::uint32_t at : order) other[start[keys[at] >> shift & kDigitMask]++] = at;
        std::swap(order, other);
    }
    return order;
}

/// mm; the height of a face's plane over a point.
double heightOver(const FVector3D* c, double x, double y) {
    const double d =
        (double(c[1].y) - c[2].y) * (double(c[0].x) - c[2].x) + (double(c[2].x) - c[1].x) * (double(c[0].y) - c[2].y);
    const double l0 = ((double(c[1].y) - c[2].y) * (x - c[2].x) + (double(c[2].x) - c[1].x) * (y - c[2].y)) / d;
    const double l1 = ((double(c[2].y) - c[0].y) * (x - c[2].x) + (double(c[0].x) - c[2].x) * (y - c[2].y)) / d;
    return l0 * c[0].z + l1 * c[1].z + (1 - l0 - l1) * c[2].z;
}

/// A piece seen from above, on the grid, counter-clockwise.
ClipperLib::Path shadowOf(const Piece& piece, double scale) {
    ClipperLib::Path shadow;
    for (int i = 0; i < piece.size; ++i) {
        const PairInt at = toGrid(FVector2D(piece.corners[i][0], piece.corners[i][1]), scale);
        shadow.emplace_back(at.x, at.y);
    }
    if (ClipperLib::Area(shadow) < 0) std::ranges::reverse(shadow);
    return shadow;
}

ClipperLib::Paths clip(const ClipperLib::Paths& subject, ClipperLib::PolyFillType subjectFill,
                       const ClipperLib::Paths& clipRings, ClipperLib::ClipType type) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clipRings, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    clipper.Execute(type, out, subjectFill, ClipperLib::pftEvenOdd);
    return out;
}

ClipperLib::Paths offset(const ClipperLib::Paths& rings, double delta, ClipperLib::JoinType joins) {
    ClipperLib::ClipperOffset offsetter;
    offsetter.AddPaths(rings, joins, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offsetter.Execute(out, delta);
    return out;
}

/// Where the shadows of two pieces meet: convex, as they are.
struct ShadowMeeting {
    // A convex piece cut by the sides of another has at most one corner more for each side.
    std::array<Point, 2 * Piece::kMostCorners + 2> corners{};
    std::size_t size = 0;
};

/// The shadow of a floor's piece cut by each side of the shadow of a roof's piece.
ShadowMeeting shadowsMeet(const Piece& under, const Piece& over) {
    ShadowMeeting piece, next;
    for (int i = 0; i < under.size; ++i) piece.corners[piece.size++] = under.corners[i];
    // The roof faces down: its shadow runs clockwise, so its inside lies right of each side.
    for (int side = 0; side < over.size && piece.size > 0; ++side) {
        const Point& a = over.corners[side];
        const Point& b = over.corners[(side + 1) % over.size];
        const auto inside = [&](const Point& p) {
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);  // <= 0 inside
        };
        next.size = 0;
        for (std::size_t i = 0; i < piece.size; ++i) {
            const Point& p = piece.corners[i];
            const Point& q = piece.corners[(i + 1) % piece.size];
            const double sp = inside(p), sq = inside(q);
            if (sp <= 0) next.corners[next.size++] = p;
            if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                const double t = sp / (sp - sq);
                next.corners[next.size++] = {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])};
            }
        }
        std::swap(piece, next);
    }
    return piece;
}

constexpr double kLeastShadowMeeting = 1e-10;  // mm^2; shadows that meet in less only touch

/// Whether the shadows of the two faces' pieces in a gap meet, and the roof lies above the floor where they do.
bool roofOverFloor(const Corners& floor, const Corners& roof, const Piece& under, const Piece& over) {
    const ShadowMeeting meeting = shadowsMeet(under, over);
    const std::size_t size = meeting.size;
    if (size < 3) return false;
    double twiceArea = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const Point& p = meeting.corners[i];
        const Point& q = meeting.corners[(i + 1) % size];
        twiceArea += p[0] * q[1] - q[0] * p[1];
        x += p[0];
        y += p[1];
    }
    if (std::abs(twiceArea) / 2 < kLeastShadowMeeting) return false;
    // The meeting is convex, so the mean of its corners lies inside it.
    x /= double(size);
    y /= double(size);
    return heightOver(roof.data(), x, y) > heightOver(floor.data(), x, y);
}

/// Appends where the shadows of a floor's and a roof's pieces meet on the grid, with the roof above the floor.
void addMeeting(const FloorAndRoof& pair, const Corners& floor, const Corners& roof, const Piece& under,
                const Piece& over, double scale, std::vector<HiddenMeeting>& out) {
    for (ClipperLib::Path& piece :
         clip({shadowOf(under, scale)}, ClipperLib::pftNonZero, {shadowOf(over, scale)}, ClipperLib::ctIntersection)) {
        // Both shadows are convex, so their meeting is, and its corners' mean lies inside it.
        double x = 0, y = 0;
        for (const ClipperLib::IntPoint& point : piece) {
            x += double(point.X);
            y += double(point.Y);
        }
        x /= double(piece.size()) * scale;
        y /= double(piece.size()) * scale;
        if (heightOver(roof.data(), x, y) > heightOver(floor.data(), x, y)) out.push_back({pair, std::move(piece)});
    }
}

/// The bands along y that a sweep of a gap's faces goes through one by one: a face lies in every band that its extent
/// reaches into, so each pair of faces whose extents meet shares the band of the higher of their least y.
class YBands {
public:
    explicit YBands(std::span<const GapFace> faces) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        double across = 0;
        for (const GapFace& face : faces) {
            low = std::min(low, face.box.yLow);
            high = std::max(high, face.box.yHigh);
            across += double(face.box.yHigh) - face.box.yLow;
        }
        low_ = low;
        // About as high as a face, for a few faces in each band and few bands for each face.
        const double span = double(high) - low;
        const double height = std::max({kFacesPerBand * across / double(faces.size()), span / kMostBands, kLeastBand});
        perMm_ = 1 / height;
        count_ = static_cast<int>(span * perMm_) + 1;
    }
    int count() const { return count_; }
    /// Monotonic in y.
    int of(float y) const { return std::min(static_cast<int>((double(y) - low_) * perMm_), count_ - 1); }

private:
    static constexpr double kFacesPerBand = 2;
    static constexpr double kMostBands = 1 << 16;
    static constexpr double kLeastBand = 1e-6;  // mm
    double low_ = 0;
    double perMm_ = 1;  // bands
    int count_ = 1;
};

/// The faces in the order of their least x; those with the same least x in the order given.
std::vector<GapFace> byLeastX(std::span<const GapFace> given) {
    std::vector<std::uint32_t> keys(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) keys[i] = sortingBits(given[i].box.xLow);
    const std::vector<std::uint32_t> order = sortedPositions(keys);
    std::vector<GapFace> faces;
    faces.reserve(given.size());
    for (const std::uint32_t at : order) faces.push_back(given[at]);
    return faces;
}

/// The faces of each band, in the order of the sweep, by their place in it.
struct BandedFaces {
    std::vector<std::pair<int, int>> bandsOf;  // the first and the last band of each face
    std::vector<int> firstOfBand;              // by band, and one past the last: where its faces start in `inBands`
    std::vector<int> inBands;
};

BandedFaces fileByBand(std::span<const GapFace> faces, const YBands& bands) {
    BandedFaces banded;
    banded.bandsOf.reserve(faces.size());
    banded.firstOfBand.assign(bands.count() + 1, 0);
    for (const GapFace& face : faces) {
        const auto& [first, last] = banded.bandsOf.emplace_back(bands.of(face.box.yLow), bands.of(face.box.yHigh));
        for (int band = first; band <= last; ++band) ++banded.firstOfBand[band + 1];
    }
    std::partial_sum(banded.firstOfBand.begin(), banded.firstOfBand.end(), banded.firstOfBand.begin());
    banded.inBands.resize(banded.firstOfBand.back());
    std::vector<int> next(banded.firstOfBand.begin(), banded.firstOfBand.end() - 1);
    for (int f = 0; f < std::ssize(faces); ++f) {
        for (int band = banded.bandsOf[f].first; band <= banded.bandsOf[f].second; ++band)
            banded.inBands[next[band]++] = f;
    }
    return banded;
}

/// A floor and a roof over it, with their place in the sweep: the later face's, then the earlier's.
struct SweptPair {
    std::uint64_t order = 0;
    FloorAndRoof pair;
};

/// The pairs of a face facing up and one facing down whose extents meet, the roof's reaching above the floor's; in the
/// order of the sweep.
std::vector<SweptPair> pairsOfExtents(std::span<const GapFace> faces, const BandedFaces& banded) {
    // Each band swept along x: the faces of each kind whose extent the sweep has entered and not yet left. A pair is
    // met in one band only, that of the higher of their least y.
    std::vector<SweptPair> pairs;
    std::array<std::vector<int>, 2> open;
    const int bands = static_cast<int>(banded.firstOfBand.size()) - 1;
    for (int band = 0; band < bands; ++band) {
        open[0].clear();
        open[1].clear();
        for (int at = banded.firstOfBand[band]; at < banded.firstOfBand[band + 1]; ++at) {
            const int f = banded.inBands[at];
            const GapFace& face = faces[f];
            std::vector<int>& others = open[face.facesUp ? 0 : 1];
            std::size_t kept = 0;
            for (const int o : others) {
                const GapFace& other = faces[o];
                if (other.box.xHigh < face.box.xLow) continue;  // left behind for good
                others[kept++] = o;
                if (other.box.yHigh < face.box.yLow || other.box.yLow > face.box.yHigh) continue;
                if (std::max(banded.bandsOf[f].first, banded.bandsOf[o].first) != band) continue;
                const GapFace& floor = face.facesUp ? face : other;
                const GapFace& roof = face.facesUp ? other : face;
                if (roof.box.zHigh <= floor.box.zLow) continue;
                pairs.push_back({std::uint64_t(f) << 32 | std::uint32_t(o), {floor.face, roof.face}});
            }
            others.resize(kept);
            open[face.facesUp ? 1 : 0].push_back(f);
        }
    }
    std::ranges::sort(pairs, {}, &SweptPair::order);
    return pairs;
}

/// The meetings of the pairs of the gap from `low` to `high`: a face facing up under a face facing down whose pieces'
/// shadows meet. In the order of the faces' least x, the later one first, then the earlier; each in the mesh's order
/// where those are the same.
void meetFloorsWithRoofs(const VertexElements& mesh, std::span<const GapFace> given, double low, double high,
                         double scale, std::vector<HiddenMeeting>& out) {
    const std::vector<GapFace> faces = byLeastX(given);
    for (const auto& [order, pair] : pairsOfExtents(faces, fileByBand(faces, YBands(faces)))) {
        const Corners floor = cornersOf(mesh, pair.floor), roof = cornersOf(mesh, pair.roof);
        const Piece under = pieceBetween(floor, low, high), over = pieceBetween(roof, low, high);
        if (roofOverFloor(floor, roof, under, over)) addMeeting(pair, floor, roof, under, over, scale, out);
    }
}

/// What is left of the rings moved in by `depth` grid units. Round at the corners that it turns round: a square or
/// mitred corner there reaches out of a sliver much thinner than twice the depth, and keeps a piece of it that is
/// then opened out to a hole of the opening's size.
ClipperLib::Paths erode(const ClipperLib::Paths& rings, double depth) {
    return offset(rings, -depth, ClipperLib::jtRound);
}

/// Whether the pieces together are anywhere wide enough to keep something of them once opened by `opening` grid units,
/// with room to spare for the grid points that their meetings with two sections add.
bool mayKeepAnything(const std::vector<HiddenMeeting>& meetings, int opening) {
    ClipperLib::Clipper together;
    for (const HiddenMeeting& meeting : meetings) together.AddPath(meeting.piece, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    together.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return !erode(united, opening / 2.0).empty();
}

/// The faces of the mesh that reach into gaps, filed range by range.
struct FiledFaces {
    std::vector<RangeFaces> ranges;

    /// In the mesh's order: range by range.
    std::vector<GapFace> facesOf(int gap) const {
        std::vector<GapFace> faces;
        for (const RangeFaces& range : ranges)
            faces.insert(faces.end(), range.faces.begin() + range.start[gap],
                         range.faces.begin() + range.start[gap + 1]);
        return faces;
    }
};

/// The faces of one range of the mesh by the gaps that their pieces lie in.
void fileRange(const FaceRanges& ranges, std::size_t range, const HeightIndex& index, int gaps, RangeFaces& filed) {
    const std::span<const float> heights = index.heights();
    std::vector<int>& start = filed.start;
    start.assign(gaps + 1, 0);
    std::vector<std::pair<int, GapFace>> reaching;  // by gap, in the mesh's order
    reaching.reserve(ranges.mostFaces());
    ranges.visit(range, [&](std::size_t face, const Corners& corners) {
        const FaceReach reach = reachOf(index, corners);
        for (int gap = reach.gaps.first; gap <= reach.gaps.last; ++gap) {
            const std::optional<FaceBox> box = pieceBox(corners, reach.box, heights[gap], heights[gap + 1]);
            if (!box) continue;
            ++start[gap + 1];
            reaching.push_back({gap, {*box, static_cast<int>(face), reach.facesUp}});
        }
    });
    std::partial_sum(start.begin(), start.end(), start.begin());
    filed.faces.resize(start.back());
    std::vector<int> next(start.begin(), start.end() - 1);
    for (const auto& [gap, face] : reaching) filed.faces[next[gap]++] = face;
}

/// Each range on its own, on the pool.
FiledFaces fileByGap(const VertexElements& mesh, const HeightIndex& index, int gaps) {
    const FaceRanges ranges(mesh);
    FiledFaces filed;
    filed.ranges.resize(ranges.count());
    qel::parallelFor(ranges.count(),
                     [&](std::size_t range) { fileRange(ranges, range, index, gaps, filed.ranges[range]); });
    return filed;
}

}  // namespace

void HiddenGaps::clear() {
    firstOfGap_.clear();
    meetings_.clear();
}

void HiddenGaps::build(const VertexElements& mesh, std::span<const float> heights, double scale, int opening) {
    clear();
    if (heights.size() < 2) return;
    const int gaps = static_cast<int>(heights.size()) - 1;
    const FiledFaces filed = fileByGap(mesh, HeightIndex(heights), gaps);

    // Each gap on its own, on the pool; then in the order of the gaps.
    std::vector<std::vector<HiddenMeeting>> meetingsOfGap(gaps);
    qel::parallelFor(gaps, [&](std::size_t gap) {
        const std::vector<GapFace> faces = filed.facesOf(static_cast<int>(gap));
        if (faces.empty()) return;
        std::vector<HiddenMeeting>& meetings = meetingsOfGap[gap];
        meetFloorsWithRoofs(mesh, faces, heights[gap], heights[gap + 1], scale, meetings);
        // Most are slivers along a fold of the surface, which the opening leaves nothing of.
        if (!meetings.empty() && !mayKeepAnything(meetings, opening)) meetings = {};
    });
    firstOfGap_.assign(gaps + 1, 0);
    for (int gap = 0; gap < gaps; ++gap) {
        std::ranges::move(meetingsOfGap[gap], std::back_inserter(meetings_));
        firstOfGap_[gap + 1] = static_cast<int>(meetings_.size());
    }
}

std::span<const HiddenMeeting> HiddenGaps::meetingsOf(int gap) const {
    if (gap < 0 || gap + 1 >= static_cast<int>(firstOfGap_.size())) return {};
    return std::span(meetings_).subspan(firstOfGap_[gap], firstOfGap_[gap + 1] - firstOfGap_[gap]);
}

ClipperLib::Paths hiddenBetween(const ClipperLib::Paths& hollows, const ClipperLib::Paths& own,
                                const std::function<ClipperLib::Paths()>& neighbour, int opening) {
    if (hollows.empty()) return {};
    const ClipperLib::Paths inOwn = clip(hollows, ClipperLib::pftNonZero, own, ClipperLib::ctIntersection);
    if (inOwn.empty()) return {};
    const ClipperLib::Paths inBoth = clip(inOwn, ClipperLib::pftNonZero, neighbour(), ClipperLib::ctIntersection);
    // A sliver that erodes to nothing may still keep something of a mitred opening: see `erode`.
    if (inBoth.empty() || erode(inBoth, opening).empty()) return {};
    // Opened: moved in and back out, which leaves only what is at least twice the opening wide.
    return offset(offset(inBoth, -opening, ClipperLib::jtMiter), opening, ClipperLib::jtMiter);
}
