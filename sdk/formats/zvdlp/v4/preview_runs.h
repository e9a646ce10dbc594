#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zvdlp {

/// Pixels 0x00RRGGBB as runs of 15-bit colours, in little-endian words.
std::vector<unsigned char> encodePreviewRuns(std::span<const std::uint32_t> pixels);

/// `count` (at most 4095) pixels of a 5-6-5 colour, whose lowest green bit is given up to say that a length follows.
void appendPreviewRun(std::vector<unsigned char>& out, unsigned int count, std::uint16_t colour);

}  // namespace zvdlp
