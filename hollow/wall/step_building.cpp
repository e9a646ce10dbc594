// The strips and caps of the steps that a worker has decided, once the pool has cut their cavities, and the strips of
// the steps that both workers held back for the layer where they meet.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <utility>

#include "driver/parallel_for.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/crossed_sides.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/layer_flats.h"
#include "hollow/wall/layer_pinches.h"
#include "hollow/wall/pinched_loops.h"
#include "hollow/wall/shared_layer.h"

bool Hollow::emitsTriangles(const HollowStep& step) const {
    return !largestPaths_ && !finalPaths_ && !step.onOpenBottom;
}

void Hollow::takeFinals(HollowStep& step, const GridRings& rings) {
    HollowLayerInfo& current = *step.current;
    // The skirt meets the first strip in its points, once that has noded them; a wall that only records its paths has
    // neither.
    const bool forTheSkirt = step.onOpenBottom && !largestPaths_ && !finalPaths_;
    for (HollowPart& part : step.parts) {
        part.firstRing = current.finalRings.size();
        if (forTheSkirt) bottomFinals_.emplace_back();
        for (const Path& final : part.finals) {
            const GridRing& ring = rings[current.finalRings.size()];
            if (forTheSkirt) bottomFinals_.back().push_back(ring);
            for (const int member : part.members) {
                current.preFinalIdx[member].push_back(static_cast<int>(current.preFinals.size()));
            }
            current.preFinals.push_back(final);
            current.finalRings.push_back(ring);
        }
    }
}

namespace {

// Rounds of noding a pair's own result again, at most: each round's cuts can make one more run back.
constexpr int kMostRenodings = 2;
// Strips of a flight, at most, that keep what their nodings left until the rounds have settled. A flight of more
// builds each that cut nothing at once, and builds it again where a neighbour's cut reaches it: few parts keep little,
// and their rounds reach most of their strips.
constexpr std::size_t kMostStripsKept = 64;
// Rounds of noding a set of strips again with the cuts that their nodings made, at most: one for each layer that the
// rounds may write and a margin, and never fewer than the least. A chain of cuts moves on by one layer in each round,
// so one that runs through the set takes a round for each of its layers; one that turns back between a few layers
// takes a few more. Nothing in the cuts ends a chain that goes on from layer to layer, and this bound is what ends the
// rounds there.
constexpr int kSpareStripRenodings = 2;
constexpr int kLeastStripRenodings = 8;

using GridRings = Hollow::GridRings;
using DirectedKey = std::pair<std::uint64_t, std::uint64_t>;  // point keys of an edge's start and end

DirectedKey directedKey(const PairInt& a, const PairInt& b) {
    return {VexaMathHelper::pntKey(a), VexaMathHelper::pntKey(b)};
}

/// Values by directed edge, sorted: of several put in with one key, the first counts.
template <class Value>
class ByEdge {
public:
    void add(const DirectedKey& key, const Value& value) { entries_.emplace_back(key, value); }
    /// Due after the last `add`.
    void sort() {
        std::ranges::stable_sort(entries_, {}, &Entry::first);
        const auto [last, end] = std::ranges::unique(entries_, {}, &Entry::first);
        entries_.erase(last, end);
    }
    const Value* find(const DirectedKey& key) const {
        const auto at = std::ranges::lower_bound(entries_, key, {}, &Entry::first);
        return at != entries_.end() && at->first == key ? &at->second : nullptr;
    }

private:
    using Entry = std::pair<DirectedKey, Value>;
    std::vector<Entry> entries_;
};

/// The noded edges by their ends, each its way round.
ByEdge<const NodedEdge*> byEnds(const std::vector<NodedEdge>& edges) {
    ByEdge<const NodedEdge*> table;
    for (const NodedEdge& edge : edges) table.add(directedKey(edge.a, edge.b), &edge);
    table.sort();
    return table;
}

/// The rings with the points that `edges` put on their edges.
GridRings nodedRings(const GridRings& rings, const std::vector<NodedEdge>& edges) {
    SharedLayer points(Hollow::kScale);
    points.add(edges);
    points.merge();
    GridRings noded;
    noded.reserve(rings.size());
    for (const std::vector<PairInt>& ring : rings) noded.push_back(points.nodedRing(ring));
    return noded;
}

/// Makes a layer's noded rings fit for both of its strips, which take them as left here: a spike thinner than the
/// grid, whose sides took the points of the two neighbouring layers, pinches into loops of no width, which go; and two
/// rings that run one side opposite ways within the grid's rounding, noded against the other layer's points one by
/// one, can take different points there and come to overlap, and are made to share the side.
void tidyNodedRings(GridRings& rings) {
    for (std::vector<PairInt>& ring : rings) dropPinchedLoops(ring);
    shareCrossedSides(rings);
}

/// The edges of `rings` with the points of `first`, which noded them, and of `again`, which noded their pieces as
/// `first` left them. `originOf` takes each of those pieces to the edge of `rings` that it is a piece of.
std::vector<NodedEdge> composed(const GridRings& rings, const std::vector<NodedEdge>& first,
                                const std::vector<NodedEdge>& again, ByEdge<std::array<PairInt, 2>>& originOf) {
    const auto once = byEnds(first), twice = byEnds(again);
    std::vector<NodedEdge> edges;
    for (const std::vector<PairInt>& ring : rings) {
        for (std::size_t i = 0; ring.size() > 1 && i < ring.size(); ++i) {
            const PairInt &a = ring[i], &b = ring[(i + 1) % ring.size()];
            std::vector<PairInt> pieces{a};
            if (const NodedEdge* const* noded = once.find(directedKey(a, b))) {
                pieces.insert(pieces.end(), (*noded)->inner.begin(), (*noded)->inner.end());
            }
            pieces.push_back(b);
            NodedEdge edge{a, b, {}};
            for (std::size_t j = 0; j + 1 < pieces.size(); ++j) {
                const DirectedKey piece = directedKey(pieces[j], pieces[j + 1]);
                originOf.add(piece, std::array{a, b});
                if (j > 0) edge.inner.push_back(pieces[j]);
                if (const NodedEdge* const* again = twice.find(piece)) {
                    edge.inner.insert(edge.inner.end(), (*again)->inner.begin(), (*again)->inner.end());
                }
            }
            if (!edge.inner.empty()) edges.push_back(std::move(edge));
        }
    }
    originOf.sort();
    return edges;
}

}  // namespace

NodedPair Hollow::nodeWithNext(TwoLayerSegsPrepro& noding, const HollowStep& step, const HollowStep& next) {
    NodedPair noded;
    GridRings rings[2];
    for (const int side : {0, 1}) {
        for (const HollowPart& part : (side == 0 ? step : next).parts) {
            for (const Path& final : part.finals) rings[side].push_back(SharedLayer::gridRing(final, kScale));
        }
    }
    if (rings[0].empty() || rings[1].empty()) return noded;
    noding.clear();
    // Where the layers run one side opposite ways within the grid's rounding, they are made to run the same pieces
    // here, once for the pair, so that the strips on both sides of each layer have them as corners from the start.
    noding.preprocessGrid(rings[0], rings[1], TwoLayerSegsPrepro::RunBacks::kZip);
    for (const int side : {0, 1}) noding.appendNodedEdges(side, noded.edges[side]);
    noding.appendSharedPieces(noded.shared);
    // The strip between the two layers nodes their noded rings once more as it is built, and what that cuts would
    // reach the layers' other strips only as points put into triangles made already: where the cuts at crossings made
    // a run back, or moved a contour onto another of its layer, those strips would take the layer's contours
    // differently. So the pair is noded again, twice at most, until its result stays as it is, and both strips of each
    // layer start from the same contours. A pair that its last round still cut is used as it is, and counted.
    for (int round = 0; round < kMostRenodings && !(noded.edges[0].empty() && noded.edges[1].empty()); ++round) {
        const GridRings once[2] = {nodedRings(rings[0], noded.edges[0]), nodedRings(rings[1], noded.edges[1])};
        noding.clear();
        noding.preprocessNoded(once[0], once[1]);
        std::vector<NodedEdge> again[2];
        for (const int side : {0, 1}) noding.appendNodedEdges(side, again[side]);
        if (again[0].empty() && again[1].empty()) break;
        noded.settled = round + 1 < kMostRenodings;
        ByEdge<std::array<PairInt, 2>> originOf[2];
        for (const int side : {0, 1}) {
            noded.edges[side] = composed(rings[side], noded.edges[side], again[side], originOf[side]);
        }
        noded.shared.clear();
        noding.appendSharedPieces(noded.shared);
        for (SharedPiece& piece : noded.shared) {
            for (const int side : {0, 1}) {
                std::array<PairInt, 2>& ends = piece.edges[side];
                if (const std::array<PairInt, 2>* origin = originOf[side].find(directedKey(ends[0], ends[1]))) {
                    ends = *origin;
                }
            }
        }
    }
    return noded;
}

Hollow::GridRings Hollow::ringsOf(const HollowStep& step, const std::vector<NodedEdge>& behind,
                                  const std::vector<NodedEdge>& ahead) {
    SharedLayer points(kScale);
    points.add(behind);
    points.add(ahead);
    points.merge();
    GridRings rings;
    for (const HollowPart& part : step.parts) {
        for (const Path& final : part.finals) rings.push_back(points.nodedRing(final));
    }
    tidyNodedRings(rings);
    return rings;
}

void Hollow::nodeWithinFlight(int worker, std::span<HollowStep> steps) {
    qel::parallelFor(steps.empty() ? 0 : steps.size() - 1, [&](std::size_t i) {
        // A step that takes the meeting layer's cavity has none yet.
        const HollowStep& after = steps[i + 1];
        if (stopping() || !emitsTriangles(after) || takesMeetingCavity(worker, after)) return;
        std::unique_ptr<TwoLayerSegsPrepro> noding = idleNodings_.take();
        steps[i].nodedWithNext = nodeWithNext(*noding, steps[i], after);
        idleNodings_.giveBack(std::move(noding));
    });
}

std::vector<NodedPair> Hollow::pairsOfSteps(int worker, std::span<HollowStep> steps, const HollowStep* next) {
    // Each pair of neighbouring layers is noded once, and the strips on both sides of a layer take the points of both
    // of its pairs: so they meet in them by construction, not only where a strip put a point on the other's edge.
    HollowWorker& own = *workers_[worker];
    std::vector<NodedPair> pairs(steps.size());
    qel::parallelFor(steps.size(), [&](std::size_t i) {
        const HollowStep* after = i + 1 < steps.size() ? &steps[i + 1] : next;
        if (!after || !emitsTriangles(*after)) return;
        if (steps[i].nodedWithNext) {
            pairs[i] = std::move(*steps[i].nodedWithNext);
            return;
        }
        std::unique_ptr<TwoLayerSegsPrepro> noding = idleNodings_.take();
        pairs[i] = nodeWithNext(*noding, steps[i], *after);
        idleNodings_.giveBack(std::move(noding));
    });
    own.stats.unsettledPairs += static_cast<int>(std::ranges::count(pairs, false, &NodedPair::settled));
    // A piece that both layers of a pair run takes the points that the pair on either side puts on it, up the walk
    // here and down it in `ringsOfPairs`, so that the strip between the two sees it the same on both.
    for (std::size_t i = 0; i < steps.size(); ++i)
        passPointsAcross(i == 0 ? own.behind : pairs[i - 1].edges[1], 0, pairs[i]);
    return pairs;
}

HollowStepRings Hollow::ringsOfPairs(int worker, std::span<HollowStep> steps, std::vector<NodedPair>& pairs,
                                     const std::vector<NodedEdge>* ahead) {
    const std::vector<NodedEdge>& first = workers_[worker]->behind;
    const auto behind = [&](std::size_t i) -> const std::vector<NodedEdge>& {
        return i == 0 ? first : pairs[i - 1].edges[1];
    };
    for (std::size_t i = steps.size(); i-- > 0;) {
        const std::vector<NodedEdge>* beyond = i + 1 < steps.size() ? &pairs[i + 1].edges[0] : ahead;
        if (beyond) passPointsAcross(*beyond, 1, pairs[i]);
    }
    HollowStepRings made;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        made.rings.push_back(ringsOf(steps[i], behind(i), pairs[i].edges[0]));
    }
    made.onNext = steps.empty() ? first : std::move(pairs.back().edges[1]);
    return made;
}

namespace {

/// What a strip is built from, taken out of the noding that made it: its points, segments and point index. The noding
/// keeps the room that it worked in for the next, so a flight of many parts holds no more of that than its threads use.
std::unique_ptr<TwoLayerSegsPrepro> takeNoded(TwoLayerSegsPrepro& noding) {
    auto noded = std::make_unique<TwoLayerSegsPrepro>();
    noded->scale = noding.scale;
    noded->pnts = std::move(noding.pnts);
    noded->segs = std::move(noding.segs);
    std::swap(noded->pntIdxMap, noding.pntIdxMap);
    noding.clear();  // its trees borrowed the points
    return noded;
}

/// The rings of the part's final paths, as its layer holds them.
Hollow::GridRings ringsOfPart(const HollowLayerInfo& layer, const HollowPart& part) {
    const auto first = layer.finalRings.begin() + static_cast<std::ptrdiff_t>(part.firstRing);
    return {first, first + static_cast<std::ptrdiff_t>(part.finals.size())};
}

/// The edges that the step's pair with the step after it noded on its layer, where the pool has noded that pair: it
/// nodes the pairs within a flight, so the step's is there unless it ends one.
const std::vector<NodedEdge>* pairedAhead(const HollowStep* step) {
    return step && step->nodedWithNext ? &step->nodedWithNext->edges[0] : nullptr;
}

/// Gives the step's layer `rings` for its strips to be noded from before it takes its final paths, which start again
/// from none.
void lendRings(HollowStep& step, GridRings rings) {
    std::size_t first = 0;
    for (HollowPart& part : step.parts) {
        part.firstRing = first;
        first += part.finals.size();
    }
    step.current->finalRings = std::move(rings);
}

/// What the flight before left of the noding of the part's strip, where the part's rings are still those that it was
/// noded from; null otherwise.
std::unique_ptr<TwoLayerSegsPrepro> nodedInFlightBefore(const HollowStep& step, HollowPart& part) {
    auto& kept = part.fromFlightBefore;
    std::unique_ptr<TwoLayerSegsPrepro> noded = std::move(kept.noded);
    const bool same = noded && kept.rings == ringsOfPart(*step.current, part);
    kept.rings = {};
    return same ? std::move(noded) : nullptr;
}

}  // namespace

/// The cuts that a set of strips made on one of the layers whose rings its rounds may write. The workers' meeting
/// layer is in both walks' windows: the upward worker's copy holds the rings, and the downward worker's (`twin`) the
/// same rings in the order of its own parts, ring i being ring `twinRings[i]` of the first.
struct HollowLayerCuts {
    HollowLayerInfo* layer = nullptr;
    std::vector<NodedEdge> edges;
    /// The rings as the layer's steps took them, once the rounds have written them.
    std::optional<GridRings> firstRings;
    HollowLayerInfo* twin = nullptr;
    std::vector<std::size_t> twinRings;
    /// By ring of `layer`: the last write changed it.
    std::vector<bool> changed;
};

namespace {

/// The layers of the steps, in the order of the walk, but for those on an open bottom, which gave their rings to the
/// skirt. The layer before the steps is built already.
std::vector<HollowLayerCuts> writableLayers(std::span<HollowStep> steps) {
    std::vector<HollowLayerCuts> layers;
    for (const HollowStep& step : steps) {
        if (step.onOpenBottom) continue;
        HollowLayerCuts& cuts = layers.emplace_back();
        cuts.layer = step.current;
    }
    return layers;
}

template <class Cuts>  // HollowLayerCuts, or const HollowLayerCuts
Cuts* cutsOn(std::span<Cuts> layers, const HollowLayerInfo* layer) {
    const auto at = std::ranges::find_if(
        layers, [&](const HollowLayerCuts& cuts) { return cuts.layer == layer || cuts.twin == layer; });
    return at != layers.end() ? &*at : nullptr;
}

/// How many of the strips cut, in their last noding, a layer that the rounds could not write, the strip on its other
/// side being built: the layer before the steps. The first layer over an open bottom gave its rings to the skirt, which
/// is made from that layer's points later.
int cutsOnBuilt(std::span<const HollowStrip> strips, std::span<const HollowLayerCuts> layers, bool openBottom) {
    const auto built = [&](const HollowLayerInfo* layer) {
        return !cutsOn(layers, layer) && !(openBottom && layer->height == 0);
    };
    return static_cast<int>(std::ranges::count_if(strips, [&](const HollowStrip& strip) {
        return (!strip.part->nodedPrevious.empty() && built(strip.step->previous)) ||
               (!strip.part->nodedCurrent.empty() && built(strip.step->current));
    }));
}

/// The twin takes the layer's rings, in its own order.
void copyToTwin(const HollowLayerCuts& cuts) {
    if (!cuts.twin) return;
    GridRings& rings = cuts.twin->finalRings;
    rings.clear();
    for (const std::size_t ring : cuts.twinRings) rings.push_back(cuts.layer->finalRings[ring]);
}

}  // namespace

void Hollow::buildSteps(int worker, std::span<HollowStep> steps, HollowStep* next) {
    std::vector<NodedPair> pairs = pairsOfSteps(worker, steps, next);
    // Beyond the steps, the next one's pair, where the pool has noded it already.
    HollowStepRings made = ringsOfPairs(worker, steps, pairs, pairedAhead(next));
    workers_[worker]->behind = std::move(made.onNext);
    buildStepsOfRings(worker, steps, made.rings, next);
}

void Hollow::buildStepsOfRings(int worker, std::span<HollowStep> steps, const std::vector<GridRings>& rings,
                               HollowStep* next) {
    for (std::size_t i = 0; i < steps.size(); ++i) takeFinals(steps[i], rings[i]);
    // The next step's strips start from the last layer here as these strips leave it, and what they cut on it would
    // reach the strips built here only as points. So they are noded along with these, while that layer still takes
    // cuts, from a forecast of the rings that the next step will take: those of its pair with the last step and of its
    // pair ahead, to which its own flight may yet pass more points down. Its own flight builds them, from what their
    // last noding here left where it takes the same rings. The next step lies on no open bottom: only the walk's first
    // step does.
    HollowStep* const lookahead =
        !steps.empty() && next && emitsTriangles(*next) && !takesMeetingCavity(worker, *next) ? next : nullptr;
    if (lookahead) {
        const std::vector<NodedEdge>* ahead = pairedAhead(lookahead);
        lendRings(*lookahead, ringsOf(*lookahead, workers_[worker]->behind, ahead ? *ahead : std::vector<NodedEdge>{}));
    }
    makeStrips(worker, steps, lookahead);
    if (lookahead) lookahead->current->finalRings.clear();
    for (HollowStep& step : steps) buildStep(worker, step, /*stripsMade=*/true);
}

void Hollow::gatherStrips(int worker, std::span<HollowStep> steps, std::vector<HollowStrip>& strips,
                          std::vector<std::size_t>& unnoded) {
    for (HollowStep& step : steps) {
        if (!emitsTriangles(step)) continue;
        for (HollowPart& part : step.parts) {
            strips.push_back({.worker = worker,
                              .step = &step,
                              .part = &part,
                              .noded = nodedInFlightBefore(step, part),
                              .forNextStep = false});
            if (!strips.back().noded) unnoded.push_back(strips.size() - 1);
        }
    }
}

void Hollow::makeStrips(int worker, std::span<HollowStep> steps, HollowStep* next) {
    HollowWorker& own = *workers_[worker];
    std::vector<HollowStrip> strips;
    std::vector<std::size_t> unnoded;
    gatherStrips(worker, steps, strips, unnoded);
    const std::size_t ofSteps = strips.size();  // the strips to build here; those of `next` follow
    if (next) {
        for (HollowPart& part : next->parts) {
            strips.push_back({.worker = worker, .step = next, .part = &part, .noded = nullptr, .forNextStep = true});
            unnoded.push_back(strips.size() - 1);
        }
    }
    // A flight of a few parts keeps what each noding left until its rounds have settled, and builds each strip once.
    // One of many parts would keep thousands at once: it builds those that cut nothing as soon as they are noded, and
    // again those of them that a neighbour's cut has it node again.
    nodeStrips(strips, unnoded, /*buildUncut=*/ofSteps > kMostStripsKept);
    std::vector<HollowLayerCuts> layers = writableLayers(steps);
    if (!settleStripCuts(layers, strips)) ++own.stats.unsettledFlights;
    own.stats.cutsOnBuiltLayers += cutsOnBuilt(std::span(strips).first(ofSteps), layers, openBottom_);
    for (HollowStrip& strip : std::span(strips).subspan(ofSteps)) {
        if (strip.noded) {
            strip.part->fromFlightBefore = {.rings = ringsOfPart(*strip.step->current, *strip.part),
                                            .noded = std::move(strip.noded)};
        } else {
            strip.part->nodedPrevious.clear();
            strip.part->nodedCurrent.clear();
        }
    }
    buildNodedStrips(std::span(strips).first(ofSteps));
}

void Hollow::nodeStrips(std::span<HollowStrip> strips, std::span<const std::size_t> which, bool buildUncut) {
    qel::parallelFor(which.size(), [&](std::size_t i) {
        HollowStrip& strip = strips[which[i]];
        HollowPart& part = *strip.part;
        const GridRings current = ringsOfPart(*strip.step->current, part);
        part.nodedPrevious.clear();
        part.nodedCurrent.clear();
        strip.noded = nullptr;
        std::unique_ptr<TwoLayerSegsPrepro> noding = idleNodings_.take();
        if (!nodeStrip(*noding, ringsBefore(*strip.step->previous, part.previousMembers), current, &part.nodedPrevious,
                       &part.nodedCurrent)) {
            part.strip.clear();
        } else if (buildUncut && !strip.forNextStep && part.nodedPrevious.empty() && part.nodedCurrent.empty()) {
            part.strip = stripOf(strip, *noding);
        } else {
            strip.noded = takeNoded(*noding);
        }
        idleNodings_.giveBack(std::move(noding));
    });
}

std::vector<FVector3D> Hollow::stripOf(const HollowStrip& strip, TwoLayerSegsPrepro& noded) {
    std::unique_ptr<HollowStripTools> tools = idleStripTools_.take();
    std::vector<FVector3D> corners = stripOfNoded(noded, tools->triangulator, tools->tables, strip.worker == kUpward,
                                                  strip.step->previous->z, strip.step->current->z);
    idleStripTools_.giveBack(std::move(tools));
    return corners;
}

void Hollow::buildNodedStrips(std::span<HollowStrip> strips) {
    qel::parallelFor(strips.size(), [&](std::size_t i) {
        HollowStrip& strip = strips[i];
        if (!strip.noded) return;
        strip.part->strip = stripOf(strip, *strip.noded);
        strip.noded.reset();
    });
}

namespace {

/// Gathers what the strips' last nodings cut on each of the layers, in the order of the strips; true if any.
bool gatherCuts(std::span<const HollowStrip> strips, std::span<HollowLayerCuts> layers) {
    for (HollowLayerCuts& layer : layers) layer.edges.clear();
    bool any = false;
    for (const HollowStrip& strip : strips) {
        for (const auto& [layer, edges] : {std::pair{strip.step->previous, &strip.part->nodedPrevious},
                                           std::pair{strip.step->current, &strip.part->nodedCurrent}}) {
            HollowLayerCuts* const to = cutsOn(layers, layer);
            if (!to || edges->empty()) continue;
            to->edges.insert(to->edges.end(), edges->begin(), edges->end());
            any = true;
        }
    }
    return any;
}

/// Puts the cuts into the rings of the layers that got some. Each layer takes its own alone.
void writeCuts(std::span<HollowLayerCuts> layers) {
    for (HollowLayerCuts& cuts : layers) {
        GridRings& rings = cuts.layer->finalRings;
        cuts.changed.assign(rings.size(), false);
        if (cuts.edges.empty()) continue;
        if (!cuts.firstRings) cuts.firstRings = rings;
        GridRings written = nodedRings(rings, cuts.edges);
        tidyNodedRings(written);
        for (std::size_t ring = 0; ring < rings.size(); ++ring) {
            cuts.changed[ring] = written.size() != rings.size() || written[ring] != rings[ring];
        }
        rings = std::move(written);
        copyToTwin(cuts);
    }
}

/// The strips that end on a ring that the last `writeCuts` changed. The others would be noded from the same rings as
/// last time, and cut the same.
std::vector<std::size_t> stripsOnWritten(std::span<const HollowStrip> strips, std::span<const HollowLayerCuts> layers) {
    // `rings`: indices of the layer's rings.
    const auto changed = [&](const HollowLayerInfo* layer, const auto& rings) {
        const HollowLayerCuts* const cuts = cutsOn(layers, layer);
        if (!cuts || cuts->edges.empty()) return false;
        return std::ranges::any_of(rings, [&](const auto ring) {
            return cuts->changed[layer == cuts->twin ? cuts->twinRings[ring] : static_cast<std::size_t>(ring)];
        });
    };
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const HollowStep& step = *strips[i].step;
        const HollowPart& part = *strips[i].part;
        if (changed(step.previous, Hollow::getPreFinalPaths(*step.previous, part.previousMembers)) ||
            changed(step.current, std::views::iota(part.firstRing, part.firstRing + part.finals.size()))) {
            on.push_back(i);
        }
    }
    return on;
}

/// Gives each layer that the rounds wrote, and its twin, the rings that it had before the first write.
void restoreFirstRings(std::span<HollowLayerCuts> layers) {
    for (HollowLayerCuts& cuts : layers) {
        if (!cuts.firstRings) continue;
        cuts.layer->finalRings = std::move(*cuts.firstRings);
        copyToTwin(cuts);
    }
}

}  // namespace

bool Hollow::settleStripCuts(std::span<HollowLayerCuts> layers, std::span<HollowStrip> strips) {
    // A strip's rings carry the points of the pairs beyond its own two layers, and its noding can cut where those
    // moved an edge: at a crossing, or a run back. The strip on the layer's other side would know such a cut only as
    // points put into triangles made already, and could take the layer's contours differently. So in each round the
    // cuts go into the rings of the layers that got some, and the strips on either side of those layers are noded
    // again, until no strip cuts any. Each cut can make one more run back on the layer beyond, so the rounds need not
    // end; after the rounds' bound the layers and strips go back to as first noded, and meet as before through the
    // shared layer. Only the noding is made again, and each strip is built from its last: once, but for one that a
    // flight of many parts built as soon as it was noded.
    if (!gatherCuts(strips, layers)) return true;
    std::vector<std::size_t> renoded;
    const int mostRounds = std::max(static_cast<int>(layers.size()) + kSpareStripRenodings, kLeastStripRenodings);
    for (int round = 0; round < mostRounds; ++round) {
        writeCuts(layers);
        const std::vector<std::size_t> again = stripsOnWritten(strips, layers);
        nodeStrips(strips, again, /*buildUncut=*/false);
        renoded.insert(renoded.end(), again.begin(), again.end());
        if (!gatherCuts(strips, layers)) return true;
    }
    restoreFirstRings(layers);
    std::ranges::sort(renoded);
    const auto [last, end] = std::ranges::unique(renoded);
    renoded.erase(last, end);
    nodeStrips(strips, renoded, /*buildUncut=*/false);
    return false;
}

void Hollow::buildStep(int worker, HollowStep& step, bool stripsMade) {
    HollowWorker& own = *workers_[worker];
    HollowLayerInfo& current = *step.current;
    const HollowLayerInfo& previous = *step.previous;
    own.usedMarks.assign(previous.preFinals.size(), false);

    std::vector<FVector3D> strips;
    std::vector<NodedEdge> nodedPrevious, nodedCurrent;
    for (HollowPart& part : step.parts) {
        // A final path of the layer before that a part continues is closed by the part's strip, and gets no cap.
        const std::vector<int> continued = getPreFinalPaths(previous, part.previousMembers);
        for (const int final : continued) own.usedMarks[final] = true;
        if (!emitsTriangles(step)) continue;
        if (!stripsMade) {
            const auto first = current.finalRings.begin() + static_cast<std::ptrdiff_t>(part.firstRing);
            part.strip = wallStrip(own.preprocessor, own.triangulator, own.stripTables, worker == kUpward,
                                   ringsBefore(previous, part.previousMembers), previous.z,
                                   GridRings(first, first + static_cast<std::ptrdiff_t>(part.finals.size())), current.z,
                                   &nodedPrevious, &nodedCurrent);
        } else {
            std::ranges::move(part.nodedPrevious, std::back_inserter(nodedPrevious));
            std::ranges::move(part.nodedCurrent, std::back_inserter(nodedCurrent));
        }
        strips.insert(strips.end(), part.strip.begin(), part.strip.end());
        part.strip = {};
    }

    if (largestPaths_) recordMaxFinalPath_(current, current.z, worker);
    if (finalPaths_) recordFinalPaths_(current, current.z, worker);
    if (emitsTriangles(step)) {
        // Both sides of the previous layer are made now: each gets the points of the other, then the parts where
        // both lie flat on each other go.
        SharedLayer layer(kScale);
        const int below = layer.add(own.heldNoded);
        const int above = layer.add(nodedPrevious);
        layer.merge();
        std::vector<FVector3D> caps = triangulateLeftPreFinals(previous, worker, layer);
        // The skirt is the upward worker's alone, and the other worker may be anywhere meanwhile.
        if (worker == kUpward && !bottomFinals_.empty()) {
            const std::vector<FVector3D> floor = nodeBottomRings(layer, own.triangulator);
            caps.insert(caps.end(), floor.begin(), floor.end());
        }
        layer.split(own.held, previous.z, below);
        layer.split(strips, previous.z, above);
        LayerFlats(own.preprocessor, own.triangulator, kScale)
            .cancelFacing({{{&own.held}, {&strips, &caps}}}, previous.z);
        liftPinchedEdges({{{&own.held}, {&strips, &caps}}}, previous.z, kScale);
        appendToWall(worker, std::move(own.held));
        appendToWall(worker, std::move(caps));
        own.held = std::move(strips);
        own.heldNoded = std::move(nodedCurrent);
    }
    own.usedMarks.assign(current.preFinals.size(), false);
}

std::vector<FVector3D> Hollow::nodeBottomRings(const SharedLayer& layer, Triangulate& triangulator) {
    // The skirt opens a cavity only where it lies wholly over the base: beyond the model's outline at the cut there is
    // nothing to stand a band on, and a band across the outline would cross the model's own underside. Each part's
    // cavity is decided whole, with its holes; a cavity that is not is floored as on a closed bottom.
    std::vector<FVector3D> floor;
    const float z = heights.front();
    for (const GridRings& finals : bottomFinals_) {
        GridRings noded;
        Paths rings;
        for (const GridRing& final : finals) {
            noded.push_back(layer.nodedRing(final));
            Path ring;
            for (const PairInt& p : noded.back() | std::views::reverse)
                ring.push_back(SharedLayer::laidPoint(p, kScale));
            if (ring.size() < 3) continue;  // a tip, which the first strip closes
            ring.push_back(ring.front());
            rings.push_back(std::move(ring));
        }
        if (rings.empty()) continue;
        const std::vector<std::uint32_t> pieces = owner_->bottomPieces.openedBy(rings);
        if (pieces.empty()) {
            const std::vector<FVector3D> flat = flatOf(noded, z, triangulator);
            floor.insert(floor.end(), flat.begin(), flat.end());
            bottomFlooredCavity = true;
            continue;
        }
        std::ranges::move(rings, std::back_inserter(bottomCavityRings));
        bottomOpenedPieces.insert(bottomOpenedPieces.end(), pieces.begin(), pieces.end());
    }
    std::ranges::sort(bottomOpenedPieces);
    bottomOpenedPieces.erase(std::ranges::unique(bottomOpenedPieces).begin(), bottomOpenedPieces.end());
    bottomFinals_.clear();
    return floor;
}

void Hollow::makeMeetingStrips(const HollowHeldSteps& up, const HollowHeldSteps& down,
                               const std::vector<std::size_t>& meetingRings) {
    // The strips of both walks' last flights and of their steps to the meeting layer, the strip across it included,
    // go through one set of rounds. So every layer from each walk's last flight to the meeting layer takes the cuts of
    // the strips on both of its sides, and the meeting layer those of the strips from below and from above at once.
    std::vector<HollowStrip> strips;
    std::vector<std::size_t> unnoded;
    gatherStrips(kUpward, up.all, strips, unnoded);
    gatherStrips(kDownward, down.all, strips, unnoded);
    nodeStrips(strips, unnoded, /*buildUncut=*/strips.size() > kMostStripsKept);
    std::vector<HollowLayerCuts> layers = writableLayers(up.all);
    for (HollowLayerCuts& cuts : writableLayers(down.all.first(down.all.size() - 1))) layers.push_back(std::move(cuts));
    // The meeting layer lies above the first height, so it is never the open bottom's, which no strip writes.
    if (HollowLayerCuts* const meeting = cutsOn(std::span(layers), up.meeting->current)) {
        meeting->twin = down.meeting->current;
        meeting->twinRings = meetingRings;
    }
    if (!settleStripCuts(layers, strips)) ++workers_[kUpward]->stats.unsettledFlights;
    workers_[kUpward]->stats.cutsOnBuiltLayers += cutsOnBuilt(strips, layers, openBottom_);
    buildNodedStrips(strips);
}

void Hollow::recordMaxFinalPath_(HollowLayerInfo& layer, float z, int worker) {
    HollowMaxFinalPath& record = maxFinalPathRecords[worker].emplace_back();
    record.z = z;
    PathsContainment& nesting = workers_[worker]->containment;
    nesting.determineContainment(layer.preFinals, /*keep=*/true, /*useGiven=*/false, {});
    for (int final = 0; final < std::ssize(layer.preFinals); ++final) {
        if (nesting.parent[final] != final) continue;
        record.paths.push_back(layer.preFinals[final]);
        record.pathBounds.emplace_back(layer.preFinals[final]);
        Paths& holes = record.holes.emplace_back();
        std::vector<BoundBox2D>& holeBounds = record.holeBounds.emplace_back();
        for (const int hole : nesting.children[final]) {
            holes.push_back(layer.preFinals[hole]);
            holeBounds.emplace_back(layer.preFinals[hole]);
        }
    }
}

void Hollow::recordFinalPaths_(const HollowLayerInfo& layer, float z, int worker) {
    finalPathRecords[worker].push_back({layer.preFinals, z, layer.height});
}

std::vector<FVector3D> Hollow::triangulateLeftPreFinals(const HollowLayerInfo& layer, int worker,
                                                        const SharedLayer& noded) {
    HollowWorker& own = *workers_[worker];
    std::vector<std::vector<PairInt>> left;
    for (std::size_t final = 0; final < layer.preFinals.size(); ++final) {
        if (!own.usedMarks[final]) left.push_back(noded.nodedRing(layer.finalRings[final]));
    }
    if (left.empty()) return {};

    std::vector<FVector3D> cap = flatOf(left, layer.z, own.triangulator);
    // The upward worker closes a cavity with its ceiling.
    if (worker == kUpward) std::ranges::reverse(cap);
    return cap;
}

std::vector<FVector3D> Hollow::flatOf(const GridRings& rings, float z, Triangulate& triangulator) {
    std::vector<PairInt> flat;
    triangulator.clear();
    triangulator.preprocessPaths(rings, /*rebuild=*/true);
    triangulator.triangulatePathsSimple();
    triangulator.getTrisByType(flat, TriangulateTri::kSolid);
    std::vector<FVector3D> corners;
    corners.reserve(flat.size());
    for (const PairInt& corner : flat) corners.emplace_back(SharedLayer::laidPoint(corner, kScale), z);
    return corners;
}
