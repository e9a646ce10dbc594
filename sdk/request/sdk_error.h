#pragma once

#include <stdexcept>
#include <string>

namespace qel {

/// The SDK's error, "[function] text". The function is the caller's unless it is named.
inline std::runtime_error sdkError(const std::string& text, const std::string& function = __builtin_FUNCTION()) {
    return std::runtime_error('[' + function + "] " + text);
}

}  // namespace qel
