#pragma once

#include <cstdint>
#include <vector>

#include "hollow/determ_hollow_result_info.h"
#include "hollow/solid/tooth_stuff_full.h"

/// Makes a hollow model solid again. The model's bounds must be fresh.
class SolidFill {
public:
    /// Removes the closed ones of the numbered `shells` of `info`, closes the bottom if one is open, and then measures
    /// and centres the model. False when the bottom could not be closed.
    /// A shell or a face that does not exist raises `std::out_of_range`, before anything has changed.
    bool solidFill(ModelBase* model, const DetermHollowResultInfo& info, const std::vector<std::int32_t>& shells);

    /// Closes the bottom alone, and does not measure the model again.
    bool stuffFull_bottom_(ModelBase* model);
    /// Whether, just above its lowest point, the model is one outline with openings of more than 1 % of its area.
    static bool checkBottomHollow_(ModelBase* model);

private:
    ToothStuffFull closer_;
};
