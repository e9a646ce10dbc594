#include "model/stl/stl_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <future>

#include "driver/parallel_for.h"
#include "driver/run_alongside.h"
#include "model/stl/stl_parser.h"

namespace stl {

constexpr std::size_t kFacetsPerWrite = 8192;
// Items that one thread fills in at a time, and how many such runs are filled in before they are written.
constexpr std::size_t kItemsPerRun = 4096;
constexpr std::size_t kRunsAtOnce = 32;

void putFacet(char* at, const FVector3D& normal, const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    const FVector3D vectors[] = {normal, a, b, c};
    std::memcpy(at, vectors, sizeof vectors);
    constexpr std::uint16_t kAttribute = 0;
    std::memcpy(at + sizeof vectors, &kAttribute, sizeof kAttribute);
}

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

void BinaryWriter::addFacets(std::size_t count, const FacetSource& source) {
    flushBlock();
    constexpr std::size_t kItemsAtOnce = kItemsPerRun * kRunsAtOnce;
    struct Round {
        std::vector<char> facets;
        std::array<std::size_t, kRunsAtOnce> filled{};
        std::size_t runs = 0;
    };
    // One round is written while the pool fills in the next.
    std::array<Round, 2> rounds;
    std::future<void> writing;
    const auto write = [this](const Round& round) {
        for (std::size_t run = 0; run < round.runs; ++run) {
            writeFacets(&round.facets[run * kItemsPerRun * kFacetBytes], round.filled[run]);
        }
        file.startSync();
    };
    for (std::size_t first = 0, next = 0; first < count; first += kItemsAtOnce, next ^= 1) {
        Round& round = rounds[next];
        const std::size_t items = std::min(count - first, kItemsAtOnce);
        round.facets.resize(items * kFacetBytes);
        round.runs = (items - 1) / kItemsPerRun + 1;
        qel::parallelFor(round.runs, [&](std::size_t run) {
            const std::size_t from = first + run * kItemsPerRun;
            const std::size_t to = std::min(from + kItemsPerRun, first + items);
            round.filled[run] = source(from, to, &round.facets[run * kItemsPerRun * kFacetBytes]);
        });
        if (writing.valid()) writing.get();
        writing = qel::runAlongside([write, &round] { write(round); });
    }
    if (writing.valid()) writing.get();
}

void BinaryWriter::writeFacets(const char* facets, std::size_t count) {
    file.write(facets, count * kFacetBytes);
    facetCount += static_cast<std::uint32_t>(count);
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
