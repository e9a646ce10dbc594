#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/math/vectors.h"
#include "sdk/formats/zvdlp/layer_pixels.h"

/// Pixels of one grey below each other, both ends included; x is the column and y the row.
struct ZvDlpV3WriteData {
    FVector2D start;
    FVector2D end;
    std::int32_t gray = 0;
};

namespace zvdlp {

// What a run record can address.
constexpr int kMostRunColumns = 1 << 14;
constexpr int kMostRunRows = 1 << 13;
constexpr std::size_t kRunRecordBytes = 6;

/// The longest runs of every grey but 0: by column, and from the top within a column.
std::vector<ZvDlpV3WriteData> findColumnRuns(const LayerPixels& image);

/// Big-endian: 13 bits of start row, 13 of end row, 14 of column and 8 of grey.
void packRunRecord(const ZvDlpV3WriteData& run, unsigned char* record);

}  // namespace zvdlp
