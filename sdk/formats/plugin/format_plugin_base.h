#pragma once

// All that a format plug-in needs. It is a shared library that exports
//
//     extern "C" qel::FormatPluginBase* getObject();
//
// which answers a new object each time. The SDK deletes them, and uses different ones on different threads at once.

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// Reads one model file. One that cannot be read gives no models, or an exception.
class FormatPluginBase {
public:
    /// In mm; counter-clockwise seen from outside.
    struct Triangle {
        float corners[3][3];
    };

    virtual ~FormatPluginBase() = default;

    /// Without the dot, in any letter case.
    virtual std::vector<std::string> suffixs() = 0;
    virtual void open(const std::string& path) = 0;
    virtual int modelCount() = 0;
    virtual std::int64_t triangleCount(int model) = 0;
    virtual Triangle triangle(int model, std::int64_t index) = 0;
};

}  // namespace qel
