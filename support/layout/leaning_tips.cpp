// The last try for a point that every stage left without a support, where a wall or a spike crowds its column.

#include <algorithm>
#include <unordered_set>

#include "support/layout/zy_add_support.h"

namespace {

/// The ceilings, as interval ids of the grid, over which a point has a support.
std::unordered_set<std::size_t> ceilingsWithATip(const DetermineSupPntParams& grid, const Mains& mains) {
    std::unordered_set<std::size_t> held;
    for (const MainSupportData& main : mains) {
        if (main.mainKind == MainKind::Unhandled) continue;
        if (const auto ceiling = grid.nearestCeiling(main.supPnt))
            held.insert(grid.idOf(ceiling->first, ceiling->second));
    }
    return held;
}

/// Whether a tip stands within detection's reach on the underside round `pnt`: on a ceiling that material joins to
/// the point's own. A tip as near on another shelf, such as the floor under a cavity's ceiling, holds none of it.
bool heldBeside(const DetermineSupPntParams& grid, const std::unordered_set<std::size_t>& held, const FVector3D& pnt) {
    const auto ceiling = grid.nearestCeiling(pnt);
    if (!ceiling) return false;
    const std::vector<std::size_t> carried =
        grid.carriedCeilings(pnt, ceiling->first, ceiling->second, grid.effectRadius);
    return std::ranges::any_of(carried, [&](std::size_t id) { return held.contains(id); });
}

}  // namespace

void ZyAddSupport::genLeaningSups(Mains& mains, Auxes& auxes) {
    // A point of an underside that a tip already carries needs none of its own. The start of an island has nothing
    // else to hold it.
    const DetermineSupPntParams& grid = params->determine->params;
    const std::unordered_set<std::size_t> held = ceilingsWithATip(grid, mains);
    std::vector<std::uint8_t> wanted(mains.size());
    for (std::size_t index = 0; index < mains.size(); ++index) {
        const MainSupportData& main = mains[index];
        wanted[index] = main.mainKind == MainKind::Unhandled &&
                        (main.pntKind == PntKind::Flagged || !heldBeside(grid, held, main.supPnt));
    }
    if (params->modelContactAllowed) {
        genShortPillarsOnAnyLanding(mains, auxes, wanted);
        genSlimColumnsDown(mains, auxes, wanted);
    }
    genLeaningToGround(mains, auxes, wanted);
    genLeaningOnModel(mains, auxes, wanted);
}
