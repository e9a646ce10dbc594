#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// The machine's memory and processes. Sizes are in whole MiB, and 0 when they cannot be read.
class SystemMemory {
public:
    /// What new work can take without swapping.
    static std::uint64_t GetSystemRemainingMemoryMB();
    static std::uint64_t GetSystemPhysicalMemoryMB();

    static std::int64_t GetCurrentProcessId();
    /// The processes whose executable has exactly this file name.
    static std::vector<std::uint64_t> GetProcessIdByName(const std::string& name);

    /// Does nothing: the allocators that we run on give memory back by themselves.
    static void MemoryReturnOS() {}
};

}  // namespace qel
