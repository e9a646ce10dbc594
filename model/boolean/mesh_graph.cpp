// The first step of a boolean: the triangles where the models can meet become one graph on the integer grid.

#include <algorithm>
#include <stdexcept>

#include "model/boolean/grid_vectors.h"
#include "model/boolean/tris_bool_op.h"
#include "model/model_base.h"

namespace {

constexpr double kBoxMargin = 0.0001;      // mm
constexpr double kFullScaleTriangle = 40;  // mm; a larger triangle coarsens the grid
constexpr double kLongestSide = 40'000;    // grid units; a normal's components then stay below 2^31
constexpr double kFarthestPoint = 25e6;    // grid units; flattened points then stay in the triangulator's range

BoundBox boxOnPlatform(const ModelBase& model) {
    BoundBox box(model.minPnt, model.maxPnt, /*ordered=*/true);
    box.translate(model.getOffset());
    return box;
}

double largestCoordinate(const FVector3D& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

double largestTriangleSize(const CandiElement& set) {
    double largest = 0.01;
    for (const CandiTri& tri : set.triangles) {
        BoundBox box;
        for (const int pnt : tri.pnt) box.combine(set.points[pnt]);
        largest = std::max(largest, largestCoordinate(box.size()));
    }
    return largest;
}

/// Two triangles back to back enclose nothing. The graph would keep one of them, as a sheet with one side.
void dropOpposedTwins(std::vector<std::array<int, 3>>& triangles) {
    using Triangle = std::array<int, 3>;
    const auto smallestFirst = [](Triangle pnt) {
        std::ranges::rotate(pnt, std::ranges::min_element(pnt));
        return pnt;
    };
    std::vector<Triangle> all(triangles.size());
    std::ranges::transform(triangles, all.begin(), smallestFirst);
    std::ranges::sort(all);
    std::erase_if(triangles, [&](const Triangle& pnt) {
        const std::size_t opposed = std::ranges::equal_range(all, smallestFirst({pnt[2], pnt[1], pnt[0]})).size();
        return opposed > 0 && opposed >= std::ranges::equal_range(all, smallestFirst(pnt)).size();
    });
}

GridBoxTree treeOf(const auto& records, ModelBits model) {
    std::vector<GridBoxTree::Item> items;
    for (const auto& record : records) {
        if (record.models == model) items.push_back({record.box, record.index});
    }
    return GridBoxTree(std::move(items));
}

}  // namespace

void TrisBoolOp::init_() {
    translation0 = model0->getOffset();
    translation1 = model1->getOffset();
    overlapping = boxOnPlatform(*model0).overlap(boxOnPlatform(*model1), overlapBox);
    if (!overlapping) return;
    overlapBox.offset(kBoxMargin);

    const auto collect = [this](CandiElement& candi, const ModelBase& model) {
        BoundBox own = overlapBox;
        own.translate(-model.getOffset());
        candi.genCandiElements(model.mesh, own.offsetCpy(kBoxMargin));
    };
    collect(candi0, *model0);
    collect(candi1, *model1);

    chooseScale_();
    solids[0].emplace(*model0, scale);
    solids[1].emplace(*model1, scale);
    convertToInteger_();
    inputTriCount = static_cast<int>(tris.size());
    edgeTree = treeOf(edges, kSecondModel);
    triTrees = {treeOf(tris, kFirstModel), treeOf(tris, kSecondModel)};

    pntTris.resize(intPnts.size());
    for (const Tri& tri : tris) {
        for (const int pnt : tri.pnt) pntTris[pnt].push_back(tri.index);
    }
}

void TrisBoolOp::chooseScale_() {
    const double largest = std::max(largestTriangleSize(candi0), largestTriangleSize(candi1));
    const double farthest = std::max(largestCoordinate(overlapBox.min), largestCoordinate(overlapBox.max)) + largest;
    scale = largest > kFullScaleTriangle ? givenScale / (largest / kFullScaleTriangle) : givenScale;
    scale = std::min({scale, kLongestSide / largest, kFarthestPoint / farthest});
}

void TrisBoolOp::convertToInteger_() {
    for (const FVector3D& point : candi0.points) floatPnts.push_back(point + translation0);
    for (const FVector3D& point : candi1.points) floatPnts.push_back(point + translation1);
    pntMap.reserve(3 * floatPnts.size());
    edgeMap.reserve(4 * (candi0.triangles.size() + candi1.triangles.size()));

    constexpr int kNotSnapped = -1;
    std::vector<int> floatToInt(floatPnts.size(), kNotSnapped);
    for (const int model : {0, 1}) {
        const std::size_t firstPnt = model == 0 ? 0 : candi0.points.size();
        std::vector<Pnts> snapped;
        for (const CandiTri& tri : (model == 0 ? candi0 : candi1).triangles) {
            if (tri.pnt[0] == tri.pnt[1] || tri.pnt[1] == tri.pnt[2] || tri.pnt[2] == tri.pnt[0]) continue;
            Pnts& pnt = snapped.emplace_back();
            for (int k = 0; k < 3; ++k) {
                const std::size_t source = firstPnt + tri.pnt[k];
                if (floatToInt[source] == kNotSnapped)
                    floatToInt[source] = getPntIdxInt_(floatPnts[source], 1 << model);
                pnt[k] = floatToInt[source];
            }
        }
        dropOpposedTwins(snapped);
        for (const Pnts& pnt : snapped) enterTri_(pnt, model, /*index=*/true);
    }

    intToFloat.resize(intPnts.size());
    for (int source = 0; source < std::ssize(floatToInt); ++source) {
        if (floatToInt[source] != kNotSnapped) intToFloat[floatToInt[source]] = source;
    }
}

std::uint32_t TrisBoolOp::GridHash::hash(const QelTripleInt& p) const {
    return hash(VexaMathHelper::pntKey(static_cast<int>(hash(VexaMathHelper::pntKey(p.x, p.y))), p.z));
}

int TrisBoolOp::getPntIdxInt_(const QelTripleInt& p, ModelBits bits) {
    if (const int slot = pntMap.find(p); slot >= 0) {
        pntModels[pntMap.valueAt(slot)] |= bits;
        return pntMap.valueAt(slot);
    }
    const int index = static_cast<int>(intPnts.size());
    pntMap.insert(p, index);
    intPnts.push_back(p);
    pntModels.push_back(bits);
    return index;
}

/// False when the graph has a triangle with these three points already; that one then belongs to `model` too.
bool TrisBoolOp::edgeAddTri_(int a, int b, int c, const TripleInt64& normal, int model, bool index) {
    Edge& edge = addEdge_(a, b, /*bits=*/0, Place::kUndecided, index);
    if (const auto same = std::ranges::find(edge.thirdPnts, c); same != edge.thirdPnts.end()) {
        Tri& twin = tris[edge.tris[same - edge.thirdPnts.begin()]];
        twin.models |= 1 << model;
        twin.side[model] = dotSign(twin.normal, normal) < 0 ? -1 : 1;
        return false;
    }
    edge.models |= 1 << model;
    edge.tris.reserve(2);
    edge.thirdPnts.reserve(2);
    edge.tris.push_back(static_cast<int>(tris.size()));
    edge.thirdPnts.push_back(c);
    return true;
}

void TrisBoolOp::addNewTri_(const Pnts& pnt, const GridCorners& pts, const TripleInt64& normal, int model, bool index) {
    Tri& tri = tris.emplace_back();
    tri.pnt = pnt;
    tri.index = static_cast<int>(tris.size()) - 1;
    tri.normal = normal;
    tri.models = 1 << model;
    tri.side[model] = 1;
    if (!index) return;
    tri.box = getBound_(pts[0], pts[1], pts[2]);
    tri.axisPlane = tri.box.flatAxes();
}

/// Whether the triangle is new: neither one that the graph has, nor one without area.
bool TrisBoolOp::enterTri_(const Pnts& pnt, int model, bool index) {
    const GridCorners pts = cornersOf_(pnt);
    const TripleInt64 normal = gridNormal(pts);
    if (normal == TripleInt64()) return false;
    for (int k = 0; k < 3; ++k) {
        if (!edgeAddTri_(pnt[k], pnt[(k + 1) % 3], pnt[(k + 2) % 3], normal, model, index)) return false;
    }
    addNewTri_(pnt, pts, normal, model, index);
    return true;
}

TrisBoolOpEdge& TrisBoolOp::addEdge_(int a, int b, ModelBits bits, Place::Bits type, bool index) {
    const std::uint64_t key = VexaMathHelper::edgeKey(a, b);
    int slot = edgeMap.find(key);
    if (slot < 0) {
        slot = edgeMap.insert(key, static_cast<int>(edges.size()));
        Edge& fresh = edges.emplace_back();
        fresh.a = a;
        fresh.b = b;
        fresh.index = edgeMap.valueAt(slot);
        if (index) {
            fresh.box = getBound_(intPnts[a], intPnts[b]);
            fresh.axisFlags = fresh.box.flatAxes();
        }
    }
    Edge& edge = edges[edgeMap.valueAt(slot)];
    edge.models |= bits;
    edge.type |= type;
    return edge;
}

TrisBoolOpBox TrisBoolOp::getBound_(const QelTripleInt& p, const QelTripleInt& q, const QelTripleInt& r) {
    return {{std::min({p.x, q.x, r.x}), std::min({p.y, q.y, r.y}), std::min({p.z, q.z, r.z})},
            {std::max({p.x, q.x, r.x}), std::max({p.y, q.y, r.y}), std::max({p.z, q.z, r.z})}};
}

int TrisBoolOp::edgeIndex_(std::uint64_t key) const {
    const int slot = edgeMap.find(key);
    if (slot < 0) throw std::out_of_range("TrisBoolOp: missing edge");
    return edgeMap.valueAt(slot);
}

TrisBoolOp::Pnts TrisBoolOp::edgesOf_(const Tri& tri) const {
    return {edgeIndex_(sideKey(tri.pnt, 0)), edgeIndex_(sideKey(tri.pnt, 1)), edgeIndex_(sideKey(tri.pnt, 2))};
}
