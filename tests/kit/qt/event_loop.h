#pragma once

#include <chrono>
#include <functional>

namespace kit {

/// Runs the event loop until `done` holds; false when `limit` passes first.
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Runs the event loop for a while, to give what must not happen a chance.
inline void runFor(std::chrono::milliseconds time) {
    runUntil([] { return false; }, time);
}

}  // namespace kit
