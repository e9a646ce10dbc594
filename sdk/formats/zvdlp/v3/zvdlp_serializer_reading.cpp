#include <array>

#include "driver/exception_base.h"
#include "driver/shared_value.h"
#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/checksum/zvdlp_heads.h"
#include "sdk/formats/zvdlp/slice_file_input.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"

namespace qel {
namespace {

using Info = ZvdlpSerializer::DataInfo;
using zvdlp::SliceFileInput;

struct FileReader {
    void read() {
        report(0);
        const std::uint16_t version = readIdentity();
        const std::uint16_t layerCount = readHead1();
        if (loadShared(interrupt)) return;

        items.give(Info::MachineHeight, input.read(ZvdlpSerializer::kMachineHeightBytes));
        report(0.03f);
        readPreview(Info::PreviewFirst, ZvdlpSerializer::kSmallPreviewSide);
        readPreview(Info::PreviewSecond, ZvdlpSerializer::kLargePreviewSide);
        readPreview(Info::PreviewThird, ZvdlpSerializer::kLargePreviewSide);
        report(0.04f);
        if (loadShared(interrupt)) return;

        for (const auto type : {Info::PlantformX, Info::PlantformY, Info::LayerHeight})
            items.give(type, input.readCounted());
        report(0.05f);
        items.give(Info::FileHead2, input.read(sizeof(ZvDlp_Head_2)));
        items.give(Info::AllLayerBigArea, readElements(layerCount, sizeof(std::uint32_t)));
        readSeparator();
        if (loadShared(interrupt)) return;

        if (version == zvdlp::kVersion3) readItemsNewInVersion3();
        for (int layer = 0; layer < layerCount && !loadShared(interrupt); ++layer) {
            readLayer(layer);
            report(static_cast<float>(0.05 + 0.95 * (layer + 1) / layerCount));
        }
    }

    /// Answers the version.
    std::uint16_t readIdentity() {
        SliceFileInput::Bytes magic = input.readCounted();
        const auto storedVersion = input.readValue<std::uint16_t>();
        const std::uint16_t version = zvdlp::bigEndian(storedVersion);
        if (version == zvdlp::kVersion4) throw SliceFileInput::Refusal();

        items.giveText(Info::FileStartStr, std::move(magic));
        report(0.01f);
        items.show(Info::FileVersion, storedVersion);
        items.giveText(Info::MachineType, input.readCounted());
        report(0.02f);
        return version;
    }

    /// Answers the number of layers.
    std::uint16_t readHead1() {
        SliceFileInput::Bytes head = input.read(sizeof(ZvDlp_Head_1));
        const auto layerCount = static_cast<std::uint16_t>(head.data[0] << 8 | head.data[1]);
        items.give(Info::FileHead1, std::move(head));
        return layerCount;
    }

    void readPreview(Info::DataType type, int side) {
        items.give(type, readElements(side * side, sizeof(std::uint16_t)), /*index=*/0, {side, side});
        readSeparator();
    }

    void readItemsNewInVersion3() {
        items.giveText(Info::SoftVersionId, input.readCounted());
        items.giveText(Info::MachineResin, input.readCounted());
        items.give(Info::FileHead3, input.read(ZvdlpSerializer::kHead3Bytes));
        readSeparator();
    }

    void readLayer(int layer) {
        input.readValue<std::uint32_t>();  // repeats the area table
        const std::uint64_t runCount = zvdlp::bigEndian(input.readValue<std::uint32_t>());
        items.give(Info::LayerData, input.read(runCount * zvdlp::kRunRecordBytes), layer);
        if (!readSeparator()) throw SliceFileInput::Refusal();
    }

    /// For the items whose size counts elements.
    SliceFileInput::Bytes readElements(std::uint64_t count, std::size_t bytesEach) {
        return {input.read(count * bytesEach).data, count};
    }

    /// Answers whether the next two bytes were one.
    bool readSeparator() {
        const auto bytes = input.readValue<std::array<char, 2>>();
        return std::string_view(bytes.data(), bytes.size()) == ZvdlpSerializer::kSeparator;
    }

    void report(float fraction) const { SerializerBase::progressCall(progress, fraction); }

    SliceFileInput& input;
    const zvdlp::ItemSink<Info> items;
    const bool& interrupt;
    const SerializerBase::Progress& progress;
};

}  // namespace

int ZvdlpSerializer::deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) {
    if (!push) return zvdlp::kNoCallback;
    try {
        return SliceFileInput::readFile(path, [&](SliceFileInput& input) {
            FileReader{input, zvdlp::ItemSink<Info>(push), interrupt, progress}.read();
        });
    } catch (const ExceptionBase&) {
        return zvdlp::kOtherFailure;
    }
}

}  // namespace qel
