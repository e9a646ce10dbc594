#include "driver/shared_value.h"
#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/zvdlp/slice_file_input.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"

namespace {

using Info = ZvdlpV4Serializer::DataInfo;
using zvdlp::SliceFileInput;

struct FileReader {
    void read() {
        report(0);
        readIdentity();
        const auto info = input.readValue<ZvdlpV4::Info_head>();
        items.show(Info::InfoHead, info);
        if (qel::loadShared(interrupt)) return;

        readPreview(Info::BigPreview, info.bigPreviewOffset);
        readPreview(Info::SmallPreview, info.smallPreviewOffset);
        report(0.05f);
        if (qel::loadShared(interrupt)) return;

        items.give(Info::PrintHead, readAt(info.printHeadOffset, sizeof(ZvdlpV4::Print_Head)));
        items.give(Info::SlicerHead, readAt(info.slicerHeadOffset, sizeof(ZvdlpV4::Slicer_head)));
        input.seek(info.layerTableOffset);
        const auto table = input.readArray<ZvdlpV4::Layer_Head>(info.layerCount);
        report(0.1f);

        for (std::uint32_t layer = 0; layer < info.layerCount && !qel::loadShared(interrupt); ++layer) {
            readLayer(layer, table[layer], info);
            report(static_cast<float>(0.1 + 0.9 * (layer + 1) / info.layerCount));
        }
    }

    void readIdentity() {
        SliceFileInput::Bytes magic = input.readCounted();
        const auto storedVersion = input.readValue<std::uint16_t>();
        if (zvdlp::bigEndian(storedVersion) <= zvdlp::kVersion3) throw SliceFileInput::Refusal();

        items.giveText(Info::FileStartStr, std::move(magic));
        items.show(Info::FileVersion, storedVersion);
        items.giveText(Info::MachineType, input.readCounted());
    }

    void readPreview(Info::DataType type, std::uint32_t offset) {
        input.seek(offset);
        const auto head = input.readValue<ZvdlpV4::Image_Head>();
        items.give(type, readAt(head.dataOffset, head.dataSize), /*index=*/0,
                   {static_cast<std::int32_t>(head.width), static_cast<std::int32_t>(head.height)});
    }

    void readLayer(std::uint32_t layer, const ZvdlpV4::Layer_Head& entry, const ZvdlpV4::Info_head& info) {
        constexpr std::size_t kHeadBytes = sizeof(ZvdlpV4::LayerDataInfoHead);
        if (entry.recordSize < kHeadBytes) throw SliceFileInput::Refusal();

        items.show(Info::LayerHead, entry, layer);
        items.give(Info::LayerInfoHead, readAt(entry.recordOffset, kHeadBytes), layer);
        items.give(Info::LayerData, input.read(entry.recordSize - kHeadBytes), layer,
                   {info.resolutionX, info.resolutionY});
    }

    SliceFileInput::Bytes readAt(std::uint32_t offset, std::uint64_t size) {
        input.seek(offset);
        return input.read(size);
    }

    void report(float fraction) const { SerializerBase::progressCall(progress, fraction); }

    SliceFileInput& input;
    const zvdlp::ItemSink<Info> items;
    const bool& interrupt;
    const SerializerBase::Progress& progress;
};

}  // namespace

int ZvdlpV4Serializer::deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) {
    if (!push) return zvdlp::kNoCallback;
    try {
        return SliceFileInput::readFile(path, [&](SliceFileInput& input) {
            FileReader{input, zvdlp::ItemSink<Info>(push), interrupt, progress}.read();
        });
    } catch (...) {
        return zvdlp::kOtherFailure;
    }
}
