#pragma once

#include <string_view>

namespace zvdlp {

/// What slice files call the printer that users know by `displayName`. A name that is not in our range, letter for
/// letter, stands for itself.
std::string_view machineCodeOf(std::string_view displayName);

}  // namespace zvdlp
