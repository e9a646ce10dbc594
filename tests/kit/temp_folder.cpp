#include "tests/kit/temp_folder.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kit {
namespace {

namespace fs = std::filesystem;

rlim_t exchangeFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    std::swap(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vesta-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    root = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.push_back(entry.path().lexically_relative(root).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

SmallDisk::SmallDisk(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    isMounted = mount("tmpfs", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (isMounted) umount2(folder.path().c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::size_t room) const {
    struct statvfs disk {};
    if (statvfs(folder.path().c_str(), &disk) != 0) throw std::runtime_error("cannot tell the room on the disk");
    const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    if (free <= room) return;
    std::ofstream(folder / "filler", std::ios::binary | std::ios::app) << std::string(free - room, '\0');
}

FullDisk::FullDisk(std::size_t bytes) : earlierLimit(exchangeFileSizeLimit(bytes)) { std::signal(SIGXFSZ, SIG_IGN); }

FullDisk::~FullDisk() { exchangeFileSizeLimit(earlierLimit); }

}  // namespace kit
