#pragma once

#include <iosfwd>
#include <optional>
#include <string>

/// A part of a layer that can be kept in the cache stream.
class CacheAbstract {
public:
    virtual ~CacheAbstract() = default;

    /// Appends the object's bytes to the stream, and tells where they start and how many they are.
    virtual bool serialization(std::fstream& stream, long long& offset, long long& size) = 0;
    virtual bool deserialization(std::fstream& stream, long long offset, long long size) = 0;
};

/// Appends `bytes`. When the stream fails, `offset` and `size` are -1 and the result is false.
bool appendCacheBytes(std::fstream& stream, std::string_view bytes, long long& offset, long long& size);

/// Nothing when the stream does not hold that range.
std::optional<std::string> readCacheBytes(std::fstream& stream, long long offset, long long size);
