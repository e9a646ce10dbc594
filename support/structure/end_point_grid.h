#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/math/bound_box.h"

class Support;

/// Finds elements by the x and y of their ends, and touches and joints by their centres too, as these were when the
/// elements were added. Searches change nothing.
class EndPointGrid {
public:
    EndPointGrid() = default;
    explicit EndPointGrid(const std::vector<Support*>& elements);

    /// Results come by rising `rank`, and within one rank in the order of adding.
    void add(Support* element, std::uint64_t rank = 0);

    /// The elements that have such a point in `region`, or a rounding error outside it; each once.
    std::vector<Support*> over(const BoundBox2D& region) const;
    std::vector<Support*> near(const FVector3D& pnt, double reach) const {
        return over(BoundBox2D(pnt).offsetCpy(reach));
    }

private:
    struct Entry {
        FVector2D pnt;
        std::uint64_t order = 0;
        Support* element = nullptr;
    };

    std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
    std::uint32_t added = 0;
};
