#include "support/structure/support_group_tool.h"

#include <algorithm>

#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "support/structure/touching.h"

using enum SupportType;

Support* SupportGroupTool::upwardTouchFindHorn(Support* touch) const {
    if (touch->type != UpwardTouch) return touch;
    for (Support* horn : group->elementsNear(touch->midPnt(), touching::kTolerance)) {
        if (horn->type == UpwardHorn && touching::same(horn->topPnt, touch->midPnt())) return horn;
    }
    return touch;
}

std::vector<TouchSupportInfo> SupportGroupTool::getTouchSupportInfo(const std::vector<Support*>& elements) const {
    const auto hasTouch = [&](const Support& horn) {
        return std::ranges::any_of(group->elementsNear(horn.topPnt, touching::kTolerance), [&](const Support* s) {
            return s->type == UpwardTouch && touching::same(s->midPnt(), horn.topPnt);
        });
    };
    const auto para = SupportPara::GetInstance();
    std::vector<TouchSupportInfo> records;
    for (Support* s : elements) {
        if (s->isRemoved()) continue;
        if (s->type != UpwardTouch && s->type != Slim && (s->type != UpwardHorn || hasTouch(*s))) continue;
        const FVector3D outward = (s->bottomPnt - s->topPnt).normalized();
        const double depth = s->type == Slim ? para->middle.smallPillarUpConnectDepth : para->top.touchDepth;
        const SupPntInfo contact(s->topPnt + outward * static_cast<float>(depth), outward, 0, false);
        records.push_back({s->topPnt, s->type, s->bottomPnt, s->topRadius, s->bottomRadius, s, contact});
    }
    return records;
}
