#pragma once

#include <cstdint>
#include <vector>

#include "sdk/formats/zvdlp/layer_pixels.h"

namespace zvdlp {

/// The image as one sequence of runs, which go on from row to row. Lossy: a run takes in greys within 4 of its first
/// pixel and keeps 7 bits of that one. Never longer than the image.
std::vector<unsigned char> encodeGreyRuns(const LayerPixels& image);

/// One byte for a single pixel, else that byte with its top bit set and the length in one to four more. A run too long
/// for that becomes several.
void appendGreyRun(std::vector<unsigned char>& out, std::int64_t length, unsigned char grey);

}  // namespace zvdlp
