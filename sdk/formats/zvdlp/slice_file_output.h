#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/files/atomic_file.h"
#include "sdk/formats/zvdlp/codes.h"
#include "sdk/formats/zvdlp/items.h"

namespace zvdlp {

/// A failure with a result code of its own.
struct WriteFailure : std::runtime_error {
    WriteFailure(int resultCode, const std::string& message) : std::runtime_error(message), code(resultCode) {}

    int code;
};

/// A slice file being written; for one thread at a time. What fails throws `std::runtime_error`.
class SliceFileOutput {
public:
    /// Lets `writeContent` fill a file, appends the CRC and puts it at `path`. Answers 0, or a negative code with the
    /// reason in `failure` and on standard output, and the folder as it was. No exception leaves it.
    static int writeFile(const std::string& path, const std::function<void(SliceFileOutput&)>& writeContent,
                         std::string& failure);

    void write(std::string_view bytes);
    template <class Element>
    void writeArray(std::span<const Element> elements) {
        write({reinterpret_cast<const char*>(elements.data()), elements.size_bytes()});
    }
    /// As it lies in memory.
    template <class Value>
    void writeValue(const Value& value) {
        writeArray(std::span(&value, 1));
    }
    /// The big-endian length, which counts the NUL; the text; the NUL.
    void writeText(std::string_view text);

    std::uint64_t position() const { return offset; }
    void seek(std::uint64_t newPosition);

private:
    explicit SliceFileOutput(const std::string& path);
    void finish();

    AtomicFile file;
    std::uint64_t offset = 0;
};

/// The pixels of a pulled preview, which come after its width and height. Throws `std::runtime_error` with `message`
/// when their number is not the product of the two.
std::span<const std::uint32_t> previewPixels(const Item<std::uint32_t>& preview, const std::string& message);

/// Throws `std::runtime_error` when `value` is more than the `most` that its field can hold.
void requireAtMost(std::uint64_t value, std::uint64_t most, std::string_view what);

}  // namespace zvdlp
