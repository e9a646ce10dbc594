#include "foundation/system/system_memory.h"

#include <unistd.h>

#ifdef __APPLE__
#include <libproc.h>
#include <mach/mach.h>
#else
#include <fcntl.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace qel {
namespace {

struct MemoryBytes {
    std::uint64_t remaining = 0;
    std::uint64_t physical = 0;
};

#ifdef __APPLE__

MemoryBytes readMemory() {
    static const mach_port_t host = mach_host_self();
    vm_size_t pageSize = 0;
    vm_statistics64_data_t pages{};
    mach_msg_type_number_t words = HOST_VM_INFO64_COUNT;
    if (host_page_size(host, &pageSize) != KERN_SUCCESS ||
        host_statistics64(host, HOST_VM_INFO64, reinterpret_cast<host_info64_t>(&pages), &words) != KERN_SUCCESS) {
        return {};
    }
    const std::uint64_t remaining = pages.free_count + pages.purgeable_count + pages.external_page_count;
    const std::uint64_t physical = pages.free_count + pages.active_count + pages.inactive_count + pages.wire_count +
                                   pages.speculative_count + pages.compressor_page_count;
    return {remaining * pageSize, physical * pageSize};
}

std::vector<std::uint64_t> processIds() {
    std::vector<pid_t> ids(2 * std::max(proc_listallpids(nullptr, 0), 0));  // with room for newcomers
    ids.resize(std::max(proc_listallpids(ids.data(), static_cast<int>(ids.size() * sizeof(pid_t))), 0));
    return {ids.begin(), ids.end()};
}

std::string executableName(std::uint64_t id) {
    char path[PROC_PIDPATHINFO_MAXSIZE] = "";
    proc_pidpath(static_cast<int>(id), path, sizeof path);
    return std::filesystem::path(path).filename();
}

#else

MemoryBytes readMemory() {
    char table[512] = "";  // both figures stand in the first three lines
    const int file = open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    const bool wasRead = read(file, table, sizeof table - 1) > 0;
    close(file);
    if (!wasRead) return {};

    const auto bytesAfter = [&](const char* label) -> std::uint64_t {
        const char* line = std::strstr(table, label);
        return line ? std::strtoull(line + std::strlen(label), nullptr, 10) * 1024 : 0;
    };
    return {bytesAfter("MemAvailable:"), bytesAfter("MemTotal:")};
}

std::vector<std::uint64_t> processIds() {
    std::vector<std::uint64_t> ids;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::uint64_t id = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), id).ec == std::errc()) ids.push_back(id);
    }
    return ids;
}

std::string executableName(std::uint64_t id) {
    const std::string folder = "/proc/" + std::to_string(id);
    std::error_code error;
    const auto executable = std::filesystem::read_symlink(folder + "/exe", error);
    if (!error) return executable.filename();

    // Other users' processes show only a name of at most 15 characters, which may have been cut.
    constexpr size_t kLongestShortName = 15;
    std::string name;
    std::getline(std::ifstream(folder + "/comm"), name);
    return name.size() < kLongestShortName ? name : std::string();
}

#endif

constexpr std::uint64_t kBytesPerMB = 1 << 20;

}  // namespace

std::uint64_t SystemMemory::GetSystemRemainingMemoryMB() { return readMemory().remaining / kBytesPerMB; }

std::uint64_t SystemMemory::GetSystemPhysicalMemoryMB() { return readMemory().physical / kBytesPerMB; }

std::int64_t SystemMemory::GetCurrentProcessId() { return getpid(); }

std::vector<std::uint64_t> SystemMemory::GetProcessIdByName(const std::string& name) {
    if (name.empty()) return {};
    auto ids = processIds();
    std::erase_if(ids, [&](std::uint64_t id) { return executableName(id) != name; });
    return ids;
}

}  // namespace qel
