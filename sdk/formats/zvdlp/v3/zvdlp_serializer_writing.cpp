#include <algorithm>
#include <array>
#include <bit>

#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/zvdlp/slice_file_output.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"

namespace qel {
namespace {

using Info = ZvdlpSerializer::DataInfo;

/// Not 5-6-5, but what the printers have always been sent.
std::uint16_t previewWord(std::uint32_t pixel) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(pixel);
    return static_cast<std::uint16_t>((bytes[0] & 0xF8) | (bytes[1] & 0xFC) << 5 | (bytes[2] & 0x18) << 11);
}

std::vector<unsigned char> runRecords(const zvdlp::LayerPixels& image) {
    zvdlp::requireAtMost(image.width, zvdlp::kMostRunColumns, "columns");
    zvdlp::requireAtMost(image.height, zvdlp::kMostRunRows, "rows");

    const std::vector<ZvDlpV3WriteData> runs = zvdlp::findColumnRuns(image);
    std::vector<unsigned char> records(runs.size() * zvdlp::kRunRecordBytes);
    for (std::size_t i = 0; i < runs.size(); ++i) zvdlp::packRunRecord(runs[i], &records[i * zvdlp::kRunRecordBytes]);
    return records;
}

class FileWriter {
public:
    FileWriter(SerializerBase::Pull pull, zvdlp::SliceFileOutput& file) : items(std::move(pull)), output(file) {}

    void write() {
        const auto traffic = items.object<LimitObjectData, zvdlp::TaskLimit>(Info::TrafficLimit);
        writeHeads();
        zvdlp::writeLayersInOrder(areas.size(), traffic.limit, ZvdlpSerializer::kLayerStopped,
                                  [this](std::size_t layer) { return encodeLayer(layer); });
        writePlain(Info::FileEndStr, "File End Str get error");
    }

private:
    void writeHeads() {
        writeText(Info::FileStartStr, "start auto str get error");
        writePlain(Info::FileVersion, "File Version get error");
        writeText(Info::MachineType, "Machine Type get error");
        writePlain(Info::FileHead1, "File Head1 get error");
        writePlain(Info::MachineHeight, "File MachineHeight get error");
        writePreview(Info::PreviewFirst, ZvdlpSerializer::kSmallPreviewSide, "File Preview1_cropping.png get error");
        writePreview(Info::PreviewSecond, ZvdlpSerializer::kLargePreviewSide, "File Preview get error");
        writePreview(Info::PreviewThird, ZvdlpSerializer::kLargePreviewSide, "File Preview2 get error");
        writePlain(Info::PlantformX, "File PlantformX get error");
        writePlain(Info::PlantformY, "File PlantformY get error");
        writePlain(Info::LayerHeight, "File LayerHeight get error");
        writePlain(Info::FileHead2, "File Head2 get error");
        writeAreaTable();
        writeSeparator();
        writeText(Info::SoftVersionId, "File SoftVersionId get error");
        writeText(Info::MachineResin, "Machine Resin get error");
        writePlain(Info::FileHead3, "File Head3 get error");
        writeSeparator();
    }

    void writePlain(Info::DataType type, const std::string& message) {
        output.write(items.required(type, message).bytes());
    }

    void writeText(Info::DataType type, const std::string& message) {
        output.writeText(items.required(type, message).bytes());
    }

    void writeSeparator() { writePlain(Info::FileTag, "File Tag get error"); }

    void writePreview(Info::DataType type, std::size_t side, const std::string& message) {
        // Readers count on its size, so a preview that is missing is stored black.
        std::vector<std::uint16_t> words(side * side);
        if (const auto preview = items.optional<std::uint32_t>(type); preview.data) {
            const auto pixels = zvdlp::previewPixels(preview, message);
            words.resize(pixels.size());
            std::ranges::transform(pixels, words.begin(), previewWord);
        }
        static_assert(std::endian::native == std::endian::little, "preview words are stored low byte first");
        output.writeArray<std::uint16_t>(words);
        writeSeparator();
    }

    void writeAreaTable() {
        const auto table = items.required<std::uint32_t>(Info::AllLayerBigArea, "File AllLayerBigArea get error");
        zvdlp::requireAtMost(table.info.size, ZvdlpSerializer::kMostLayers, "layers");
        areas.assign(table.data.get(), table.data.get() + table.info.size);
        output.write(table.bytes());
    }

    zvdlp::LayerWrite encodeLayer(std::size_t layer) {
        const std::string number = std::to_string(layer);
        const auto image = items.required(Info::LayerData, "File LayerData " + number + " get error", layer);
        return [this, layer, number, records = runRecords(image.asLayer())] {
            output.writeValue(areas[layer]);
            output.writeValue(zvdlp::bigEndian(static_cast<std::uint32_t>(records.size() / zvdlp::kRunRecordBytes)));
            output.writeArray<unsigned char>(records);
            writePlain(Info::FileTag, "File LayerTag " + number + " get error");
        };
    }

    const zvdlp::ItemSource<Info> items;
    zvdlp::SliceFileOutput& output;
    std::vector<std::uint32_t> areas;
};

}  // namespace

int ZvdlpSerializer::serialization(const std::string& path, const bool& /*interrupt*/, Pull pull) {
    if (!pull) return zvdlp::kNoCallback;
    return zvdlp::SliceFileOutput::writeFile(
        path, [&](zvdlp::SliceFileOutput& file) { FileWriter(pull, file).write(); }, failure);
}

}  // namespace qel
