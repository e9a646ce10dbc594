#pragma once

#include <unordered_set>
#include <vector>

class Support;
class SupportGroupBase;
struct DetermResultSupPnt;

/// Where an automatic run gets its points.
enum class SupEditStatus : int {
    Normal = 0,   ///< from detection
    Rebuild = 1,  ///< from the supports that the group has, which it replaces
};

/// Starts the automatic runs of one group's layout engine, whose `init` must have run. Each answers the new elements.
/// A run that needs a shape without a mesh throws `std::runtime_error` before it changes anything.
class AutoAddSupportBase {
public:
    explicit AutoAddSupportBase(SupportGroupBase* owner) : group(owner) {}

    /// Supports the whole model. `allowModelContact` permits short supports that stand on it.
    std::vector<Support*> auotoCreateSupport(std::vector<Support*>& keptRafts, bool allowModelContact,
                                             SupEditStatus status);
    /// Supports the given points.
    std::vector<Support*> auotoCreateSupport2(bool allowModelContact, const std::vector<DetermResultSupPnt>& points);
    /// Supports a selected area anew; `removed` receives the supports that give way.
    std::vector<Support*> areaCreateSupport(bool noLowEdgeMove, const std::unordered_set<int>& areaIds,
                                            std::vector<Support*>& removed);

private:
    void prepareRun();

    SupportGroupBase* group;
};
