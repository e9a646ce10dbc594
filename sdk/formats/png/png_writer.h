#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct png_struct_def;

namespace qel {

/// Pixels, row after row from the top.
struct PngData {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t pixelLength = 0;  ///< bytes
    std::vector<unsigned char> data;
};

/// An image that can be saved as a PNG file with 8 bits for each channel.
class PngWriter : public PngData {
public:
    /// One more than the number is the pixel length. Two-byte pixels cannot be saved.
    enum class ImageType : std::uint32_t { Grey = 0, TwoBytes = 1, Rgb = 2, Argb = 3 };

    /// All pixels are 0. Throws `std::runtime_error` for a side of 0 and for an unknown type.
    PngWriter(unsigned columns, unsigned rows, ImageType type);

    /// Throws `std::runtime_error` unless the whole file was written; what stood at the path is then kept. Without
    /// `syncFolder`, the caller syncs the folder once the file has its last name (`AtomicFile::commit`).
    void save(const std::string& path, bool syncFolder = true) const;

private:
    ImageType imageType;
};

/// libpng's output function, for an io pointer that is a `std::ostream`.
void writeCallBack(png_struct_def* png, unsigned char* data, std::size_t length);

}  // namespace qel
