#pragma once

#include <cstdint>

#include "sdk/formats/format_serializer_base.h"

namespace qel {

/// Reads an STL file into one new model that is named after its path, and writes a project's models, each at its place,
/// into one file. Both answer what `StlSerializer` does; a file without one finite triangle is `kBadData`.
class StlFormtSerializer : public FormatSerializerBase {
public:
    /// How far one write has come.
    class SerializerRecord : public Record {
    public:
        /// Throws `std::runtime_error` without a project.
        explicit SerializerRecord(std::shared_ptr<ProjectInfo> source);
        static std::shared_ptr<SerializerRecord> Create(std::shared_ptr<ProjectInfo> source);

        /// Moves on to the first model that has corners left; null after the last.
        ModelBase* modelData() override;

        std::size_t modelIndex = 0;
        std::uint64_t delivered = 0;  ///< Corners of that model.
        std::uint64_t lastChunk = 0;  ///< Corners of the latest pull.
        std::uint64_t deliveredInAll = 0;
        std::uint64_t total = 0;  ///< Corners of all models.
    };

    /// Owns the model of one read until it goes to the project.
    class DeserializerRecord : public Record {
    public:
        /// Throws `std::runtime_error` without a project.
        DeserializerRecord(std::shared_ptr<ProjectInfo> target, const std::string& path);
        DeserializerRecord(const DeserializerRecord&) = delete;
        DeserializerRecord& operator=(const DeserializerRecord&) = delete;
        ~DeserializerRecord() override;
        static std::shared_ptr<DeserializerRecord> Create(std::shared_ptr<ProjectInfo> target, const std::string& path);

        ModelBase* modelData() override { return model.get(); }
        void modelPushToProject();

    private:
        std::unique_ptr<ModelBase> model;
    };

    using FormatSerializerBase::FormatSerializerBase;
    static std::shared_ptr<FormatSerializerBase> Create(ExtraDataBase* request);

    /// Both throw `std::runtime_error` without a project, and touch no file then.
    int serializer(std::shared_ptr<ProjectInfo> project, const std::string& path) override;
    int deserializer(std::shared_ptr<ProjectInfo> project, const std::string& path) override;

    /// Throws `std::runtime_error` without an item, or without the record of a write.
    void* dataSerializer(SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) override;
    /// Ignores a push without an item or data; throws `std::runtime_error` without the record of a read.
    void dataDeserializer(void* data, SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) override;
};

}  // namespace qel
