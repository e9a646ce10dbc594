#include "support/layout/tip.h"

#include "support/points/zy_add_support_params.h"
#include "support/structure/support_para.h"

namespace {

bool hornCollides(const ZyAddSupportParams& context, const SupportPara::Top& horn, const FVector3D& contact,
                  const FVector3D& freeEnd, bool isTip) {
    return context.hornCollisionDetection(contact, freeEnd, static_cast<float>(horn.downDiameter * 0.6),
                                          static_cast<float>(horn.upDiameter / horn.downDiameter), isTip,
                                          /*testJoint=*/false);
}

}  // namespace

Tip Tip::along(const ZyAddSupportParams& context, const SupportPara& para, const FVector3D& pnt, const FVector3D& dir,
               float depth) {
    Tip tip;
    tip.hasTouch = para.top.touchShape != "None";
    if (tip.hasTouch) {
        context.genOneTouchInHornTip(pnt, dir, tip.touchIn, tip.touchOut, tip.hornStart, depth);
    } else {
        tip.hornStart = pnt - dir * depth;
    }
    tip.hornEnd = tip.hornStart + dir * static_cast<float>(para.top.connectLength);
    return tip;
}

void Tip::appendTo(Auxes& auxes, const SupPntInfo& info) const {
    if (hasTouch) auxes.push_back(AuxiSupportData::piece(AuxKind::UpwardTouch, touchIn, touchOut));
    auxes.push_back(AuxiSupportData::piece(AuxKind::UpwardHorn, hornStart, hornEnd, info));
}

bool tipCollides(const ZyAddSupportParams& context, const SupportPara& para, const Tip& tip) {
    return hornCollides(context, para.top, tip.hornStart, tip.hornEnd, /*isTip=*/true);
}

bool footCollides(const ZyAddSupportParams& context, const SupportPara& para, const FVector3D& onModel,
                  const FVector3D& onColumn) {
    return hornCollides(context, para.top, onModel, onColumn, /*isTip=*/false);
}
