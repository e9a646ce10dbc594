// The last try for a point that every stage left without a support, where a wall or a spike crowds its column.

#include "support/layout/zy_add_support.h"
#include "support/points/nearby_points.h"

void ZyAddSupport::genLeaningSups(Mains& mains, Auxes& auxes) {
    // A tip within the reach that detection gives each point already carries the underside round this one. The start
    // of an island has nothing else to hold it.
    NearbyPoints carried(params->determine->params.effectRadius);
    for (const MainSupportData& main : mains) {
        if (main.mainKind != MainKind::Unhandled) carried.add(main.supPnt);
    }
    std::vector<std::uint8_t> wanted(mains.size());
    for (std::size_t index = 0; index < mains.size(); ++index) {
        const MainSupportData& main = mains[index];
        wanted[index] =
            main.mainKind == MainKind::Unhandled && (main.pntKind == PntKind::Flagged || !carried.anyNear(main.supPnt));
    }
    if (params->modelContactAllowed) {
        genShortPillarsOnAnyLanding(mains, auxes, wanted);
        genSlimColumnsDown(mains, auxes, wanted);
    }
    genLeaningToGround(mains, auxes, wanted);
    genLeaningOnModel(mains, auxes, wanted);
}
