#include "sdk/formats/zvdlp/v4/zvdlp_v4_format_serializer.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "foundation/numeric_cast.h"
#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/zvdlp/layer_time.h"
#include "sdk/formats/zvdlp/layers_in_order.h"
#include "sdk/formats/zvdlp/printer_models.h"
#include "sdk/formats/zvdlp/slice_file_output.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"
#include "sdk/request/immediately_slice_processor.h"
#include "slicing/layer/single_slice_info.h"

namespace qel {
namespace {

using Info = ZvdlpV4Serializer::DataInfo;

constexpr std::uint32_t kBigPreviewSide = 300;
constexpr std::uint32_t kSmallPreviewSide = 120;

/// The layers' part of the progress; the steps of the other items make up the rest.
constexpr double kLayersShare = 0.9;

std::optional<float> progressStepOf(std::uint32_t type) {
    switch (type) {
        case Info::InfoHead:
        case Info::PrintHead:
        case Info::SlicerHead:
        case Info::FileStartStr:
        case Info::FileVersion:
        case Info::MachineType:
            return 0.01f;
        case Info::BigPreview:
        case Info::SmallPreview:
            return 0.02f;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<FormatSerializerBase> ZvdlpV4FormatSerializer::Create(ExtraDataBase* request) {
    return std::make_shared<ZvdlpV4FormatSerializer>(ZvdlpV4Serializer::Create(), request);
}

ZvdlpV4FormatSerializer::ZvdlpV4FormatSerializer(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request)
    : ZvdlpWriterBase(std::move(formatCodec), request) {}

int ZvdlpV4FormatSerializer::serializer(std::shared_ptr<ProjectInfo> /*project*/, const std::string& path) {
    processor()->beforeSave();
    readPrintParameters();
    const auto record = std::make_shared<DRecord>();
    const int result = runCodec(path, record);
    reportLayerCount();
    reportResinAndSize(*record);
    return result;
}

void ZvdlpV4FormatSerializer::readPrintParameters() {
    readParameter("zvdlpv4.timeCompensation.float", timeCompensation);
    readMotionAndTimes("zvdlpv4.bottom", bottom);
    readMotionAndTimes("zvdlpv4.normal", normal);
    readParameter("zvdlpv4.antiAliasLevel.uint32_t", antiAliasLevel);
    readParameter("zvdlpv4.normalPWM.uint16_t", normal.pwm);
    readParameter("zvdlpv4.bottomPWM.uint16_t", bottom.pwm);
}

void ZvdlpV4FormatSerializer::readMotionAndTimes(const std::string& keyStart, LayerParameters& layer) const {
    readParameter(keyStart + "LiftHeight.float", layer.liftHeight);
    readParameter(keyStart + "LiftHeight2.float", layer.liftHeight2);
    readParameter(keyStart + "DropHeight2.float", layer.dropHeight2);
    readParameter(keyStart + "LiftSpeed.float", layer.liftSpeed);
    readParameter(keyStart + "LiftSpeed2.float", layer.liftSpeed2);
    readParameter(keyStart + "DropSpeed.float", layer.dropSpeed);
    readParameter(keyStart + "DropSpeed2.float", layer.dropSpeed2);
    readParameter(keyStart + "RestTimeAfterLift.float", layer.restTimeAfterLift);
    readParameter(keyStart + "RestTimeAfterRetract.float", layer.restTimeAfterRetract);
    readParameter(keyStart + "RestTimeBeforeLift.float", layer.restTimeBeforeLift);
    readParameter(keyStart + "LightOffTime.float", layer.lightOffTime);
    readParameter(keyStart + "ExposureTime.float", layer.exposureTime);
}

void* ZvdlpV4FormatSerializer::dataSerializer(SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) {
    auto& item = pulledItem<Info>(info);
    if (const auto step = progressStepOf(item.dataType)) progress(*step);

    switch (item.dataType) {
        case Info::InfoHead:
            return valueItem(item, infoHead());
        case Info::PrintHead:
            return valueItem(item, printHead());
        case Info::SlicerHead:
            return valueItem(item, slicerHead());
        case Info::LayerHead:
            return valueItem(item, layerHead(item.index));
        case Info::LayerInfoHead:
            return valueItem(item, layerInfoHead(item.index));
        case Info::BigPreview:
            return previewItem(item, "zvdlpv4.prevImage.first.300*300", kBigPreviewSide);
        case Info::SmallPreview:
            return previewItem(item, "zvdlpv4.prevImage.second.120*120", kSmallPreviewSide);
        case Info::FileStartStr:
            return bytesItem(item, zvdlp::kMagic);
        case Info::FileVersion:
            return valueItem(item, zvdlp::bigEndian(zvdlp::kVersion4));
        case Info::MachineType:
            return bytesItem(item, zvdlp::machineCodeOf(readText("zvdlpv4.machineType")));
        case Info::LayerData:
            return layerItem(item, record, kLayersShare);
        case Info::TrafficLimit:
            enableLayerImages();
            return new zvdlp::TaskLimit(processor()->trafficLimit);
        default:
            return nullptr;
    }
}

const ZvdlpV4FormatSerializer::LayerParameters& ZvdlpV4FormatSerializer::parametersOf(std::uint64_t layer) const {
    return layer < extraData->settings.bottomLayerCount ? bottom : normal;
}

float ZvdlpV4FormatSerializer::layerTime(const LayerParameters& layer) const {
    const float motion =
        SliceFormatAux::motionTime(layer.liftHeight, layer.liftHeight2, layer.dropHeight2, layer.liftSpeed,
                                   layer.liftSpeed2, layer.dropSpeed, layer.dropSpeed2);
    const float waits = layer.restTimeAfterLift + layer.restTimeAfterRetract + layer.restTimeBeforeLift +
                        layer.lightOffTime + layer.exposureTime;
    return timeCompensation + (motion + waits);
}

ZvdlpV4::Info_head ZvdlpV4FormatSerializer::infoHead() {
    applyMirror();
    const SliceSettings& settings = extraData->settings;
    zvdlp::requireAtMost(settings.pixelWidth, ZvdlpV4Serializer::kLongestSide, "columns");
    zvdlp::requireAtMost(settings.pixelHeight, ZvdlpV4Serializer::kLongestSide, "rows");

    const float printTime = sumOverLayers(layerTime(bottom), layerTime(normal));
    reportNumber("print_time", printTime);
    return {.resolutionX = static_cast<std::uint16_t>(settings.pixelWidth),
            .resolutionY = static_cast<std::uint16_t>(settings.pixelHeight),
            .platformWidth = settings.platformWidth,
            .maxHeight = settings.maxHeight,
            .platformDepth = settings.platformDepth,
            .totalHeight = settings.layerHeight * static_cast<float>(layerCount()),
            .layerHeight = settings.layerHeight,
            .bottomLayerCount = settings.bottomLayerCount,
            .layerCount = static_cast<std::uint32_t>(layerCount()),
            .printTime = truncateTo<std::uint32_t>(printTime),
            .antiAliasLevel = antiAliasLevel,
            .normalPWM = normal.pwm,
            .bottomPWM = bottom.pwm};
}

ZvdlpV4::Print_Head ZvdlpV4FormatSerializer::printHead() const {
    return {.bottomLiftHeight = bottom.liftHeight,
            .bottomLiftSpeed = bottom.liftSpeed,
            .normalLiftHeight = normal.liftHeight,
            .normalLiftSpeed = normal.liftSpeed,
            .normalDropSpeed = normal.dropSpeed,
            .bottomLightOffTime = bottom.lightOffTime,
            .normalLightOffTime = normal.lightOffTime,
            .bottomLayerCount = static_cast<float>(extraData->settings.bottomLayerCount),
            .normalExposureTime = normal.exposureTime,
            .bottomExposureTime = bottom.exposureTime};
}

ZvdlpV4::Slicer_head ZvdlpV4FormatSerializer::slicerHead() const {
    return {.bottomLiftHeight2 = bottom.liftHeight2,
            .bottomLiftSpeed2 = bottom.liftSpeed2,
            .normalLiftHeight2 = normal.liftHeight2,
            .normalLiftSpeed2 = normal.liftSpeed2,
            .normalDropHeight2 = normal.dropHeight2,
            .normalDropSpeed2 = normal.dropSpeed2,
            .normalRestTimeAfterLift = normal.restTimeAfterLift,
            .antiAliasLevel = antiAliasLevel,
            .normalRestTimeAfterRetract = truncateTo<std::uint32_t>(normal.restTimeAfterRetract),
            .normalRestTimeBeforeLift = truncateTo<std::uint32_t>(normal.restTimeBeforeLift),
            .bottomExposureTime = bottom.exposureTime,
            .normalExposureTime = normal.exposureTime,
            .slicerHeadWord = extraData->settings.slicerHeadWord};
}

ZvdlpV4::Layer_Head ZvdlpV4FormatSerializer::layerHead(std::uint64_t index) const {
    const auto layer = processor()->layer(index);
    if (!layer) throw std::runtime_error("Illegal layer " + std::to_string(index));
    return {.topHeight = layer->parameter->topHeight,
            .exposureTime = parametersOf(index).exposureTime,
            .lightOffTime = parametersOf(index).lightOffTime};
}

ZvdlpV4::LayerDataInfoHead ZvdlpV4FormatSerializer::layerInfoHead(std::uint64_t index) const {
    const LayerParameters& layer = parametersOf(index);
    return {.liftHeight = layer.liftHeight,
            .liftSpeed = layer.liftSpeed,
            .liftHeight2 = layer.liftHeight2,
            .liftSpeed2 = layer.liftSpeed2,
            .dropSpeed = layer.dropSpeed,
            .dropHeight2 = layer.dropHeight2,
            .dropSpeed2 = layer.dropSpeed2,
            .restTimeBeforeLift = layer.restTimeBeforeLift,
            .restTimeAfterLift = layer.restTimeAfterLift,
            .restTimeAfterRetract = layer.restTimeAfterRetract,
            .lightPWM = static_cast<float>(layer.pwm)};
}

}  // namespace qel
