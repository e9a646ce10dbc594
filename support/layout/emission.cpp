// From the records of the layout to support elements. Nothing is decided or tested here.

#include <stdexcept>

#include "support/layout/zy_add_support.h"
#include "support/points/gen_support_struct.h"
#include "support/structure/generate_support.h"

namespace {

constexpr double kJointOversize = 1.04;  // a faceted ball must still cover the ends that meet in it

void buildColumn(const ZyAddSupportParams& context, Supports* cluster, const FVector3D& top, const FVector3D& bottom,
                 bool noBrace = false) {
    context.genMainSupStruct(cluster, top, bottom, noBrace, /*withMirror=*/false, /*ownRadii=*/false, 0, 0);
}

void buildColumnOf(const ZyAddSupportParams& context, Supports* cluster, const MainSupportData& main) {
    switch (main.mainKind) {
        case MainKind::ToPlatform:
            return buildColumn(context, cluster, main.columnTop,
                               {FVector2D(main.columnTop), context.getZCoordGround()});
        case MainKind::MiddleOfV:
        case MainKind::BetweenEnds:
            return buildColumn(context, cluster, main.columnTop, main.columnBottom);
        case MainKind::OnModel:
            if (!main.slimColumn || main.pntKind == PntKind::TriGroupCentre) return;
            context.genMainSupStruct(cluster, main.columnTop, main.columnBottom, /*mark=*/false, /*withMirror=*/false,
                                     /*ownRadii=*/true, main.slimTopRadius, main.slimBottomRadius);
            return;
        case MainKind::Unhandled:
        case MainKind::Served:
            return;
    }
}

void buildColumnOf(const ZyAddSupportParams& context, Supports* cluster, const MainSupTreeData& entry) {
    const FVector3D top(entry.pos2d, entry.zHigh);
    switch (entry.treeKind) {
        case TreeKind::ToPlatform:
        case TreeKind::Extended:
            return buildColumn(context, cluster, top, {entry.pos2d, context.getZCoordGround()}, entry.noBrace);
        case TreeKind::Joined:
        case TreeKind::Merged:
            return;
        default:
            return buildColumn(context, cluster, top, {entry.pos2d, entry.zLow});
    }
}

void buildElement(GenSupportStruct& builder, const AuxiSupportData& aux) {
    constexpr bool kMirror = false;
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
    for (const MainSupportData& main : mains) buildColumnOf(*params, cluster, main);
    for (const auto& entry : params->treeData) buildColumnOf(*params, cluster, *entry);
    GenSupportStruct builder(params.get(), cluster);
    for (const AuxiSupportData& aux : auxes) buildElement(builder, aux);
}
