// From the records of the layout to support elements. Nothing is placed or tested for collisions here.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "foundation/numeric_cast.h"
#include "support/layout/zy_add_support.h"
#include "support/points/gen_support_struct.h"
#include "support/structure/generate_support.h"

namespace {

constexpr double kJointOversize = 1.04;  // a faceted ball must still cover the ends that meet in it
constexpr float kSpotsPerMm = 500;
constexpr bool kMirror = false;

struct Column {
    FVector3D top;
    FVector3D bottom;
    bool noBrace = false;
    bool ownRadii = false;
    float topRadius = 0;
    float bottomRadius = 0;
};

std::optional<Column> columnOf(const MainSupportData& main, float ground) {
    switch (main.mainKind) {
        case MainKind::ToPlatform:
            return Column{main.columnTop, {FVector2D(main.columnTop), ground}};
        case MainKind::MiddleOfV:
        case MainKind::BetweenEnds:
            return Column{main.columnTop, main.columnBottom};
        case MainKind::OnModel:
            if (!main.slimColumn || main.pntKind == PntKind::TriGroupCentre) return std::nullopt;
            return Column{.top = main.columnTop,
                          .bottom = main.columnBottom,
                          .ownRadii = true,
                          .topRadius = main.slimTopRadius,
                          .bottomRadius = main.slimBottomRadius};
        default:
            return std::nullopt;
    }
}

std::optional<Column> columnOf(const MainSupTreeData& entry, float ground) {
    const FVector3D top(entry.pos2d, entry.zHigh);
    switch (entry.treeKind) {
        case TreeKind::ToPlatform:
        case TreeKind::Extended:
            return Column{top, {entry.pos2d, ground}, entry.noBrace};
        case TreeKind::Joined:
        case TreeKind::Merged:
            return std::nullopt;
        default:
            return Column{top, {entry.pos2d, entry.zLow}};
    }
}

/// Points with the same spot count as one for the elements that meet there.
using Spot = std::array<std::int32_t, 3>;

Spot spotOf(const FVector3D& p) {
    return {roundTo(p.x * kSpotsPerMm), roundTo(p.y * kSpotsPerMm), roundTo(p.z * kSpotsPerMm)};
}

/// Columns that were moved sideways may have chosen the same place. Only the tallest is needed: it holds the others.
std::vector<Column> withoutHiddenColumns(const std::vector<Column>& columns) {
    std::vector<Column> kept;
    std::map<Spot, std::size_t> standingOn;
    for (const Column& column : columns) {
        const auto [entry, isFirst] = standingOn.try_emplace(spotOf(column.bottom), kept.size());
        if (isFirst) {
            kept.push_back(column);
        } else if (column.top.z > kept[entry->second].top.z) {
            kept[entry->second] = column;
        }
    }
    return kept;
}

void buildElement(GenSupportStruct& builder, const AuxiSupportData& aux) {
    switch (aux.auxKind) {
        case AuxKind::UpwardHorn:
            builder.genUpwardHornSupStruct(aux.p0, aux.p1, aux.supPntInfo, false, false, aux.ownRadii, aux.radius0,
                                           aux.radius1);
            break;
        case AuxKind::DownwardHorn:
            builder.genDownwardHornSupStruct(aux.p0, aux.p1, kMirror, aux.ownRadii, aux.radius0, aux.radius1);
            break;
        case AuxKind::Connector:
            builder.genMainConnSupStruct(aux.p0, aux.p1, false, aux.ownRadii, aux.radius0, aux.radius1);
            break;
        case AuxKind::Joint:
            builder.genJointSupStruct(aux.p0, static_cast<float>(aux.radius0 * kJointOversize), kMirror);
            break;
        case AuxKind::UpwardTouch:
            builder.genUpwardTouchSupStruct(aux.p0, aux.p1, kMirror);
            break;
        case AuxKind::DownwardTouch:
            builder.genDownwardTouchSupStruct(aux.p0, aux.p1, kMirror);
            break;
        case AuxKind::Slim:
            builder.genSlimSupStruct(aux.p0, aux.p1, aux.supPntInfo, kMirror);
            break;
        case AuxKind::Withdrawn:
            break;
    }
}

}  // namespace

void ZyAddSupport::genSupportStructure(Supports* cluster, const Mains& mains, const Auxes& auxes) const {
    if (const std::string shape = GenerateSupport::missingShape(); !shape.empty()) {
        throw std::runtime_error("the support shape " + shape + " has no mesh");
    }
    const float ground = params->getZCoordGround();
    std::vector<Column> columns;
    for (const MainSupportData& main : mains) {
        if (const auto column = columnOf(main, ground)) columns.push_back(*column);
    }
    for (const auto& entry : params->treeData) {
        if (const auto column = columnOf(*entry, ground)) columns.push_back(*column);
    }
    for (const Column& column : withoutHiddenColumns(columns)) {
        params->genMainSupStruct(cluster, column.top, column.bottom, column.noBrace, kMirror, column.ownRadii,
                                 column.topRadius, column.bottomRadius);
    }

    GenSupportStruct builder(params.get(), cluster);
    std::set<std::pair<Spot, float>> joints;
    for (const AuxiSupportData& aux : auxes) {
        const bool isRepeat = aux.auxKind == AuxKind::Joint && !joints.emplace(spotOf(aux.p0), aux.radius0).second;
        if (!isRepeat) buildElement(builder, aux);
    }
}
