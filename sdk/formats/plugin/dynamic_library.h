#pragma once

#include <string>

namespace qel {

/// A shared library, loaded for as long as this object lives.
class DynamicLibrary {
public:
    /// Throws `std::runtime_error` with the system's text when it cannot be loaded.
    explicit DynamicLibrary(const std::string& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    /// Null for a name that it does not export.
    void* symbol(const std::string& name) const;

private:
    void* handle;
};

}  // namespace qel
