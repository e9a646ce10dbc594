#include "sdk/formats/zvdlp/slice_file_output.h"

#include <cerrno>
#include <system_error>

#include "driver/exception_base.h"
#include "foundation/diagnostics.h"
#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/checksum/check_sum.h"

namespace zvdlp {
namespace {

void requireWritten(bool written) {
    if (!written) throw std::system_error(errno, std::generic_category(), "file not written");
}

}  // namespace

int SliceFileOutput::writeFile(const std::string& path, const std::function<void(SliceFileOutput&)>& writeContent,
                               std::string& failure) {
    const auto failWith = [&](int code, const std::string& reason) {
        failure = reason;
        printLine(path + " : " + reason);
        return code;
    };
    try {
        SliceFileOutput output(path);
        writeContent(output);
        output.finish();
        failure.clear();
        return 0;
    } catch (const WriteFailure& error) {
        return failWith(error.code, error.what());
    } catch (const std::exception& error) {
        return failWith(kOtherFailure, error.what());
    } catch (const qel::ExceptionBase& stop) {
        return failWith(kOtherFailure, stop.message());
    } catch (...) {
        failure.clear();
        return kOtherFailure;
    }
}

SliceFileOutput::SliceFileOutput(const std::string& path) : file(path) {
    if (!file.good()) throw WriteFailure(kFileNotOpen, "file not open: " + file.failureReason());
}

void SliceFileOutput::write(std::string_view bytes) {
    requireWritten(file.write(bytes));
    offset += bytes.size();
}

void SliceFileOutput::writeText(std::string_view text) {
    requireAtMost(text.size(), UINT32_MAX - 1, "bytes of text");
    writeValue(bigEndian(static_cast<std::uint32_t>(text.size() + 1)));
    write(text);
    writeValue('\0');
}

void SliceFileOutput::seek(std::uint64_t newPosition) {
    requireWritten(file.seek(newPosition));
    offset = newPosition;
}

void SliceFileOutput::finish() {
    requireWritten(file.flush());
    const int appended = CheckSum::instance().appendFileSumCrc32(file.tempPath());
    if (appended < 0) throw WriteFailure(appended, "checksum not written");
    requireWritten(file.commit());
}

std::span<const std::uint32_t> previewPixels(const Item<std::uint32_t>& preview, const std::string& message) {
    const std::uint64_t size = preview.info.size;
    if (size < 2 || size - 2 != std::uint64_t{preview.data[0]} * preview.data[1]) throw std::runtime_error(message);
    return {preview.data.get() + 2, size - 2};
}

void requireAtMost(std::uint64_t value, std::uint64_t most, std::string_view what) {
    if (value <= most) return;
    throw std::runtime_error("the format holds at most " + std::to_string(most) + ' ' + std::string(what) + ", not " +
                             std::to_string(value));
}

}  // namespace zvdlp
