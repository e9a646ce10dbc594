#pragma once

#include <optional>

#include "sdk/formats/format_serializer_base.h"
#include "slicing/layer/pixel_box.h"

class SingleSliceInfo;

namespace qel {

class ImmediatelySliceProcessor;

/// What the formats share that write the layers of the request's slicing run. None of them reads.
class LayerWriterBase : public FormatSerializerBase {
public:
    int deserializer(std::shared_ptr<ProjectInfo>, const std::string&) override { return -1; }

    /// Adds `step` times the weight to the caller's progress; any thread may call it.
    /// Throws `std::runtime_error` once the caller has cancelled. Does nothing for a request without a progress value.
    void progress(float step) override;

protected:
    /// Throws `std::runtime_error` without a request.
    LayerWriterBase(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request);

    /// The request's slicing run. Throws `std::runtime_error` when the request has none.
    const std::shared_ptr<ImmediatelySliceProcessor>& processor() const;

    /// Has the run's algorithm produce images as well as contours. Before the first layer is drawn.
    void enableLayerImages();

    /// Draws `layer` into `pixels`, which has its platform's size and is 0 outside `stale`, and frees the layer's own
    /// memory whatever happens. Answers the box outside which `pixels` is 0 now, or nothing when the layer cannot be
    /// produced. Different layers may be drawn at once.
    std::optional<PixelBox> drawLayer(const std::shared_ptr<SingleSliceInfo>& layer, unsigned char* pixels,
                                      const PixelBox& stale);
};

}  // namespace qel
