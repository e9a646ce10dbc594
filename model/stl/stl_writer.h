#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/files/atomic_file.h"
#include "foundation/math/vectors.h"

namespace stl {

/// Fills in one facet record at `at`, attribute word included.
void putFacet(char* at, const FVector3D& normal, const FVector3D& a, const FVector3D& b, const FVector3D& c);

/// Writes one binary STL file, whole or not at all: until `commit` succeeds, what stood at the path stays.
class BinaryWriter {
public:
    explicit BinaryWriter(const std::string& path);

    /// The file is open and nothing has failed so far.
    bool good() const { return file.good(); }
    std::uint32_t facetsAdded() const { return facetCount; }
    void addFacet(const FVector3D& normal, const FVector3D& a, const FVector3D& b, const FVector3D& c);

    /// Fills the facets of items [first, last) in at `facets`, none or one each with `putFacet`, in their order, and
    /// answers how many it filled in. Called on several threads at once, for ranges that do not overlap.
    using FacetSource = std::function<std::size_t(std::size_t first, std::size_t last, char* facets)>;
    /// Adds the facets of `count` items, in the order of the items. They are filled in on the shared pool, a few
    /// megabytes at a time, and written in the order of the items.
    void addFacets(std::size_t count, const FacetSource& source);
    /// Enters the facet count and puts the file in place. False when anything failed since the construction.
    [[nodiscard]] bool commit();
    /// The system's reason for the first failure, when it gave one.
    std::string failureReason() const { return file.failureReason(); }

private:
    void flushBlock();
    void writeFacets(const char* facets, std::size_t count);

    AtomicFile file;
    std::vector<char> block;
    std::size_t blockUsed = 0;
    std::uint32_t facetCount = 0;
};

}  // namespace stl
