#include "fuzz/kit/input_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

class ScratchFolder {
public:
    ScratchFolder() : root(std::filesystem::temp_directory_path() / ("vesta-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return root / name; }

private:
    std::filesystem::path root;
};

const ScratchFolder& folder() {
    static const ScratchFolder scratch;
    return scratch;
}

}  // namespace

std::string inputFile(std::span<const std::uint8_t> bytes, std::string_view name) {
    const std::filesystem::path path = folder() / name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
    return path.string();
}

std::string scratchPath(std::string_view name) {
    const std::filesystem::path path = folder() / name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    return path.string();
}

}  // namespace fuzz
