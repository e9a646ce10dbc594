#include <algorithm>

#include "driver/shared_value.h"
#include "sdk/formats/zvdlp/layers_in_order.h"
#include "sdk/formats/zvdlp/slice_file_output.h"
#include "sdk/formats/zvdlp/v4/grey_runs.h"
#include "sdk/formats/zvdlp/v4/preview_runs.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"

namespace {

using Info = ZvdlpV4Serializer::DataInfo;

/// For an offset or a size.
std::uint32_t fileField(std::uint64_t bytes) {
    zvdlp::requireAtMost(bytes, UINT32_MAX, "bytes");
    return static_cast<std::uint32_t>(bytes);
}

class FileWriter {
public:
    FileWriter(SerializerBase::Pull pull, zvdlp::SliceFileOutput& file, const bool& interruptFlag)
        : items(std::move(pull)), output(file), interrupt(interruptFlag) {}

    void write() {
        const auto limit = items.object<zvdlp::TaskLimit, zvdlp::TaskLimit>(Info::TrafficLimit);
        output.writeText(items.required(Info::FileStartStr, "File Start Str get error").bytes());
        output.write(items.required(Info::FileVersion, "File Version get error").bytes());
        output.writeText(items.required(Info::MachineType, "Machine Type get error").bytes());

        // The info head and the layer table say where later things lie, so both are written twice.
        auto info = items.required(Info::InfoHead, "Info Head get error").as<ZvdlpV4::Info_head>();
        const std::uint32_t infoOffset = here();
        output.writeValue(info);
        writePreviewsAndHeads(info);

        info.layerTableOffset = here();
        // Each layer takes at least its two heads, so too many show before anything is allocated for them.
        constexpr std::uint64_t kLeastLayerBytes = sizeof(ZvdlpV4::Layer_Head) + sizeof(ZvdlpV4::LayerDataInfoHead);
        zvdlp::requireAtMost(info.layerCount, (UINT32_MAX - info.layerTableOffset) / kLeastLayerBytes, "layers");
        layerTable.resize(info.layerCount);
        output.writeArray<ZvdlpV4::Layer_Head>(layerTable);
        zvdlp::writeLayersInOrder(layerTable.size(), limit, ZvdlpV4Serializer::kLayerStopped,
                                  [this](std::size_t layer) { return encodeLayer(layer); });

        output.seek(infoOffset);
        output.writeValue(info);
        output.seek(info.layerTableOffset);
        output.writeArray<ZvdlpV4::Layer_Head>(layerTable);
    }

private:
    std::uint32_t here() const { return fileField(output.position()); }

    void writePreviewsAndHeads(ZvdlpV4::Info_head& info) {
        info.bigPreviewOffset = here();
        writePreview(Info::BigPreview, "Big Preview get error");
        info.smallPreviewOffset = here();
        writePreview(Info::SmallPreview, "Small Preview get error");

        info.printHeadOffset = here();
        info.printHeadSize = sizeof(ZvdlpV4::Print_Head);
        output.write(items.required(Info::PrintHead, "Print Head get error").bytes());
        info.slicerHeadOffset = here();
        info.slicerHeadSize = sizeof(ZvdlpV4::Slicer_head);
        output.write(items.required(Info::SlicerHead, "Slicer Head get error").bytes());
    }

    void writePreview(Info::DataType type, const std::string& message) {
        ZvdlpV4::Image_Head head;
        std::vector<unsigned char> code;
        if (const auto preview = items.optional<std::uint32_t>(type); preview.data) {
            code = zvdlp::encodePreviewRuns(zvdlp::previewPixels(preview, message));
            head = {.width = preview.data[0],
                    .height = preview.data[1],
                    .dataOffset = fileField(output.position() + sizeof head),
                    .dataSize = fileField(code.size())};
        }
        output.writeValue(head);
        output.writeArray<unsigned char>(code);
    }

    zvdlp::LayerWrite encodeLayer(std::size_t layer) {
        const std::string numberAndError = std::to_string(layer) + " get error";
        ZvdlpV4::Layer_Head& entry = layerTable[layer];
        entry = items.required(Info::LayerHead, "Layer Head : " + numberAndError, layer).as<ZvdlpV4::Layer_Head>();
        const auto head = items.required(Info::LayerInfoHead, "Layer Info Head : " + numberAndError, layer)
                              .as<ZvdlpV4::LayerDataInfoHead>();
        const auto image = items.required(Info::LayerData, "Layer Data get error", layer);
        zvdlp::requireAtMost(image.info.width, ZvdlpV4Serializer::kLongestSide, "columns");
        zvdlp::requireAtMost(image.info.height, ZvdlpV4Serializer::kLongestSide, "rows");

        return [this, &entry, head, code = zvdlp::encodeGreyRuns(image.asLayer())] {
            entry.recordOffset = here();
            entry.recordSize = fileField(sizeof head + code.size());
            output.writeValue(head);
            output.writeArray<unsigned char>(code);
            if (qel::loadShared(interrupt)) {
                throw zvdlp::WriteFailure(ZvdlpV4Serializer::kLayerStopped,
                                          "Description The task was interrupted by the user");
            }
        };
    }

    const zvdlp::ItemSource<Info> items;
    zvdlp::SliceFileOutput& output;
    const bool& interrupt;
    std::vector<ZvdlpV4::Layer_Head> layerTable;
};

}  // namespace

int ZvdlpV4Serializer::serialization(const std::string& path, const bool& interrupt, Pull pull) {
    if (!pull) return zvdlp::kNoCallback;
    return zvdlp::SliceFileOutput::writeFile(
        path, [&](zvdlp::SliceFileOutput& file) { FileWriter(pull, file, interrupt).write(); }, failure);
}

int ZvdlpV4Serializer::compressZvdlpV4(unsigned char* out, const unsigned char* in, int n) {
    return static_cast<int>(std::ranges::copy(zvdlp::encodeGreyRuns({in, n, 1}), out).out - out);
}

void ZvdlpV4Serializer::compressZvdlpV4Unit(unsigned char* out, int& pos, int length, unsigned char gray) {
    std::vector<unsigned char> code;
    zvdlp::appendGreyRun(code, length, gray);
    pos = static_cast<int>(std::ranges::copy(code, out + pos).out - out);
}

void ZvdlpV4Serializer::RleRGB15(std::vector<unsigned char>& out, const unsigned int& count,
                                 const unsigned short& colour) {
    zvdlp::appendPreviewRun(out, count, colour);
}
