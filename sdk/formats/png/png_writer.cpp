#include "sdk/formats/png/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

#include "foundation/files/atomic_file.h"
#include "foundation/huge_pages.h"
#include "sdk/request/sdk_error.h"

namespace qel {
namespace {

/// libpng's two structures for writing one file.
struct Encoder {
    Encoder() = default;
    ~Encoder() { png_destroy_write_struct(&png, &info); }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
};

int colourTypeOf(std::uint8_t pixelLength) {
    switch (pixelLength) {
        case 1:
            return PNG_COLOR_TYPE_GRAY;
        case 3:
            return PNG_COLOR_TYPE_RGB;
        case 4:
            return PNG_COLOR_TYPE_RGB_ALPHA;
        default:
            throw sdkError("error pixel length", "operator()");
    }
}

/// False when libpng gives up. It does that by a long jump, so nothing in here may need a destructor.
bool encode(const Encoder& encoder, const PngData& image, bool alphaFirst, AtomicFile& out) {
    if (setjmp(png_jmpbuf(encoder.png))) return false;

    png_set_write_fn(encoder.png, &out, writeCallBack, [](png_structp) {});
    png_set_IHDR(encoder.png, encoder.info, image.width, image.height, /*bit_depth=*/8, colourTypeOf(image.pixelLength),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A layer is long runs of one grey. Trying every row filter and searching for matches would only cost time.
    png_set_filter(encoder.png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_NONE);
    png_set_compression_strategy(encoder.png, Z_RLE);
    png_write_info(encoder.png, encoder.info);
    if (alphaFirst) png_set_swap_alpha(encoder.png);

    const std::size_t rowBytes = std::size_t{image.width} * image.pixelLength;
    for (std::size_t row = 0; row < image.height; ++row) png_write_row(encoder.png, &image.data[row * rowBytes]);
    png_write_end(encoder.png, encoder.info);
    return true;
}

}  // namespace

void writeCallBack(png_struct_def* png, unsigned char* data, std::size_t length) {
    static_cast<AtomicFile*>(png_get_io_ptr(png))->write(data, length);
}

PngWriter::PngWriter(unsigned columns, unsigned rows, ImageType type) : imageType(type) {
    if (columns == 0 || rows == 0) throw sdkError("width or height illegal");
    if (type > ImageType::Argb) throw sdkError("unknown type");
    width = columns;
    height = rows;
    pixelLength = static_cast<std::uint8_t>(static_cast<std::uint32_t>(type) + 1);
    data = largeVector<unsigned char>(std::size_t{width} * height * pixelLength);
}

void PngWriter::save(const std::string& path, bool syncFolder) const {
    AtomicFile file(path);
    if (!file.good()) throw sdkError("file open error : " + path);

    const Encoder encoder;
    if (!encoder.png) throw sdkError("png_create_write_struct error");
    if (!encoder.info) throw sdkError("png_create_info_struct error");
    if (!encode(encoder, *this, imageType == ImageType::Argb, file)) throw sdkError("setjmp(png_jmpbuf()) error");

    if (!file.commit(syncFolder)) {
        const std::string reason = file.failureReason();
        throw sdkError("file write error : " + path + (reason.empty() ? "" : ": " + reason));
    }
}

}  // namespace qel
