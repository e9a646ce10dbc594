#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/formats/zvdlp/v4/zvdlp_v4_heads.h"
#include "sdk/formats/zvdlp/zvdlp_writer_base.h"

namespace qel {

/// Writes the request's slicing run as a version 4 slice file. The keys that it asks the caller for, and the results
/// that it reports, are listed in docs/formats.md.
class ZvdlpV4FormatSerializer final : public ZvdlpWriterBase {
public:
    static std::shared_ptr<FormatSerializerBase> Create(ExtraDataBase* request);
    ZvdlpV4FormatSerializer(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request);

    /// Answers the codec's result. The project is not used. A print parameter of the wrong size throws
    /// `std::runtime_error` before a file is opened.
    int serializer(std::shared_ptr<ProjectInfo> project, const std::string& path) override;
    /// `info` is a `ZvdlpV4Serializer::DataInfo` and `record` a `DRecord`.
    void* dataSerializer(SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) override;

private:
    /// How one kind of layer is printed. Heights are mm, speeds mm per minute and times seconds.
    struct LayerParameters {
        float liftHeight = 0;
        float liftHeight2 = 0;
        float dropHeight2 = 0;
        float liftSpeed = 0;
        float liftSpeed2 = 0;
        float dropSpeed = 0;
        float dropSpeed2 = 0;
        float restTimeAfterLift = 0;
        float restTimeAfterRetract = 0;
        float restTimeBeforeLift = 0;
        float lightOffTime = 0;
        float exposureTime = 0;
        std::uint16_t pwm = 0;
    };

    void readPrintParameters();
    void readMotionAndTimes(const std::string& keyStart, LayerParameters& layer) const;
    const LayerParameters& parametersOf(std::uint64_t layer) const;
    float layerTime(const LayerParameters& layer) const;

    ZvdlpV4::Info_head infoHead();
    ZvdlpV4::Print_Head printHead() const;
    ZvdlpV4::Slicer_head slicerHead() const;
    ZvdlpV4::Layer_Head layerHead(std::uint64_t index) const;
    ZvdlpV4::LayerDataInfoHead layerInfoHead(std::uint64_t index) const;

    float timeCompensation = 0;  // seconds, added to the estimate for each layer
    LayerParameters bottom;
    LayerParameters normal;
    std::uint32_t antiAliasLevel = 0;
};

}  // namespace qel
