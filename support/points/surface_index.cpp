#include "support/points/surface_index.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "driver/parallel_for.h"
#include "foundation/mesh/vertex_elements.h"
#include "foundation/numeric_cast.h"

namespace {

using Face = SurfaceIndex::Face;

constexpr std::uint32_t kLeafFaces = 6;
constexpr std::size_t kFacesPerBatch = 16384;
constexpr int kCurveBits = 10;              // per axis, of a face's place on the Z-order curve
constexpr float kBoxSlack = 1e-3f;          // mm; covers the rounding of the box test
constexpr float kContactPrecision = 1e-3f;  // mm

std::vector<fIndex_t> liveFaces(const VertexElements& mesh) {
    std::vector<fIndex_t> addresses;
    addresses.reserve(mesh.triangleSize());
    for (int element = 0; const auto& block : mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            if (!block->isDeleted(face)) addresses.push_back({element, face});
        }
        ++element;
    }
    return addresses;
}

/// Puts two zero bits before each of the ten bits.
std::uint32_t spreadBits(std::uint32_t bits) {
    bits = (bits | bits << 16) & 0x030000FF;
    bits = (bits | bits << 8) & 0x0300F00F;
    bits = (bits | bits << 4) & 0x030C30C3;
    return (bits | bits << 2) & 0x09249249;
}

std::uint32_t placeOnCurve(const FVector3D& point, const BoundBox& box) {
    const FVector3D size = box.size();
    const FVector3D scaled = (point - box.min) * ((1 << kCurveBits) / std::max({size.x, size.y, size.z}));
    const auto bitsOf = [](float value) {
        return spreadBits(static_cast<std::uint32_t>(std::clamp(truncateTo(value), 0, (1 << kCurveBits) - 1)));
    };
    return bitsOf(scaled.x) << 2 | bitsOf(scaled.y) << 1 | bitsOf(scaled.z);
}

/// A stable radix sort by the place on the curve, which is the upper half of a key.
void sortByPlace(std::vector<std::uint64_t>& keys) {
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift = 32; shift < 32 + 3 * kCurveBits; shift += kCurveBits) {
        const auto digitOf = [shift](std::uint64_t key) { return key >> shift & ((1u << kCurveBits) - 1); };
        std::array<std::size_t, 1 << kCurveBits> next{};
        for (const std::uint64_t key : keys) ++next[digitOf(key)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), std::size_t{0});
        for (const std::uint64_t key : keys) sorted[next[digitOf(key)]++] = key;
        keys.swap(sorted);
    }
}

/// Whether the faces enclose a negative volume that is too large to come from an open sheet's rounding.
bool isInsideOut(const std::vector<Face>& faces, const BoundBox& box) {
    const DVector3D centre(box.center());
    double sixVolumes = 0;
    for (const Face& face : faces) {
        const auto& [a, b, c] = face.corners;
        sixVolumes +=
            DVector3D::dotProduct(DVector3D(a) - centre, DVector3D::crossProduct(DVector3D(b - a), DVector3D(c - a)));
    }
    return sixVolumes < -1e-9 * std::pow(box.size().length(), 3);
}

/// The fraction of the way along `path` at which the segment passes through the face, edges included.
std::optional<double> crossingFraction(const Face& face, const DVector3D& from, const DVector3D& path,
                                       SurfaceIndex::Sense sense) {
    constexpr double kEdgeSlack = 1e-9;
    const DVector3D origin(face.corners[0]);
    const DVector3D side1 = DVector3D(face.corners[1]) - origin;
    const DVector3D side2 = DVector3D(face.corners[2]) - origin;
    const DVector3D pathBySide2 = DVector3D::crossProduct(path, side2);
    const double entering = DVector3D::dotProduct(side1, pathBySide2);
    if (entering == 0 || (sense == SurfaceIndex::Sense::Entering && entering < 0) ||
        (sense == SurfaceIndex::Sense::Leaving && entering > 0)) {
        return std::nullopt;
    }
    const DVector3D start = from - origin;
    const double u = DVector3D::dotProduct(start, pathBySide2) / entering;
    if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return std::nullopt;
    const DVector3D startBySide1 = DVector3D::crossProduct(start, side1);
    const double v = DVector3D::dotProduct(path, startBySide1) / entering;
    const double fraction = DVector3D::dotProduct(side2, startBySide1) / entering;
    if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack || !(fraction >= 0 && fraction <= 1)) return std::nullopt;
    return fraction;
}

/// Tests faces against a frustum, in a frame whose z axis is the frustum's.
class FrustumFrame {
public:
    explicit FrustumFrame(const Frustum& piece)
        : origin(piece.from),
          length(piece.length()),
          axis((piece.to - piece.from) / length),
          across(acrossAxis(axis)),
          startRadius(piece.fromRadius),
          widening((piece.toRadius - piece.fromRadius) / static_cast<double>(length)) {}

    /// What lies between the two end planes meets the frustum with one of its edges, or else surrounds the axis.
    bool meets(const Face& face) const {
        Polygon polygon;
        for (const FVector3D& corner : face.corners) polygon.add(local(corner));
        polygon = polygon.clipped(0, 1).clipped(length, -1);

        int turnsLeft = 0;
        int turnsRight = 0;
        for (int i = 0; i < polygon.count; ++i) {
            const DVector3D& a = polygon.points[i];
            const DVector3D& b = polygon.after(i);
            if (meetsEdge(a, b)) return true;
            const double turn = a.x * b.y - a.y * b.x;
            turnsLeft += turn > 0;
            turnsRight += turn < 0;
        }
        return (turnsLeft >= 3 && turnsRight == 0) || (turnsRight >= 3 && turnsLeft == 0);
    }

private:
    struct Polygon {
        void add(const DVector3D& point) { points[count++] = point; }
        const DVector3D& after(int i) const { return points[i + 1 == count ? 0 : i + 1]; }

        /// The part above (`side` 1) or below (-1) the height `z`.
        Polygon clipped(double z, double side) const {
            Polygon kept;
            for (int i = 0; i < count; ++i) {
                const double here = (points[i].z - z) * side;
                const double next = (after(i).z - z) * side;
                if (here >= 0) kept.add(points[i]);
                if (here * next < 0) kept.add(points[i] + (after(i) - points[i]) * (here / (here - next)));
            }
            return kept;
        }

        DVector3D points[6];
        int count = 0;
    };

    DVector3D local(const FVector3D& point) const {
        const FVector3D d = point - origin;
        return {FVector3D::dotProduct(d, across[0]), FVector3D::dotProduct(d, across[1]),
                FVector3D::dotProduct(d, axis)};
    }

    /// Whether `a`, or a point between `a` and `b`, is inside: the squared distance from the axis less the squared
    /// radius is a parabola along the edge.
    bool meetsEdge(const DVector3D& a, const DVector3D& b) const {
        const DVector3D d = b - a;
        const double radius = startRadius + widening * a.z;
        const double growth = widening * d.z;
        const double constant = a.x * a.x + a.y * a.y - radius * radius;
        const double halfLinear = a.x * d.x + a.y * d.y - radius * growth;
        const double square = d.x * d.x + d.y * d.y - growth * growth;
        return constant <= 0 ||
               (halfLinear < 0 && -halfLinear < square && constant * square <= halfLinear * halfLinear);
    }

    FVector3D origin;
    float length;
    FVector3D axis;
    std::array<FVector3D, 2> across;
    double startRadius;
    double widening;
};

}  // namespace

Frustum Frustum::between(float start, float end) const {
    const float first = start / length();
    const float last = end / length();
    return {from + (to - from) * first, from + (to - from) * last, std::lerp(fromRadius, toRadius, first),
            std::lerp(fromRadius, toRadius, last)};
}

std::array<FVector3D, 2> acrossAxis(const FVector3D& axis) {
    const FVector3D first = FVector3D::normal(std::abs(axis.z) < 0.9f ? FVector3D(0, 0, 1) : FVector3D(0, 1, 0), axis);
    return {first, FVector3D::crossProduct(axis, first)};
}

FVector3D SurfaceIndex::Face::normal() const {
    const DVector3D area =
        DVector3D::crossProduct(DVector3D(corners[1] - corners[0]), DVector3D(corners[2] - corners[0]));
    const double length = area.length();
    return length > 0 ? FVector3D(area / length) : FVector3D();
}

SurfaceIndex::Span SurfaceIndex::Face::spanAt(double x) const {
    // Always from the left end to the right one, so that both faces of an edge get the same bits.
    const auto cut = [x](const DVector3D& left, const DVector3D& right) {
        return left + (right - left) * ((x - left.x) / (right.x - left.x));
    };
    DVector3D rightward;
    DVector3D leftward;
    for (std::size_t i = 0; i < 3; ++i) {
        const DVector3D a(corners[i]);
        const DVector3D b(corners[(i + 1) % 3]);
        if (a.x <= x && x < b.x) rightward = cut(a, b);
        if (b.x <= x && x < a.x) leftward = cut(b, a);
    }
    if (rightward.y < leftward.y) return {rightward.y, leftward.y, rightward.z, leftward.z, /*facesDown=*/false};
    return {leftward.y, rightward.y, leftward.z, rightward.z, /*facesDown=*/true};
}

SurfaceIndex::SurfaceIndex(const VertexElements& mesh) {
    const std::vector<fIndex_t> addresses = liveFaces(mesh);
    if (addresses.empty()) return;
    const auto cornersOf = [&mesh](const fIndex_t& face) { return mesh.elements()[face.element]->corners(face.face); };
    BoundBox box;
    mesh.calculateModelSize(box.min, box.max);

    std::vector<std::uint64_t> keys(addresses.size());
    const auto placeFace = [&](std::size_t i) {
        const auto [a, b, c] = cornersOf(addresses[i]);
        keys[i] = std::uint64_t{placeOnCurve((a + b + c) / 3, box)} << 32 | i;
    };
    qel::parallelFor(keys.size(), placeFace, kFacesPerBatch);
    sortByPlace(keys);

    faces_.resize(keys.size());
    const auto copyFace = [&](std::size_t i) {
        const fIndex_t& address = addresses[static_cast<std::uint32_t>(keys[i])];
        faces_[i] = {cornersOf(address), address};
    };
    qel::parallelFor(keys.size(), copyFace, kFacesPerBatch);
    if (isInsideOut(faces_, box)) {
        for (Face& face : faces_) std::swap(face.corners[1], face.corners[2]);
    }
    nodes_.reserve(faces_.size() * 2 / 3);
    addNode(keys, 0, static_cast<std::uint32_t>(keys.size()));
}

std::uint32_t SurfaceIndex::addNode(const std::vector<std::uint64_t>& keys, std::uint32_t first, std::uint32_t last) {
    const auto number = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    Node node;
    if (last - first <= kLeafFaces) {
        node.first = first;
        node.count = last - first;
        for (std::uint32_t face = first; face < last; ++face) {
            for (const FVector3D& corner : faces_[face].corners) node.box.combine(corner);
        }
    } else {
        // Keys are distinct, so a split at their highest differing bit nests at most 64 deep.
        const std::uint64_t bit = std::bit_floor(keys[first] ^ keys[last - 1]);
        const auto middle = static_cast<std::uint32_t>(
            std::partition_point(keys.begin() + first, keys.begin() + last, [bit](auto key) { return !(key & bit); }) -
            keys.begin());
        addNode(keys, first, middle);
        node.first = addNode(keys, middle, last);
        node.box = nodes_[number + 1].box;
        node.box.combine(nodes_[node.first].box);
    }
    nodes_[number] = node;
    return number;
}

void SurfaceIndex::weldInto(VertexElement& block) const {
    block.indices.reserve(3 * faces_.size());
    std::vector<FVector3D> corners;
    for (std::size_t first = 0; first < faces_.size(); first += kFacesPerBatch) {
        corners.clear();
        for (std::size_t face = first; face < std::min(first + kFacesPerBatch, faces_.size()); ++face) {
            // Adding zero turns -0 into 0: welding compares bits.
            for (const FVector3D& corner : faces_[face].corners) corners.push_back(corner + FVector3D());
        }
        block.insertCorners(corners);
    }
    block.clearMap();
}

/// Calls `visit` for at least the faces within `radius` of the segment, until it answers true.
template <class Visit>
void SurfaceIndex::visitNear(const FVector3D& from, const FVector3D& to, float radius, Visit visit) const {
    if (nodes_.empty()) return;
    const float reach = radius + kBoxSlack;
    const FVector3D path = to - from;
    const auto inverseOf = [](float value) { return std::abs(value) > 1e-12f ? 1 / value : 1e12f; };
    const FVector3D inverse(inverseOf(path.x), inverseOf(path.y), inverseOf(path.z));
    const auto passes = [&](const BoundBox& box) {
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const float atMin = (box.min[axis] - reach - from[axis]) * inverse[axis];
            const float atMax = (box.max[axis] + reach - from[axis]) * inverse[axis];
            enter = std::max(enter, std::min(atMin, atMax));
            leave = std::min(leave, std::max(atMin, atMax));
        }
        return enter <= leave;
    };

    std::uint32_t pending[66] = {0};
    for (int waiting = 1; waiting > 0;) {
        const std::uint32_t number = pending[--waiting];
        const Node& node = nodes_[number];
        if (!passes(node.box)) continue;
        if (node.count == 0) {
            pending[waiting++] = node.first;
            pending[waiting++] = number + 1;
        }
        for (std::uint32_t face = 0; face < node.count; ++face) {
            if (visit(faces_[node.first + face])) return;
        }
    }
}

std::optional<SurfaceIndex::Hit> SurfaceIndex::firstCrossing(const FVector3D& from, const FVector3D& to,
                                                             Sense sense) const {
    const DVector3D start(from);
    const DVector3D path = DVector3D(to) - start;
    const Face* first = nullptr;
    double least = 2;
    visitNear(from, to, 0, [&](const Face& face) {
        if (const auto fraction = crossingFraction(face, start, path, sense); fraction && *fraction < least) {
            least = *fraction;
            first = &face;
        }
        return false;
    });
    if (!first) return std::nullopt;
    return Hit{static_cast<float>(least * path.length()), FVector3D(start + path * least), first};
}

const SurfaceIndex::Face* SurfaceIndex::anyFaceIn(const Frustum& piece) const {
    if (!(piece.length() > 0)) return nullptr;
    const FrustumFrame frame(piece);
    const Face* found = nullptr;
    visitNear(piece.from, piece.to, std::max(piece.fromRadius, piece.toRadius), [&](const Face& face) {
        if (frame.meets(face)) found = &face;
        return found != nullptr;
    });
    return found;
}

std::optional<SurfaceIndex::Hit> SurfaceIndex::firstContact(const Frustum& piece) const {
    const Face* face = anyFaceIn(piece);
    if (!face) return std::nullopt;
    float free = 0;
    float blocked = piece.length();
    for (int step = 0; step < 32 && blocked - free > kContactPrecision; ++step) {
        const float middle = (free + blocked) / 2;
        if (const Face* earlier = anyFaceIn(piece.between(free, middle))) {
            face = earlier;
            blocked = middle;
        } else {
            free = middle;
        }
    }
    return Hit{free, piece.between(0, free).to, face};
}

bool SurfaceIndex::encloses(const FVector3D& point) const {
    const BoundBox box = bounds();
    if (!box.contain(point)) return false;
    int enteredBelow = 0;
    int leftAbove = 0;
    visitNear({point.x, point.y, box.min.z}, {point.x, point.y, box.max.z}, 0, [&](const Face& face) {
        const Span span = face.spanAt(point.x);
        if (!span.covers(point.y)) return false;
        if (span.zAt(point.y) < point.z) {
            enteredBelow += span.facesDown ? 1 : -1;
        } else {
            leftAbove += span.facesDown ? -1 : 1;
        }
        return false;
    });
    return enteredBelow > 0 && leftAbove > 0;
}

void SurfaceIndex::materialAlong(float x, float y, std::vector<std::pair<float, float>>& stretches) const {
    stretches.clear();
    const BoundBox box = bounds();
    if (!(x >= box.min.x && x <= box.max.x && y >= box.min.y && y <= box.max.y)) return;
    std::vector<std::pair<double, int>> crossings;  // height, and +1 where the line enters
    visitNear({x, y, box.min.z}, {x, y, box.max.z}, 0, [&](const Face& face) {
        const Span span = face.spanAt(x);
        if (span.covers(y)) crossings.emplace_back(span.zAt(y), span.facesDown ? 1 : -1);
        return false;
    });
    // Of two at one height the entry comes first, so that touching shells are one stretch.
    std::ranges::sort(crossings, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    int winding = 0;
    for (const auto& [z, step] : crossings) {
        const int before = winding;
        winding += step;
        if (before <= 0 && winding > 0) stretches.emplace_back(static_cast<float>(z), static_cast<float>(z));
        if (before > 0 && winding <= 0) stretches.back().second = static_cast<float>(z);
    }
    // A stretch whose top is missing, where the mesh is open, is no material.
    if (winding > 0 && !stretches.empty()) stretches.pop_back();
}
