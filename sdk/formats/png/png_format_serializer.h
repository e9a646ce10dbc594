#pragma once

#include "sdk/formats/layer_writer_base.h"

namespace qel {

/// Writes every layer as an 8-bit grey image "<index>.png" into the folder that the request's `outPath` names.
/// The files get their names only once all are written, so a job that fails leaves an earlier job's layers whole.
/// Then the layers that an earlier export of more layers left are removed, and no other file.
class PngFormatSerializer : public LayerWriterBase {
public:
    explicit PngFormatSerializer(ExtraDataBase* request) : LayerWriterBase(nullptr, request) {}
    static std::shared_ptr<FormatSerializerBase> Create(ExtraDataBase* request);

    /// Answers 0 or throws: `ExceptionBase` or `std::runtime_error` on a cancel, and the latter on a failure.
    /// No layer task outlives the call.
    int serializer(std::shared_ptr<ProjectInfo>, const std::string&) override;
    /// Removes the files that the failed write made, and no others.
    void errorEnd() override;

private:
    struct Canvas;
    struct LayerTasks;

    bool writeLayer(std::size_t index, LayerTasks& tasks);
    void awaitLayers(LayerTasks& tasks);
    void putLayersInPlace();
    /// Removes "<index>.png" from `count` on while each is a layer image.
    void removeEarlierLayers(std::size_t count) const;
    std::string layerPath(std::size_t index) const;

    /// For each layer of the write under way, where its file is now; empty before it has one.
    std::vector<std::string> writtenFiles;
};

}  // namespace qel
