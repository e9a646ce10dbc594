#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/formats/serializer_base.h"
#include "sdk/formats/zvdlp/items.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_heads.h"

/// The codec of version 4 slice files (docs/formats.md). It has no state, and serves any number of files at once.
class ZvdlpV4Serializer final : public SerializerBase {
public:
    struct DataInfo : zvdlp::ItemInfo {
        /// Heads are the bytes of their `ZvdlpV4` structs, in which the codec fills the offsets and sizes. Texts are
        /// pulled without their NUL and pushed with it. The three items of a layer are pulled from several threads.
        enum DataType : std::uint32_t {
            InfoHead = 0,
            PrintHead = 1,
            SlicerHead = 2,
            LayerHead = 3,
            LayerInfoHead = 4,
            /// Pulled as width, height and pixels 0x00RRGGBB, or null; pushed as stored.
            BigPreview = 5,
            SmallPreview = 6,
            FileStartStr = 7,
            FileVersion = 12,
            MachineType = 13,
            /// Pulled as an image; pushed as stored.
            LayerData = 20,
            /// A `zvdlp::TaskLimit`, new or staying the supplier's, or null.
            TrafficLimit = 21,
        };
    };

    static constexpr std::uint32_t kLongestSide = 65535;  // pixels

    /// The result of a write that `interrupt` has stopped, or in which a pull for a layer has thrown
    /// `qel::ExceptionBase`; the others are in codes.h.
    static constexpr int kLayerStopped = -8;

    static std::shared_ptr<ZvdlpV4Serializer> Create() { return std::make_shared<ZvdlpV4Serializer>(); }

    std::string formatName() override { return "ZvdlpV4"; }
    std::vector<std::string> suffixs() override { return {"ZvdlpV4"}; }

    /// Writes the whole file, or leaves `path` as it was.
    int serialization(const std::string& path, const bool& interrupt, Pull pull) override;
    /// Pushes the heads and previews, and then three items for each layer. A read that `interrupt` stops is no error;
    /// an exception from a callback gives `zvdlp::kOtherFailure`.
    int deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) override;

    /// Encodes `n` greys into at most as many bytes, and answers their number.
    static int compressZvdlpV4(unsigned char* out, const unsigned char* in, int n);
    /// Writes one run of greys at `out + pos`, and moves `pos` behind it.
    static void compressZvdlpV4Unit(unsigned char* out, int& pos, int length, unsigned char gray);
    /// Appends one run of a preview.
    static void RleRGB15(std::vector<unsigned char>& out, const unsigned int& count, const unsigned short& colour);
};
