#include "support/layout/joining/bracing_rules.h"

#include <algorithm>
#include <cfloat>

#include "geometry/vexa_math_helper.h"
#include "support/layout/joining/column_graph.h"
#include "support/layout/joining/merge_scopes.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kSinOfSameDirection = 0.342f;     // 20 degrees
constexpr float kTallestUnbracedExtended = 7.0f;  // mm above the platform
constexpr std::size_t kEnoughPartners = 2;

}  // namespace

void Bracer::connect(const ColumnSpan& a, const ColumnSpan& b, bool emit, bool reachA, bool reachB) const {
    engine_.connectTwoMainSupsCommon_({a.pos, a.top}, {a.pos, a.foot}, {b.pos, b.top}, {b.pos, b.foot},
                                      columns_ == Columns::OnPlatform, auxes_, emit, reachA, reachB,
                                      columns_ == Columns::Slim);
}

bool Bracer::ladder(const ColumnSpan& a, const ColumnSpan& b, bool reachA, bool reachB) const {
    const std::size_t before = auxes_.size();
    connect(a, b, /*emit=*/true, reachA, reachB);
    return auxes_.size() > before;
}

void Bracer::measureReach(MainSupTreeData& a, const ColumnSpan& spanA, MainSupTreeData& b,
                          const ColumnSpan& spanB) const {
    if (a.loneCentre == b.loneCentre) return;
    connect(spanA, spanB, /*emit=*/false, a.loneCentre, b.loneCentre);
    MainSupTreeData& lone = a.loneCentre ? a : b;
    lone.reachZ = std::max(lone.reachZ, engine_.connReachZ[a.loneCentre ? 0 : 1]);
}

bool isBracedOnPlatform(const MainSupTreeData& column, float ground) {
    return column.treeKind == TreeKind::ToPlatform ||
           (column.treeKind == TreeKind::Extended && column.zLow - ground > kTallestUnbracedExtended);
}

bool withinBraceReach(const FVector2D& a, const FVector2D& b) {
    const auto reach = static_cast<float>(SupportPara::GetInstance()->general.maximalSupportCrossSpacingXY);
    return static_cast<float>(VexaMathHelper::sqDist(a, b)) <= reach * reach;
}

bool nearlySameDirection(const FVector2D& a, const FVector2D& b) {
    return VexaMathHelper::dotProduct(a, b) > 0 && std::abs(VexaMathHelper::crossProduct(a, b)) < kSinOfSameDirection;
}

bool isBracedToward(const std::vector<FVector2D>& braces, const FVector2D& direction) {
    return std::ranges::any_of(braces, [&](const FVector2D& brace) { return nearlySameDirection(direction, brace); });
}

float plateTopAbove(float base) {
    const auto para = SupportPara::GetInstance();
    if (para->raft.raftShape != "None") return para->raft.thickness + base;
    return static_cast<float>(para->bottom.touchThickness + base);
}

float forkHeightBelow(float z) {
    const auto para = SupportPara::GetInstance();
    return static_cast<float>(z - (para->top.connectLength * 0.3 + para->middle.upDiameter + para->middle.upDiameter));
}

bool addV(const ZyAddSupportParams& context, const FVector3D& fork, const FVector3D& landingA,
          const FVector3D& landingB, Auxes& auxes) {
    for (const FVector3D& landing : {landingA, landingB}) {
        if (context.connCollisionDetection(fork, landing, context.crossClearance, /*testInside=*/true)) return false;
    }
    auxes.push_back(AuxiSupportData::piece(AuxKind::Connector, fork, landingA));
    auxes.push_back(AuxiSupportData::piece(AuxKind::Connector, fork, landingB));
    auxes.push_back(AuxiSupportData::joint(fork, columnTopRadius()));
    return true;
}

std::vector<std::vector<int>> groupByHeight(const std::vector<MainSupSort>& candidates) {
    const auto para = SupportPara::GetInstance();
    const auto minHeight = static_cast<float>(para->top.connectLength + para->middle.upDiameter);

    std::vector<int> waiting;
    for (int i = 0; i < std::ssize(candidates); ++i) {
        const MainSupSort& candidate = candidates[i];
        if (candidate.kind == AboutKind::OnModel && candidate.key - candidate.zLow >= minHeight) waiting.push_back(i);
    }
    std::vector<std::vector<int>> groups;
    while (!waiting.empty()) {
        const MainSupSort& opener = candidates[waiting.front()];
        const auto rest = std::stable_partition(waiting.begin() + 1, waiting.end(), [&](int i) {
            return candidates[i].key > opener.zLow && candidates[i].zLow < opener.key;
        });
        groups.emplace_back(waiting.begin(), rest);
        waiting.erase(waiting.begin(), rest);
    }
    return groups;
}

MainSupAbout groupMember(const MainSupSort& candidate, int sortIndex, const FVector2D& pos) {
    const bool hasEntry = candidate.fromTree || candidate.kind == AboutKind::ToPlatform;
    return {.sortIndex = sortIndex,
            .treeIndex = hasEntry ? candidate.index : -1,
            .aboutKind = candidate.kind,
            .zHigh = candidate.key,
            .zLow = candidate.zLow,
            .joinTop = candidate.key,
            .pos2d = pos,
            .aboutList = {}};
}

std::vector<FVector2D> positionsOf(const std::vector<MainSupAbout>& members) {
    std::vector<FVector2D> positions;
    positions.reserve(members.size());
    for (const MainSupAbout& member : members) positions.push_back(member.pos2d);
    return positions;
}

std::vector<FVector2D> positionsOf(const ZyAddSupportParams& context, const std::vector<int>& entries) {
    std::vector<FVector2D> positions;
    positions.reserve(entries.size());
    for (const int entry : entries) positions.push_back(context.treeData[entry]->pos2d);
    return positions;
}

std::vector<PairInt> triGroupSides(const ZyAddSupportParams& context, const std::vector<int>& entries) {
    const double longest = 1.3 * SupportPara::GetInstance()->general.middleSupportDistance;
    const ColumnGraph graph(*context.delaunay, positionsOf(context, entries));
    std::vector<PairInt> sides;
    for (const auto& [from, to] : graph.sides()) {
        const MainSupTreeData& a = *context.treeData[entries[from]];
        const MainSupTreeData& b = *context.treeData[entries[to]];
        if (a.ownerIndex == b.ownerIndex && VexaMathHelper::sqDist(a.pos2d, b.pos2d) < longest * longest) {
            sides.emplace_back(entries[from], entries[to]);
        }
    }
    return sides;
}

bool endAtReach(MainSupTreeData& loneCentre, Auxes& auxes) {
    if (loneCentre.reachZ == -FLT_MAX) {
        loneCentre.treeKind = TreeKind::Joined;
        return false;
    }
    loneCentre.zHigh = loneCentre.reachZ;
    auxes.push_back(AuxiSupportData::joint(topOf(loneCentre), columnTopRadius()));
    return true;
}

void BracePartners::add(int a, int b) {
    partners_[a].push_back(b);
    partners_[b].push_back(a);
}

bool BracePartners::admit(int a, int b) {
    if (partners_[a].size() >= kEnoughPartners) std::swap(a, b);
    const std::vector<int>& present = partners_[a];
    if (present.size() >= kEnoughPartners || (!present.empty() && present.front() == b)) return false;
    add(a, b);
    return true;
}
