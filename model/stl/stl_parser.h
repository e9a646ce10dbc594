#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <span>

#include "foundation/math/vectors.h"

/// The byte-level side of STL, shared by every reader. The functions position the stream themselves, read it in
/// large blocks and pass on whatever coordinates they find, NaN and infinity included.
namespace stl {

inline constexpr std::size_t kHeaderBytes = 80;
inline constexpr std::size_t kFirstFacetByte = 84;
inline constexpr std::size_t kFacetBytes = 50;

/// Receives whole triangles, three corners each, and the share of the input read so far (0 to 1).
/// Answers false to stop the reading.
using TriangleSink = std::function<bool(std::span<const FVector3D> corners, double fractionRead)>;

enum class ParseResult {
    Complete,
    Stopped,     ///< by the sink
    Malformed,   ///< a corner is not three numbers, a facet does not hold three corners, or the file is cut short
    ReadFailed,  ///< the stream went bad
};

/// The length of the stream in bytes; 0 when it cannot be told.
std::uint64_t byteSize(std::istream& file);

/// Whether "solid" stands in the first eight bytes, before any zero byte. Binary files may begin like that too.
bool startsWithSolid(std::istream& file);

/// Reads a text or a binary file whole, as every reader of the system does, so that one file gets one verdict. A file
/// that begins with "solid" is read as text, and as binary after all when its text yields no triangle, or breaks the
/// text form while the file is just as long as the binary file that its facet count declares. The triangles of a text
/// that may so turn out binary reach the sink only once all of it has been read; until then the sink hears of empty
/// blocks. A binary file must hold all the facets that it declares. `binaryCount` hears that count before they come.
ParseResult parseFile(std::istream& file, const TriangleSink& sink,
                      const std::function<void(std::uint32_t)>& binaryCount = {});

/// Every line whose first word is "vertex" is a corner: three numbers with blanks between them, and nothing more. The
/// corners between a "facet" line and its "endfacet" line, the next "facet" line or an "endsolid" line make one
/// triangle, and there must be three of them; a text that ends inside a facet is cut short. Corners outside facets, as
/// files without facet lines have them, are taken three by three, never across a facet line; an unfinished triangle
/// of them is dropped. Other lines are ignored. Lines may have any length, and numbers always use the decimal point.
/// The sink hears of every block, even an empty one.
ParseResult parseText(std::istream& file, const TriangleSink& sink);

/// Whether the file is exactly as long as the binary file that its facet count declares. A text file that passed this
/// test would be thousands of megabytes long, since its count is made of letters and blanks.
bool fitsBinaryForm(std::istream& file);

/// The facet count that a binary file declares; none when the file ends before it.
std::optional<std::uint32_t> declaredFacetCount(std::istream& file);

/// How many whole facets fit into a binary file of that length.
constexpr std::uint64_t facetsThatFit(std::uint64_t fileBytes) {
    return fileBytes < kFirstFacetByte ? 0 : (fileBytes - kFirstFacetByte) / kFacetBytes;
}

/// Passes on the first `count` facets of a binary file, or as many as are whole.
ParseResult parseBinary(std::istream& file, std::uint32_t count, const TriangleSink& sink);

}  // namespace stl
