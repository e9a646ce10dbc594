#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// What the fuzz targets share. For one thread.
namespace fuzz {

/// Writes the input into a file named `name`, since readers take a path, and answers the path. The files lie in a
/// folder of this process under the temporary folder, which goes at exit. Throws `std::runtime_error` when the file
/// cannot be written.
std::string inputFile(std::span<const std::uint8_t> bytes, std::string_view name);

/// A path in the same folder, for what a target writes; nothing stands there.
std::string scratchPath(std::string_view name);

}  // namespace fuzz
