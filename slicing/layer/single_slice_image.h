#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/rw_mutex.h"
#include "slicing/layer/cache_abstract.h"
#include "slicing/layer/pixel_box.h"
#include "slicing/layer/zeroed_array.h"

/// A run of equal grey in a pixel row, both ends included.
struct SlicerImageSeg {
    std::int32_t firstColumn = 0;
    std::int32_t lastColumn = 0;
    std::uint8_t grey = 0;
};

using SlicerImageRows = std::vector<std::vector<SlicerImageSeg>>;

/// A rectangle of equal grey, in the coordinates of whoever asked for the preview.
struct SlicePreviewTri {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
    std::uint8_t grey = 0;
};

/// The grey image of one layer: a byte for each pixel, row after row; row 0 lies at the platform's largest y.
/// The pixels live in the image's own memory or in a caller's buffer. Operations take no lock unless they say so:
/// their callers are inside `begin` and `end`, or have the layer to themselves.
class SingleSliceImage : public CacheAbstract {
public:
    /// A caller's buffer; in use only when all three are set.
    struct OutSideRgb {
        std::function<long long()> size;
        std::function<void(int width, int height)> resize;
        std::function<unsigned char*()> data;
        /// Where the caller may have left something in it.
        PixelBox stale;

        bool inUse() const { return size && resize && data; }
    };

    /// `begin` and `end` around a scope.
    class WriteScope {
    public:
        explicit WriteScope(SingleSliceImage& written) : image(written) { image.begin(); }
        ~WriteScope() { image.end(); }
        WriteScope(const WriteScope&) = delete;
        WriteScope& operator=(const WriteScope&) = delete;

    private:
        SingleSliceImage& image;
    };

    /// The image follows `width` and `height`, which must outlive its use.
    static std::shared_ptr<SingleSliceImage> Create(const std::uint64_t& width, const std::uint64_t& height);

    /// The write lock. Brackets may nest within one thread.
    void begin();
    void end();

    /// Lets the pixels live in the caller's buffer. Drawing a layer leaves the whole buffer right, but writes only to
    /// the new `litBox()` and to `stale`, outside which the caller knows the buffer to be 0: pass an empty box for
    /// zeroed memory, and the last layer's `litBox()` for a buffer that is used again.
    void setOutSide(const std::function<long long()>& size, const std::function<void(int, int)>& resize,
                    const std::function<unsigned char*()>& data, const PixelBox& stale = PixelBox::everything());

    unsigned char* rgbImageData() { return outside.inUse() ? outside.data() : pixels.data(); }
    long long rgbDataSize() const { return outside.inUse() ? outside.size() : static_cast<long long>(pixels.size()); }
    SlicerImageRows* rowImageData() { return &rows; }
    /// Sizes the pixels to width x height; new ones of its own are 0. False when a caller's buffer stays too small.
    bool resizeRgb();

    PixelBox imageBox() const { return PixelBox::wholeImage(static_cast<int>(width), static_cast<int>(height)); }
    /// Every pixel outside this box is 0. It lies inside the image, and holds until the memory is freed.
    PixelBox litBox() const { return lit.intersected(imageBox()); }
    /// For whoever writes through `rgbImageData()`.
    void setLitBox(const PixelBox& box) { lit = box; }

    /// Releases pixels and rows, under the write lock; `resetOutside` also lets go of a caller's buffer.
    void freeMemeory(bool resetOutside);
    /// As `freeMemeory`, and forgets that the image was written to the cache stream.
    void destroyData(bool resetOutside);
    void resetState() { rowPartSize = kNotWritten; }

    // These take the read lock. A caller's buffer of positive size counts as waiting for its pixels.
    bool pixelsMissing();
    bool rowsMissing();
    bool isDataEmpty() { return pixelsMissing() && rowsMissing(); }

    /// The runs of equal grey of the first `w` x `h` bytes, laid over [x0, x1] x [y0, y1] with row 0 at y1.
    /// None when there are fewer bytes.
    void getSlicePreviewTris(double x0, double x1, double y0, double y1, int w, int h,
                             std::vector<SlicePreviewTri>& out);

    /// Writes the run-length words of the image's own pixels; those in a caller's buffer are not stored.
    bool serialization(std::fstream& stream, long long& offset, long long& size) override;
    /// False for an image that was never written, like its two steps.
    bool deserialization(std::fstream& stream, long long offset, long long size) override;
    bool deserializationSeg(std::fstream& stream, long long offset);
    bool deserializationRgb(std::fstream& stream, long long offset, long long size);
    /// Expands pairs of run length and grey, under the write lock. Pixels that they do not reach are 0.
    bool imageRgbDeseralization(const std::uint32_t* words, std::uint32_t count);

    static constexpr long long kNotWritten = -1;
    /// Bytes in front of the run-length words in the cache stream: none, once the image has been written.
    std::atomic<long long> rowPartSize = kNotWritten;

private:
    SingleSliceImage(const std::uint64_t& columns, const std::uint64_t& rowCount) : width(columns), height(rowCount) {}

    /// Calls `read` under the read lock, unless this thread is writing.
    template <class Read>
    auto whileReading(Read read);

    RWMutex lock;
    std::atomic<std::thread::id> writer;
    int writeDepth = 0;

    ZeroedArray<std::uint8_t> pixels;
    SlicerImageRows rows;
    const std::uint64_t& width;
    const std::uint64_t& height;
    OutSideRgb outside;
    PixelBox lit;
};
