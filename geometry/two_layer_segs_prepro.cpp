// The noding of two layers' contours: their input laid out as points and segments, the order of the steps, and what
// is read off the result.

#include "geometry/two_layer_segs_prepro.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/two_layer_segs_reach.h"
#include "geometry/vexa_math_helper.h"

namespace {

using two_layer_noding::kBitsOfLayer;

}  // namespace

void TwoLayerSegsPrepro::clear() {
    pntsPlanted_ = false;
    segsPlanted_ = false;
    for (auto& paths : gridPaths_) paths.clear();
    for (auto& edges : inputEdges_) edges.clear();
    thisPass_.clear();
    nextPass_.clear();
    pnts.clear();
    segs.clear();
    segEnds_.clear();
    places_.clear();
    pntIdxMap.clear();
}

void TwoLayerSegsPrepro::preprocess(const Rings& firstLayer, const Rings& secondLayer, RunBacks runBacks) {
    const Rings* const layers[2] = {&firstLayer, &secondLayer};
    for (int layer = 0; layer < 2; ++layer) {
        for (const auto& ring : *layers[layer]) {
            auto& path = gridPaths_[layer].emplace_back();
            for (const FVector2D& point : ring) path.push_back(withinNodingReach(toGrid(point, scale)));
        }
    }
    init(gridPaths_[0], gridPaths_[1]);
    node(runBacks);
}

void TwoLayerSegsPrepro::preprocessGrid(std::vector<std::vector<PairInt>> firstLayer,
                                        std::vector<std::vector<PairInt>> secondLayer, RunBacks runBacks) {
    gridPaths_[0] = std::move(firstLayer);
    gridPaths_[1] = std::move(secondLayer);
    init(gridPaths_[0], gridPaths_[1]);
    node(runBacks);
}

bool TwoLayerSegsPrepro::preprocessNoded(const GridRings& firstLayer, const GridRings& secondLayer) {
    init(firstLayer, secondLayer);
    if (cutWhereRunBack()) {
        plantTrees();
        rollProcess();
        zipWhatThePassesLeft();
        return false;
    }
    // A sweep finds what is left to cut: where it finds nothing, the passes are skipped, and where it finds some, they
    // pass over the segments that it found nothing on, most of them in rings noded already.
    if (!markWhatMayCut()) {
        thisPass_.clear();
        if (!mergeDoubles()) return true;
        // A side that a layer runs there and back, merged, leaves the layer's links: a run back that the zip above
        // found blocked at its end can open then. The passes zip again after merging it, and so must this, or the
        // result would not be theirs.
        plantTrees();
        return !zipWhatThePassesLeft();
    }
    plantTrees();
    rollProcess(/*swept=*/true);
    zipWhatThePassesLeft();
    return false;
}

void TwoLayerSegsPrepro::node(RunBacks runBacks) {
    if (runBacks == RunBacks::kZip) cutWhereRunBack();
    plantTrees();
    rollProcess();
    if (runBacks == RunBacks::kZip) zipWhatThePassesLeft();
}

void TwoLayerSegsPrepro::init(const GridRings& firstLayer, const GridRings& secondLayer) {
    const GridRings* const layers[2] = {&firstLayer, &secondLayer};
    // Room for every vertex at once; only the points that cutting adds can make the table grow.
    std::size_t vertices = pntIdxMap.size();
    for (const GridRings* rings : layers) {
        for (const auto& path : *rings) vertices += path.size();
    }
    pntIdxMap.reserve(vertices);
    std::vector<int> ring;
    for (int layer = 0; layer < 2; ++layer) {
        const std::uint8_t bits = kBitsOfLayer[layer];
        for (const auto& path : *layers[layer]) {
            ring.clear();
            for (const PairInt& vertex : path) ring.push_back(addPnt(vertex, bits, /*isVertex=*/true));
            for (size_t i = 0; i < ring.size(); ++i) {
                const int a = ring[i], b = ring[(i + 1) % ring.size()];
                if (a == b) continue;
                Seg& seg = addNewPathSeg(thisPass_, a, b, bits, {layer == 0, layer == 1});
                seg.origins.push_back(
                    {static_cast<std::uint8_t>(layer), true, static_cast<int>(inputEdges_[layer].size())});
                inputEdges_[layer].push_back({a, b});
            }
        }
    }
}

int TwoLayerSegsPrepro::addPnt(const PairInt& p, std::uint8_t layerBits, bool isVertex) {
    const int next = static_cast<int>(pnts.size());
    const int index = pntIdxMap.findOrAdd(VexaMathHelper::pntKey(p), next);
    if (index == next) {
        Pnt& added = pnts.emplace_back();
        added.index = index;
        added.point = p;
        places_.push_back(p);
        if (pntsPlanted_) pntGrid_.insert(index, {p.x, p.x, p.y, p.y});
    }
    pnts[index].layerBits |= layerBits;
    if (isVertex) pnts[index].vertexBits |= layerBits;
    return index;
}

TwoLayerSegsPreproSeg& TwoLayerSegsPrepro::addNewPathSeg(std::vector<int>& list, int a, int b, std::uint8_t layerBits,
                                                         std::array<int, 2> runs) {
    const int index = static_cast<int>(segs.size());
    list.push_back(index);
    Seg& seg = segs.emplace_back();
    seg.a = a;
    seg.b = b;
    seg.layerBits = layerBits;
    seg.runs = runs;
    const GridBox box = GridBox::spanning(places_[a], places_[b]);
    seg.box = {box.minX, box.maxX, box.minY, box.maxY};
    segEnds_.push_back({a, b, seg.box});
    if (segsPlanted_) segGrid_.insert(index, seg.box);
    return seg;
}

TwoLayerSegsPreproSeg& TwoLayerSegsPrepro::addPiece(std::vector<int>& list, int a, int b, const Seg& whole) {
    Seg& piece = addNewPathSeg(list, a, b, whole.layerBits, whole.runs);
    piece.origins = whole.origins;
    return piece;
}

void TwoLayerSegsPrepro::appendNodedEdges(int layer, std::vector<NodedEdge>& out) const {
    const auto eachPiece = [&](auto visit) {
        for (const Seg& seg : segs) {
            if (seg.dead) continue;
            seg.origins.forEach([&](const Seg::Origin& origin) {
                if (origin.layer == layer)
                    visit(origin.edge, origin.along ? seg.a : seg.b, origin.along ? seg.b : seg.a);
            });
        }
    };
    // Most edges are one piece still; the pieces of the others are laid out edge by edge.
    const std::size_t edges = inputEdges_[layer].size();
    std::vector<int> firstPiece(edges + 1, 0);
    eachPiece([&](int edge, int, int) { ++firstPiece[edge + 1]; });
    bool anyCut = false;
    for (std::size_t edge = 0; edge < edges; ++edge) {
        if (firstPiece[edge + 1] < 2) firstPiece[edge + 1] = 0;
        anyCut = anyCut || firstPiece[edge + 1] > 0;
    }
    if (!anyCut) return;
    std::partial_sum(firstPiece.begin(), firstPiece.end(), firstPiece.begin());
    // Each piece of a cut edge, its way round: the pieces of one edge run from its start to its end.
    std::vector<std::pair<int, int>> pieces(firstPiece.back());
    std::vector<int> next(firstPiece.begin(), firstPiece.end() - 1);
    eachPiece([&](int edge, int from, int to) {
        if (firstPiece[edge + 1] > firstPiece[edge]) pieces[next[edge]++] = {from, to};
    });

    for (std::size_t edge = 0; edge < edges; ++edge) {
        const auto first = pieces.begin() + firstPiece[edge], last = pieces.begin() + firstPiece[edge + 1];
        if (first == last) continue;
        const auto [start, end] = inputEdges_[layer][edge];
        NodedEdge& noded = out.emplace_back(NodedEdge{pnts[start].point, pnts[end].point, {}});
        int at = start;
        for (std::ptrdiff_t step = 0; at != end && step < last - first; ++step) {
            const auto piece = std::find_if(first, last, [&](const auto& p) { return p.first == at; });
            if (piece == last) break;
            at = piece->second;
            if (at != end) noded.inner.push_back(pnts[at].point);
        }
        // Pieces that do not chain from start to end say nothing sure about the edge.
        if (at != end) out.pop_back();
    }
}

void TwoLayerSegsPrepro::appendSharedPieces(std::vector<SharedPiece>& out) const {
    const auto ends = [&](const Seg::Origin& origin) {
        const auto [a, b] = inputEdges_[origin.layer][origin.edge];
        return std::array<PairInt, 2>{pnts[a].point, pnts[b].point};
    };
    for (const Seg& seg : segs) {
        if (seg.dead || seg.runs[0] == 0 || seg.runs[1] == 0) continue;
        seg.origins.forEach([&](const Seg::Origin& first) {
            if (first.layer != 0) return;
            seg.origins.forEach([&](const Seg::Origin& second) {
                if (second.layer == 1)
                    out.push_back({pnts[seg.a].point, pnts[seg.b].point, {ends(first), ends(second)}});
            });
        });
    }
}
