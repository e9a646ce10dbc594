#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/formats/checksum/zvdlp_heads.h"
#include "sdk/formats/zvdlp/zvdlp_writer_base.h"

namespace qel {

/// Writes the request's slicing run as a version 3 slice file. The keys that it asks the caller for, and the results
/// that it reports, are listed in docs/formats.md.
class ZvdlpFormatSerializer final : public ZvdlpWriterBase {
public:
    static std::shared_ptr<FormatSerializerBase> Create(ExtraDataBase* request);
    ZvdlpFormatSerializer(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request);

    /// Answers the codec's result. The project is not used.
    int serializer(std::shared_ptr<ProjectInfo> project, const std::string& path) override;
    /// `info` is a `ZvdlpSerializer::DataInfo` and `record` a `DRecord`.
    void* dataSerializer(SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) override;

    /// A 32-bit byte count and a 16-bit unit for each character, all big-endian. Only digits and points are kept; the
    /// units of other characters stay 0 at the end.
    static std::vector<char> StringToZvdlpByteArray(const char* text, int length);

private:
    ZvDlp_Head_1 head1();
    ZvDlp_Head_2 head2() const;
    float printTime(const ZvDlp_Head_2& head) const;
    static void* digitsItem(zvdlp::ItemInfo& item, float value);
    void* areaTableItem(zvdlp::ItemInfo& item) const;
};

}  // namespace qel
