#include "model/stl/stl_writer.h"

#include <cstring>

#include "model/stl/stl_parser.h"

namespace stl {

constexpr std::size_t kFacetsPerWrite = 8192;

BinaryWriter::BinaryWriter(const std::string& path) : file(path), block(kFacetsPerWrite * kFacetBytes) {
    constexpr char kHeaderAndCount[kFirstFacetByte] = "LUMORA_Engine_export";
    file.write(kHeaderAndCount, sizeof kHeaderAndCount);
}

void BinaryWriter::addFacet(const FVector3D& normal, const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    // The attribute word after the vectors is never written to, so it stays zero.
    const FVector3D vectors[] = {normal, a, b, c};
    std::memcpy(&block[blockUsed], vectors, sizeof vectors);
    blockUsed += kFacetBytes;
    ++facetCount;
    if (blockUsed == block.size()) flushBlock();
}

void BinaryWriter::flushBlock() {
    file.write(block.data(), blockUsed);
    blockUsed = 0;
}

bool BinaryWriter::commit() {
    flushBlock();
    return file.seek(kHeaderBytes) && file.write(&facetCount, sizeof facetCount) && file.commit();
}

}  // namespace stl
