#include "support/structure/raft/support_raft.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/numeric_cast.h"
#include "geometry/triangulation/delaunay_triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "support/structure/gen_min_span_tree.h"
#include "support/structure/generate_support.h"
#include "support/structure/raft/raft_plates.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

using Points = std::vector<FVector2D>;

/// A few thousand vertices whose hull is that of the whole shadow, to a four-thousandth of its width: the outermost
/// ones of narrow strips.
Points shadowRim(const VertexElements& mesh) {
    constexpr int kStrips = 4096;
    const auto forEachVertex = [&](auto visit) {
        for (const auto& block : mesh.elements()) {
            for (const FVector3D& vertex : block->vertices) visit(FVector2D(vertex));
        }
    };
    FVector2D left(FLT_MAX, 0);
    FVector2D right(-FLT_MAX, 0);
    forEachVertex([&](const FVector2D& p) {
        if (p.x < left.x) left = p;
        if (p.x > right.x) right = p;
    });
    if (left.x > right.x) return {};

    Points lowest(kStrips, {0, FLT_MAX});
    Points highest(kStrips, {0, -FLT_MAX});
    const float stripsPerMm = kStrips / (right.x - left.x);
    forEachVertex([&](const FVector2D& p) {
        const int strip = std::clamp(truncateTo((p.x - left.x) * stripsPerMm), 0, kStrips - 1);
        if (p.y < lowest[strip].y) lowest[strip] = p;
        if (p.y > highest[strip].y) highest[strip] = p;
    });

    Points rim{left, right};
    for (int strip = 0; strip < kStrips; ++strip) {
        if (lowest[strip].y <= highest[strip].y) rim.insert(rim.end(), {lowest[strip], highest[strip]});
    }
    return rim;
}

ConvexRing outlineOf(const ModelBase& model, const Points& feet) {
    constexpr int kBossSides = 16;
    const auto para = SupportPara::GetInstance();
    Points boss;
    VexaMathHelper::genCircle(static_cast<float>(para->general.diameterOfBossBottom / 2), kBossSides, boss);

    Points pnts = shadowRim(model.mesh);
    for (const FVector2D& foot : feet) {
        for (const FVector2D& corner : boss) pnts.push_back(foot + corner);
    }
    const double scale = para->raft.areaRatio / 100;
    if (!(scale > 0) || !std::isfinite(scale)) return {};
    const DVector2D centre(BoundBox2D(pnts).center());
    ConvexRing outline = convexRingAround(pnts);
    for (DVector2D& corner : outline) corner = centre + (corner - centre) * scale;
    return outline;
}

/// Columns above each other share a foot.
Points distinctFeet(const Points& feet) {
    constexpr float kGridPerMm = 200;
    DelaunayTriangulate grid(kGridPerMm);
    Points distinct;
    for (const FVector2D& foot : feet) {
        int index = 0;
        grid.addPnt({roundTo(foot.x * kGridPerMm), roundTo(foot.y * kGridPerMm)}, index);
        if (index == static_cast<int>(distinct.size())) distinct.push_back(foot);
    }
    return distinct;
}

/// The shortest set of bars that joins all feet, as pairs of their indices.
std::vector<PairInt> spanningBars(const Points& feet) {
    constexpr float kGridPerMm = 1000;
    const int count = static_cast<int>(feet.size());
    GenMinSpanTree<float> tree;
    tree.reset(count);
    const auto offer = [&](int a, int b) {
        tree.addEdge(a, b, static_cast<float>(VexaMathHelper::sqDist(feet[a], feet[b])));
    };

    // Every edge of the tree is one of the triangulation.
    DelaunayTriangulate delaunay(kGridPerMm);
    std::vector<int> pntOfFoot;
    delaunay.triangulate(feet, pntOfFoot);
    std::vector<int> footOfPnt(count + 4, -1);  // the last points are the corners of a frame
    for (int foot = 0; foot < count; ++foot) footOfPnt[pntOfFoot[foot]] = foot;
    std::vector<int> corners;
    delaunay.getResultTris(corners);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int a = footOfPnt[corners[i]];
        const int b = footOfPnt[corners[i % 3 == 2 ? i - 2 : i + 1]];
        if (a >= 0 && b >= 0) offer(a, b);
    }
    // A chain through all feet keeps them joined where there are no triangles, as in a single row.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int foot) { return std::pair(feet[foot].x, feet[foot].y); });
    for (int i = 1; i < count; ++i) offer(order[i - 1], order[i]);

    std::vector<PairInt> bars;
    tree.generate(bars);
    return bars;
}

void connectFeet(const Points& feet, const SupportGroupBase& group, Supports& cluster) {
    if (feet.empty()) return;
    const float width = SupportRaft::bottomConnWidth();
    const float height = SupportPara::GetInstance()->raft.thickness;
    for (const FVector2D& foot : feet) cluster.pushSupport2Vec(group.createBottomConnCircleSup(width, height, foot));
    for (const PairInt& bar : spanningBars(feet)) {
        cluster.pushSupport2Vec(group.createBottomConnBarSup(width, height, feet[bar.x], feet[bar.y]));
    }
}

}  // namespace

SupportRaft::SupportRaft(const std::string& raftShape)
    : raftType(RaftSupport::RaftTypeToInt(raftShape.empty() ? SupportPara::GetInstance()->raft.raftShape : raftShape)) {
}

float SupportRaft::bottomConnWidth() {
    constexpr double kNarrowest = 0.1;  // mm
    return static_cast<float>(std::max(SupportPara::GetInstance()->general.diameterOfBossBottom, kNarrowest));
}

RaftSupport* SupportRaft::NewRaftObject() const {
    const SupportPara::Raft raft = SupportPara::GetInstance()->raft;
    return GenerateSupport::genRaftSupportObject(
        raftType, static_cast<float>(raft.areaRatio), raft.thickness, static_cast<float>(raft.height),
        static_cast<float>(raft.angle), static_cast<float>(raft.gridPolyLen), static_cast<float>(raft.gridWidth));
}

void SupportRaft::genRaft(Supports* cluster, ModelBase* model, bool outlineOnly, int, bool) const {
    if (!cluster || !model || raftType == RaftSupport::NoRaft) return;
    SupportGroupBase& group = supportGroup(*model);
    Points feet;
    group.collectNearGroundPos(feet, cluster);

    const ConvexRing outline = outlineOf(*model, feet);
    std::unique_ptr<RaftSupport> plate(NewRaftObject());
    const bool hasSize = plate->thickness > 0 && std::isfinite(plate->thickness + plate->height + plate->angle);
    const bool hasPlate = !outlineOnly && hasSize && raftType != RaftSupport::BottomConnected && !outline.empty();
    if (hasPlate) {
        // First, as it may fail.
        const auto trianglesOf = raftType == RaftSupport::Skate       ? trayTriangles
                                 : raftType == RaftSupport::CrossGrid ? crossGridTriangles
                                                                      : hexagonalGridTriangles;
        plate->mesh.triangles(trianglesOf(outline, group.getZCoordGround(), *plate));
    }

    const Points path(outline.begin(), outline.end());
    group.raftBox2D.set(path);
    group.raftProjOutlines.assign(path.empty() ? 0 : 1, path);
    group.raftProjBoxes.assign(path.empty() ? 0 : 1, group.raftBox2D);
    if (outlineOnly || !hasSize) return;
    if (raftType == RaftSupport::BottomConnected) return connectFeet(distinctFeet(feet), group, *cluster);
    if (!hasPlate) return;

    plate->clearLoadMap();
    plate->setReBindVboAppendingFlag(true);
    group.raftBox2D.combine(plate->getBoundBox2D());
    cluster->pushSupport2Vec(plate.release());
}
