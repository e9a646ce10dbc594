#include "support/structure/auto_add_support_base.h"

#include <stdexcept>

#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"

void AutoAddSupportBase::prepareRun() {
    if (const std::string shape = GenerateSupport::missingShape(); !shape.empty()) {
        throw std::runtime_error("the support shape \"" + shape + "\" has no mesh");
    }
    group->layout->autoSupportInit();
}

std::vector<Support*> AutoAddSupportBase::auotoCreateSupport(std::vector<Support*>& keptRafts, bool allowModelContact,
                                                             SupEditStatus status) {
    prepareRun();
    group->layout->allowModelContact(allowModelContact);
    std::vector<Support*> made = group->layout->autoSupport(status, keptRafts);
    group->updataTouchModel();
    return made;
}

std::vector<Support*> AutoAddSupportBase::auotoCreateSupport2(bool allowModelContact,
                                                              const std::vector<DetermResultSupPnt>& points) {
    prepareRun();
    group->layout->allowModelContact(allowModelContact);
    group->layout->setResultPoints(points);
    std::vector<Support*> made = group->layout->autoSupport2();
    group->updataTouchModel();
    return made;
}

std::vector<Support*> AutoAddSupportBase::areaCreateSupport(bool noLowEdgeMove, const std::unordered_set<int>& areaIds,
                                                            std::vector<Support*>& removed) {
    prepareRun();
    return group->layout->areaAddSupport(removed, areaIds, noLowEdgeMove);
}
