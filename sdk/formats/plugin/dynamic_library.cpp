#include "sdk/formats/plugin/dynamic_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace qel {

DynamicLibrary::DynamicLibrary(const std::string& path) : handle(dlopen(path.c_str(), RTLD_LAZY)) {
    if (handle) return;
    const char* cause = dlerror();
    throw std::runtime_error(cause ? cause : path);
}

DynamicLibrary::~DynamicLibrary() { dlclose(handle); }

void* DynamicLibrary::symbol(const std::string& name) const { return dlsym(handle, name.c_str()); }

}  // namespace qel
