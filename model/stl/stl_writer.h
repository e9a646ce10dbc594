#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/files/atomic_file.h"
#include "foundation/math/vectors.h"

namespace stl {

/// Writes one binary STL file, whole or not at all: until `commit` succeeds, what stood at the path stays.
class BinaryWriter {
public:
    explicit BinaryWriter(const std::string& path);

    /// The file is open and nothing has failed so far.
    bool good() const { return file.good(); }
    void addFacet(const FVector3D& normal, const FVector3D& a, const FVector3D& b, const FVector3D& c);
    /// Enters the facet count and puts the file in place. False when anything failed since the construction.
    [[nodiscard]] bool commit();

private:
    void flushBlock();

    AtomicFile file;
    std::vector<char> block;
    std::size_t blockUsed = 0;
    std::uint32_t facetCount = 0;
};

}  // namespace stl
