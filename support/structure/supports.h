#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/rw_mutex.h"
#include "support/structure/support.h"

class SupportGroupBase;

/// A cluster: the elements that were made together, in the order they were added. Thread-safe.
/// It frees none of them; the group that takes the cluster does. Adding and erasing take constant time.
class Supports {
public:
    Supports() = default;
    Supports(const Supports&) = delete;
    Supports& operator=(const Supports&) = delete;
    ~Supports() = default;

    std::vector<Support*> getSupportVec() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    /// The first element that `matches`, which may not change the cluster; or null.
    Support* findFirst(const std::function<bool(const Support&)>& matches) const;

    /// Builds an element with `GenerateSupport` and appends it. Null, with nothing added, when that makes none.
    Support* addOneSupport(SupportType type, const FVector3D& topPnt, const FVector3D& bottomPnt, bool ownRadii,
                           float topRadius, float bottomRadius, void* user = nullptr);
    /// Does nothing for null, or for an element that is here already.
    void pushSupport2Vec(Support* element);
    void pushSupport2Vec(const std::vector<Support*>& elements);
    /// False when the element is not here.
    bool eraseSup(const Support* element);

    /// Sets the status of the cluster and of its elements, except those that are `Removed`.
    /// Any status but `RealTime` ends the cluster's time as a preview.
    void setAllSupportStatus(SupportStatus newStatus);
    void clearRenderBuffer();
    /// Numbers the index words of all elements consecutively from `base`, for picking. Answers the next free number.
    unsigned updataModelVectexSort(unsigned base);

    /// The group that holds the cluster, or null.
    SupportGroupBase* getGroup() const;

    Support* mainSupport = nullptr;  ///< the column that was built last; null again once it is erased
    bool realTimeFlag = true;
    SupportStatus status = SupportStatus::Normal;

private:
    friend class SupportGroupBase;

    void joinGroup(SupportGroupBase* newGroup);
    void closeGaps();

    mutable RWMutex mutex;
    std::vector<Support*> entries;  // an erased element leaves null until `closeGaps`
    std::unordered_map<const Support*, std::size_t> entryOf;
    SupportGroupBase* group = nullptr;
    std::uint64_t rankInGroup = 0;  // rises along the group's list
};
