#pragma once

#include <array>
#include <unordered_map>

#include "hollow/columns/column_grid.h"
#include "hollow/columns/column_records.h"
#include "hollow/lattice/hex_col_info.h"

class DigEmptyBase;

/// The cavity at one height, on the column grid.
struct CavityLayer {
    float z = 0;
    ClipperLib::Paths paths = {};
};

/// Empties the records of the two wall workers into one ascending list; their last records are the same layer.
/// `pathsOf` takes the paths out of a record.
template <class Record, class PathsOf>
std::vector<CavityLayer> takeCavityLayers(std::array<std::vector<Record>, 2>& records, PathsOf pathsOf) {
    auto& [upward, downward] = records;
    if (downward.empty()) return {};
    downward.pop_back();

    std::vector<CavityLayer> layers;
    const auto take = [&](Record& record) {
        CavityLayer& layer = layers.emplace_back(CavityLayer{record.z});
        for (const std::vector<FVector2D>& path : pathsOf(record)) layer.paths.push_back(toColumnGrid(path));
    };
    std::for_each(upward.begin(), upward.end(), take);
    std::for_each(downward.rbegin(), downward.rend(), take);
    return layers;
}

/// Lowers the first layer above `capZ` to it and drops the rest. False when the cap leaves no band between layers.
bool capLayers(std::vector<CavityLayer>& layers, float capZ);

/// A column while its tubes grow.
struct GenHexTrisInnerHex {
    static constexpr std::int32_t kNoTube = -1;

    FVector2D center;
    std::array<PairInt, kHexagonCorners> intPnts{};
    std::int32_t colIdx = 0;
    std::int32_t hexPathIdx = kNoTube;  ///< the tube that is still growing
    float lastZ = 0;
};

/// Follows columns up through the layers of a cavity. A tube ends where its column leaves the cavity, splits, folds
/// or gets a hole.
class ColumnTubes {
public:
    /// A simple counter-clockwise outline with at least one corner of its column.
    struct Piece {
        std::vector<PairInt> outline;
        std::vector<std::int32_t> marks = {};
        std::int32_t column = 0;
        bool whole = false;
    };
    enum class Start { Anywhere, OnlyAtFeet };

    ColumnTubes(DigEmptyBase& task, const std::vector<HexColInfo>& columns);

    ClipperLib::Paths columnOutlines() const;
    /// The pieces among `outlines` that hold no other and, unless `evenNested`, lie in none. `roundHoles`, if given,
    /// gets the column of each outline left out since it holds another, as a foot round a hole of the base does.
    std::vector<Piece> piecesOf(const ClipperLib::Paths& outlines, bool evenNested,
                                std::vector<std::int32_t>* roundHoles = nullptr) const;

    /// Whether a vertex of `outlines` is a corner of a column.
    bool holdsCorner(const ClipperLib::Paths& outlines) const;

    /// False when the column has a tube already.
    bool startTube(const Piece& foot, float z);
    bool hasTube(std::int32_t column) const { return columns_[column].hexPathIdx != GenHexTrisInnerHex::kNoTube; }
    /// Cuts `subject` with every layer, and ends all tubes. Reports progress, and throws when the task is stopped.
    void grow(const ClipperLib::Paths& subject, std::vector<CavityLayer> layers, Start start);

    /// In order of their start. One that split at the layer where it started has no layer left.
    std::vector<HollowHexPaths> tubes;
    /// Whether `grow` met a corner of a column in any layer, in a piece or not.
    bool metCorner = false;

private:
    void addPiece(const Piece& piece, float z, Start start);
    void extendTube(const Piece& piece, float z);

    DigEmptyBase& task_;
    const int cornerCount_;
    std::vector<GenHexTrisInnerHex> columns_;
    std::unordered_map<std::uint64_t, std::int32_t> cornerAt_;  // by point key: 8 * column + corner
};
