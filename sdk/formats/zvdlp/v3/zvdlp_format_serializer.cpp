#include "sdk/formats/zvdlp/v3/zvdlp_format_serializer.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "foundation/numeric_cast.h"
#include "foundation/text/number_text.h"
#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/zvdlp/layer_time.h"
#include "sdk/formats/zvdlp/printer_models.h"
#include "sdk/formats/zvdlp/slice_file_output.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"
#include "sdk/request/immediately_slice_processor.h"

namespace qel {
namespace {

using Info = ZvdlpSerializer::DataInfo;

constexpr std::string_view kEndMarker = "ZVSW3D";
constexpr std::string_view kSoftwareName = "qel sdk";

/// The layers' part of the progress; the steps of the other items make up the rest.
constexpr double kLayersShare = 0.83;

std::optional<float> progressStepOf(std::uint32_t type) {
    if (type <= Info::MachineHeight || type == Info::AllLayerBigArea) return 0.01f;
    if (type == Info::SoftVersionId) return 0.02f;
    return std::nullopt;
}

template <class Head>
Head inFileOrder(Head head) {
    if (!zvdlp::byteOrderJudge()) head.BLEndian();
    return head;
}

struct StoredHead3 {
    ZvDlp_Head_3 fields;
    std::array<std::uint8_t, 3> fixed{0x00, 0x00, 0xFF};
    bool blurred = false;
    std::uint8_t blurSize = 0;
};
static_assert(sizeof(StoredHead3) == ZvdlpSerializer::kHead3Bytes);

StoredHead3 head3(const SliceSettings& settings) {
    return {.fields = inFileOrder(ZvDlp_Head_3()),
            .blurred = settings.blurSize != 0,
            .blurSize = static_cast<std::uint8_t>(settings.blurSize)};
}

std::array<std::uint32_t, ZvdlpSerializer::kMachineHeightBytes / 4> machineHeightBlock(const SliceSettings& settings) {
    return {zvdlp::bigEndian(truncateTo<std::uint32_t>(settings.maxHeight))};
}

}  // namespace

std::shared_ptr<FormatSerializerBase> ZvdlpFormatSerializer::Create(ExtraDataBase* request) {
    return std::make_shared<ZvdlpFormatSerializer>(ZvdlpSerializer::Create(), request);
}

ZvdlpFormatSerializer::ZvdlpFormatSerializer(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request)
    : ZvdlpWriterBase(std::move(formatCodec), request) {}

int ZvdlpFormatSerializer::serializer(std::shared_ptr<ProjectInfo> /*project*/, const std::string& path) {
    processor()->beforeSave();
    const auto record = std::make_shared<DRecord>();
    const int result = runCodec(path, record);
    reportResinAndSize(*record);
    return result;
}

void* ZvdlpFormatSerializer::dataSerializer(SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) {
    auto& item = pulledItem<Info>(info);
    const SliceSettings& settings = extraData->settings;
    if (const auto step = progressStepOf(item.dataType)) progress(*step);

    switch (item.dataType) {
        case Info::FileHead1:
            return valueItem(item, inFileOrder(head1()));
        case Info::FileHead2:
            return valueItem(item, inFileOrder(head2()));
        case Info::FileHead3:
            return valueItem(item, head3(settings));
        case Info::PreviewFirst:
            return previewItem(item, "zvdlp.prevImage.first.116*116", ZvdlpSerializer::kSmallPreviewSide);
        case Info::PreviewSecond:
            return previewItem(item, "zvdlp.prevImage.second.290*290", ZvdlpSerializer::kLargePreviewSide);
        case Info::PreviewThird:
            return previewItem(item, "zvdlp.prevImage.third.290*290", ZvdlpSerializer::kLargePreviewSide);
        case Info::FileStartStr:
            return bytesItem(item, zvdlp::kMagic);
        case Info::FileEndStr:
            return bytesItem(item, kEndMarker);
        case Info::PlantformX:
            return digitsItem(item, settings.platformWidth);
        case Info::PlantformY:
            return digitsItem(item, settings.platformDepth);
        case Info::LayerHeight:
            return digitsItem(item, settings.layerHeight);
        case Info::FileVersion:
            return valueItem(item, zvdlp::bigEndian(zvdlp::kVersion3));
        case Info::MachineType:
            return bytesItem(item, zvdlp::machineCodeOf(readText("zvdlp.machineType")));
        case Info::MachineHeight:
            return valueItem(item, machineHeightBlock(settings));
        case Info::MachineResin:
            return bytesItem(item, readText("zvdlp.resinType"));
        case Info::SoftVersionId:
            return bytesItem(item, kSoftwareName);
        case Info::FileTag:
            return bytesItem(item, ZvdlpSerializer::kSeparator);
        case Info::AllLayerBigArea:
            return areaTableItem(item);
        case Info::LayerData:
            return layerItem(item, record, kLayersShare);
        case Info::TrafficLimit:
            reportLayerCount();
            enableLayerImages();
            return new LimitObjectData{processor()->trafficLimit};
        default:
            return nullptr;
    }
}

ZvDlp_Head_1 ZvdlpFormatSerializer::head1() {
    applyMirror();
    const SliceSettings& settings = extraData->settings;
    zvdlp::requireAtMost(layerCount(), ZvdlpSerializer::kMostLayers, "layers");
    zvdlp::requireAtMost(settings.pixelWidth, zvdlp::kMostRunColumns, "columns");
    zvdlp::requireAtMost(settings.pixelHeight, zvdlp::kMostRunRows, "rows");
    return {static_cast<std::uint16_t>(layerCount()), static_cast<std::uint16_t>(settings.pixelWidth),
            static_cast<std::uint16_t>(settings.pixelHeight)};
}

ZvDlp_Head_2 ZvdlpFormatSerializer::head2() const {
    ZvDlp_Head_2 head;
    readParameter("zvdlp.exposureTime.uint16_t", head.exposureTime);
    readParameter("zvdlp.lightOffTime.uint16_t", head.lightOffTime);
    readParameter("zvdlp.bottomExposureTime.uint16_t", head.bottomExposureTime);
    readParameter("zvdlp.bottomLayerCount.uint16_t", head.bottomLayerCount);
    readParameter("zvdlp.bottomLiftHeight.uint16_t", head.bottomLiftHeight);
    readParameter("zvdlp.bottomLiftSpeed.uint16_t", head.bottomLiftSpeed);
    readParameter("zvdlp.normalLiftHeight.uint16_t", head.normalLiftHeight);
    readParameter("zvdlp.normalLiftSpeed.uint16_t", head.normalLiftSpeed);
    readParameter("zvdlp.normalDropSpeed.uint16_t", head.normalDropSpeed);
    readParameter("zvdlp.bottomLightPWM.uint16_t", head.bottomLightPWM);
    readParameter("zvdlp.normalLightPWM.uint16_t", head.normalLightPWM);
    reportNumber("print_time", printTime(head));
    return head;
}

float ZvdlpFormatSerializer::printTime(const ZvDlp_Head_2& head) const {
    // Version 3 knows neither second stages nor rests.
    const auto layerTime = [&head](float liftHeight, float liftSpeed, float exposureTime) {
        return SliceFormatAux::SingleLayerTime(liftHeight, 0, 0, liftSpeed, 0, head.normalDropSpeed, 0,
                                               /*restTimeMode=*/false, 0, 0, 0, head.lightOffTime, exposureTime);
    };
    return sumOverLayers(layerTime(head.bottomLiftHeight, head.bottomLiftSpeed, head.bottomExposureTime),
                         layerTime(head.normalLiftHeight, head.normalLiftSpeed, head.exposureTime));
}

void* ZvdlpFormatSerializer::digitsItem(zvdlp::ItemInfo& item, float value) {
    const std::string text = fixedText(value);
    const std::vector<char> digits = StringToZvdlpByteArray(text.data(), static_cast<int>(text.size()));
    return bytesItem(item, {digits.data(), digits.size()});
}

void* ZvdlpFormatSerializer::areaTableItem(zvdlp::ItemInfo& item) const {
    item.size = layerCount();
    item.width = static_cast<std::int32_t>(extraData->settings.pixelWidth);
    item.height = static_cast<std::int32_t>(extraData->settings.pixelHeight);
    return new std::uint32_t[item.size]();
}

std::vector<char> ZvdlpFormatSerializer::StringToZvdlpByteArray(const char* text, int length) {
    if (length < 0) throw std::length_error("negative text length");
    const std::uint32_t unitBytes = 2 * static_cast<std::uint32_t>(length);
    const std::uint32_t storedCount = zvdlp::bigEndian(unitBytes);
    std::vector<char> bytes(sizeof storedCount + unitBytes);
    std::memcpy(bytes.data(), &storedCount, sizeof storedCount);

    std::size_t unit = sizeof storedCount;
    for (const char character : std::string_view(text, length)) {
        if (character != '.' && (character < '0' || character > '9')) continue;
        bytes[unit + 1] = character;
        unit += 2;
    }
    return bytes;
}

}  // namespace qel
