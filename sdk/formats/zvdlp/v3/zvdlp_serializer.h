#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/formats/serializer_base.h"
#include "sdk/formats/zvdlp/items.h"
#include "sdk/formats/zvdlp/layers_in_order.h"
#include "sdk/formats/zvdlp/v3/column_runs.h"

/// Admits the tasks that encode the layers of one file.
struct LimitObjectData {
    zvdlp::TaskLimit limit;
};

namespace qel {

/// The codec of version 3 slice files (docs/formats.md). It has no state, and serves any number of files at once.
class ZvdlpSerializer final : public SerializerBase {
public:
    struct DataInfo : zvdlp::ItemInfo {
        /// Unless it says otherwise here, an item is the bytes of its field as the file holds them. Texts are pulled
        /// without their NUL and pushed with it.
        enum DataType : std::uint32_t {
            FileHead1 = 0,
            FileHead2 = 1,
            FileHead3 = 2,
            /// Pulled as width, height and 32-bit pixels; null gives a black one. Pushed as stored; the size counts
            /// pixels.
            PreviewFirst = 3,
            PreviewSecond = 4,
            PreviewThird = 5,
            FileStartStr = 6,
            FileEndStr = 7,
            /// These three are pushed without their byte count.
            PlantformX = 8,
            PlantformY = 9,
            LayerHeight = 10,
            FileVersion = 11,
            MachineType = 12,
            MachineHeight = 13,
            MachineResin = 14,
            SoftVersionId = 15,
            FileTag = 16,
            /// One 32-bit entry for each layer; the size counts entries.
            AllLayerBigArea = 17,
            Reserved = 18,
            /// Pulled as an image, from several threads at once; pushed as run records.
            LayerData = 19,
            /// A new `LimitObjectData`, a `zvdlp::TaskLimit` that stays the supplier's, or null.
            TrafficLimit = 20,
        };
    };

    static constexpr std::uint32_t kMostLayers = 65535;
    static constexpr int kSmallPreviewSide = 116;
    static constexpr int kLargePreviewSide = 290;
    static constexpr std::size_t kMachineHeightBytes = 64;
    static constexpr std::size_t kHead3Bytes = 20;
    static constexpr std::string_view kSeparator = "\r\n";

    /// The result when a pull for a layer has thrown `ExceptionBase`; the others are in codes.h.
    static constexpr int kLayerStopped = -7;

    static std::shared_ptr<ZvdlpSerializer> Create() { return std::make_shared<ZvdlpSerializer>(); }

    std::string formatName() override { return "zvdlp"; }
    std::vector<std::string> suffixs() override { return {"zvdlp"}; }

    /// Writes the whole file, or leaves `path` as it was. `interrupt` is not read: a supplier cancels by throwing.
    int serialization(const std::string& path, const bool& interrupt, Pull pull) override;
    /// Pushes the items in file order. A read that `interrupt` stops is no error. Of the callbacks' exceptions, an
    /// `ExceptionBase` gives `zvdlp::kOtherFailure` and the others pass.
    int deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) override;

    static std::vector<ZvDlpV3WriteData> zvdlpV3Compression(const unsigned char* image, int width, int height) {
        return zvdlp::findColumnRuns({image, width, height});
    }
    static void writeData2Bits(const ZvDlpV3WriteData& run, unsigned char* out) { zvdlp::packRunRecord(run, out); }
};

}  // namespace qel
