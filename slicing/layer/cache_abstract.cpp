#include "slicing/layer/cache_abstract.h"

#include <fstream>

bool appendCacheBytes(std::fstream& stream, std::string_view bytes, long long& offset, long long& size) {
    offset = stream.seekp(0, std::ios::end).tellp();
    size = std::ssize(bytes);
    if (stream.write(bytes.data(), size).flush()) return true;
    offset = size = -1;
    return false;
}

std::optional<std::string> readCacheBytes(std::fstream& stream, long long offset, long long size) {
    const long long length = stream.seekg(0, std::ios::end).tellg();
    if (offset < 0 || size < 0 || offset > length || size > length - offset) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.seekg(offset).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}
