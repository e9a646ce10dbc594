#include "slicing/layer/single_slice_image.h"

#include <bit>
#include <cstring>
#include <utility>

#include "slicing/layer/cache_image_codec.h"

static_assert(std::endian::native == std::endian::little, "run-length words are stored as they lie in memory");

std::shared_ptr<SingleSliceImage> SingleSliceImage::Create(const std::uint64_t& width, const std::uint64_t& height) {
    return std::shared_ptr<SingleSliceImage>(new SingleSliceImage(width, height));
}

void SingleSliceImage::begin() {
    if (writer != std::this_thread::get_id()) {
        lock.writeLock();
        writer = std::this_thread::get_id();
    }
    ++writeDepth;
}

void SingleSliceImage::end() {
    if (writer != std::this_thread::get_id() || --writeDepth > 0) return;
    writer = std::thread::id();
    lock.writeUnLock();
}

template <class Read>
auto SingleSliceImage::whileReading(Read read) {
    if (writer == std::this_thread::get_id()) return read();
    const RWMutex::ReadMutex guard(lock);
    return read();
}

void SingleSliceImage::setOutSide(const std::function<long long()>& size, const std::function<void(int, int)>& resize,
                                  const std::function<unsigned char*()>& data, const PixelBox& stale) {
    outside = {size, resize, data, stale};
    lit = outside.inUse() ? stale : PixelBox::everything();
}

bool SingleSliceImage::resizeRgb() {
    const std::uint64_t pixelCount = width * height;
    if (outside.inUse()) {
        outside.resize(static_cast<int>(width), static_cast<int>(height));
        return std::cmp_greater_equal(outside.size(), pixelCount) && outside.data() != nullptr;
    }
    if (pixels.size() != pixelCount) lit = pixels.empty() ? PixelBox() : PixelBox::everything();
    pixels.resize(pixelCount);
    return true;
}

void SingleSliceImage::freeMemeory(bool resetOutside) {
    const WriteScope scope(*this);
    pixels = {};
    rows = SlicerImageRows();
    if (resetOutside) outside = {};
    // The caller may use its buffer for something else before this layer is drawn into it again.
    lit.combine(outside.stale);
    if (!outside.inUse()) lit = {};
}

void SingleSliceImage::destroyData(bool resetOutside) {
    resetState();
    freeMemeory(resetOutside);
}

bool SingleSliceImage::pixelsMissing() {
    return whileReading([this] { return outside.inUse() ? outside.size() > 0 : pixels.empty(); });
}

bool SingleSliceImage::rowsMissing() {
    return whileReading([this] { return rows.empty(); });
}

void SingleSliceImage::getSlicePreviewTris(double x0, double x1, double y0, double y1, int w, int h,
                                           std::vector<SlicePreviewTri>& out) {
    out.clear();
    if (w < 1 || h < 1 || static_cast<long long>(w) * h > rgbDataSize()) return;
    const unsigned char* greys = rgbImageData();
    if (!greys) return;

    const double dx = (x1 - x0) / w;
    const double dy = (y1 - y0) / h;
    const auto xOf = [&](int column) { return static_cast<float>(x0 + dx * column); };
    const auto yOf = [&](int row) { return static_cast<float>(y1 - dy * row); };
    for (int row = 0; row < h; ++row, greys += w) {
        for (int first = 0, next = 1; first < w; first = next++) {
            while (next < w && greys[next] == greys[first]) ++next;
            out.push_back({xOf(first), xOf(next), yOf(row + 1), yOf(row), greys[first]});
        }
    }
}

bool SingleSliceImage::serialization(std::fstream& stream, long long& offset, long long& size) {
    const bool written = whileReading([&] {
        if (outside.inUse() || pixels.empty()) return appendCacheBytes(stream, {}, offset, size);
        std::uint32_t count = 0;
        const std::unique_ptr<std::uint32_t[]> words(
            CacheImageCodec::ImageCompression(pixels.data(), static_cast<std::uint32_t>(pixels.size()), count));
        return words &&
               appendCacheBytes(stream, {reinterpret_cast<const char*>(words.get()), count * sizeof(std::uint32_t)},
                                offset, size);
    });
    rowPartSize = written ? 0 : kNotWritten;
    return written;
}

bool SingleSliceImage::deserialization(std::fstream& stream, long long offset, long long size) {
    if (rowPartSize < 0) return false;
    return size == 0 || (deserializationSeg(stream, offset) && deserializationRgb(stream, offset, size));
}

bool SingleSliceImage::deserializationSeg(std::fstream& stream, long long offset) {
    return readCacheBytes(stream, offset, rowPartSize).has_value();
}

bool SingleSliceImage::deserializationRgb(std::fstream& stream, long long offset, long long size) {
    const long long rowBytes = rowPartSize;
    if (rowBytes < 0) return false;
    if (size <= rowBytes) return true;
    const std::optional<std::string> bytes = readCacheBytes(stream, offset + rowBytes, size - rowBytes);
    if (!bytes || bytes->size() < sizeof(std::uint32_t)) return false;

    std::vector<std::uint32_t> words(bytes->size() / sizeof(std::uint32_t));
    std::memcpy(words.data(), bytes->data(), words.size() * sizeof(std::uint32_t));
    return imageRgbDeseralization(words.data(), static_cast<std::uint32_t>(words.size()));
}

bool SingleSliceImage::imageRgbDeseralization(const std::uint32_t* words, std::uint32_t count) {
    if (count == 0) return false;
    const WriteScope scope(*this);
    try {
        resizeRgb();
    } catch (const std::bad_alloc&) {
        return false;
    }

    // A caller's buffer that is too small gets the pixels that fit.
    unsigned char* next = rgbImageData();
    std::uint64_t left = next ? std::min<std::uint64_t>(std::max(rgbDataSize(), 0LL), width * height) : 0;
    for (std::uint32_t i = 0; i + 1 < count; i += 2) {
        const std::uint64_t run = std::min<std::uint64_t>(words[i], left);
        next = std::fill_n(next, run, static_cast<unsigned char>(words[i + 1]));
        left -= run;
    }
    std::fill_n(next, left, 0);
    lit = PixelBox::everything();
    return true;
}
