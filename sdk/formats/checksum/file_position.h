#pragma once

#include <cstdint>
#include <cstdio>

namespace zvdlp {

/// `ftell` for files beyond 2 GiB; -1 on failure.
inline std::int64_t ftellex(std::FILE* file) { return ftello(file); }

/// `fseek` for files beyond 2 GiB; 0 on success.
inline int fseekex(std::FILE* file, std::int64_t offset, int whence) { return fseeko(file, offset, whence); }

}  // namespace zvdlp
