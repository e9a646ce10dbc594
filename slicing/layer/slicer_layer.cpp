#include "slicing/layer/slicer_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "foundation/text/number_text.h"
#include "foundation/text/split_join.h"
#include "slicing/layer/cache_abstract.h"

namespace {

constexpr SlicerPaths SlicerLayer::*kPathLists[] = {&SlicerLayer::modelPaths, &SlicerLayer::supportPaths,
                                                    &SlicerLayer::raftPaths, &SlicerLayer::extraPaths};
constexpr char kEntryEnd = '@';

float parseCoordinate(const std::string& text) {
    const std::optional<float> value = parseNumber<float>(text);
    if (!value) throw std::invalid_argument("not a coordinate: " + text);
    if (!std::isfinite(*value)) throw std::out_of_range("coordinate out of range: " + text);
    return *value;
}

/// Removes the first line from `text`.
std::string takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return std::string(line);
}

bool parsePaths(const std::string& line, SlicerPaths& paths) {
    for (const std::string& entry : qel::splitByString(line, kEntryEnd)) {
        auto path = std::make_unique<SlicerPath>();
        if (!path->deserialization(entry)) return false;
        paths.push_back(std::move(path));
    }
    return true;
}

/// The raw bytes of a value may look like separators, so entries are taken by their length.
bool parseValues(std::string_view text, std::vector<double>& values) {
    while (text.size() > sizeof(double) && text[sizeof(double)] == kEntryEnd) {
        std::memcpy(&values.emplace_back(), text.data(), sizeof(double));
        text.remove_prefix(sizeof(double) + 1);
    }
    return text.empty() || text.front() == '\n';
}

}  // namespace

std::string SlicerPath::serialization() const {
    std::string text =
        std::to_string(outer ? 1 : 0) + ';' + std::to_string(elementIndex) + ';' + std::to_string(tag) + ';';
    for (const FVector2D& point : points) text += significantText(point.x) + '_' + significantText(point.y) + ',';
    return text + ';';
}

bool SlicerPath::deserialization(const std::string& text) {
    const std::vector<std::string> fields = qel::splitByString(text, ';');
    if (fields.size() < 4) return false;
    outer = std::stoi(fields[0]) != 0;
    elementIndex = std::stoi(fields[1]);
    tag = std::stoi(fields[2]);
    points.clear();
    for (const std::string& point : qel::splitByString(fields[3], ',')) {
        const std::vector<std::string> coordinates = qel::splitByString(point, '_');
        if (coordinates.size() != 2) return false;
        points.emplace_back(parseCoordinate(coordinates[0]), parseCoordinate(coordinates[1]));
    }
    return true;
}

bool SlicerLayer::serialization(std::fstream& stream, long long& offset, long long& size) const {
    std::string text;
    for (const auto list : kPathLists) {
        for (const auto& path : this->*list) {
            if (path) text += path->serialization() + kEntryEnd;
        }
        text += '\n';
    }
    for (const double& value : values) {
        text.append(reinterpret_cast<const char*>(&value), sizeof value);
        text += kEntryEnd;
    }
    text += '\n';
    return appendCacheBytes(stream, text, offset, size);
}

bool SlicerLayer::deserialization(std::fstream& stream, long long offset, long long size) {
    const std::optional<std::string> bytes = readCacheBytes(stream, offset, size);
    if (!bytes) return false;

    std::string_view rest = *bytes;
    std::string pathLines[std::size(kPathLists)];
    for (std::string& line : pathLines) line = takeLine(rest);
    if (rest.empty()) return false;

    clear();
    for (std::size_t i = 0; i < std::size(kPathLists); ++i) {
        if (!parsePaths(pathLines[i], this->*kPathLists[i])) return false;
    }
    return parseValues(rest, values);
}
