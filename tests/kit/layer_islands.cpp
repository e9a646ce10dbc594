#include "tests/kit/layer_islands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace kit {
namespace {

/// Pixels of neighbouring rows touch when they share a side or a corner.
bool touchInLayer(int begin, int end, int otherBegin, int otherEnd) { return otherBegin <= end && begin <= otherEnd; }
/// Pixels of neighbouring layers touch only where they are the same pixel.
bool touchAcrossLayers(int begin, int end, int otherBegin, int otherEnd) {
    return otherBegin < end && begin < otherEnd;
}

/// Calls `touching(i, j)` for every pair of runs in [first, firstEnd) and [second, secondEnd), both in column order,
/// that `touch` joins.
template <class Runs, class Touch, class Touching>
void forTouchingRuns(const Runs& firstRuns, int first, int firstEnd, const Runs& secondRuns, int second, int secondEnd,
                     Touch touch, Touching touching) {
    while (first < firstEnd && second < secondEnd) {
        const auto &a = firstRuns[first], &b = secondRuns[second];
        if (touch(a.begin, a.end, b.begin, b.end)) touching(first, second);
        if (a.end < b.end) {
            ++first;
        } else {
            ++second;
        }
    }
}

/// The first lit column of a row at or after `column`, or `columns`. Dark pixels go by eight at a time.
int nextLit(const unsigned char* pixels, int column, int columns) {
    constexpr int kWord = sizeof(std::uint64_t);
    for (std::uint64_t word = 0; column + kWord <= columns; column += kWord) {
        std::memcpy(&word, pixels + column, kWord);
        if (word != 0) break;
    }
    while (column < columns && pixels[column] == 0) ++column;
    return column;
}

}  // namespace

std::string Island::text() const {
    char line[160];
    std::snprintf(line, sizeof line, "an island of %.3g mm³ from layer %d at pixel %d, %d%s", volume, layer, column,
                  row, joins ? "" : ", which never joins the platform");
    return line;
}

LayerIslands::LayerIslands(int columns, int rows, double voxel, double limit, int full)
    : columns_(columns), rows_(rows), full_(full), voxel_(voxel), limit_(limit) {
    if (columns <= 0 || rows <= 0 || voxel <= 0 || full <= 0) throw std::invalid_argument("LayerIslands: bad size");
    belowRowStart_.assign(std::size_t(rows) + 1, 0);
}

void LayerIslands::add(std::span<const unsigned char> greys, std::span<const unsigned char> reference) {
    if (greys.size() != std::size_t(columns_) * rows_ || (!reference.empty() && reference.size() != greys.size()))
        throw std::invalid_argument("LayerIslands: wrong layer size");
    findRuns(greys, reference);
    joinWithinLayer();
    joinWithLayerBelow();
    std::swap(runs_, below_);
    std::swap(rowStart_, belowRowStart_);
    ++layer_;
}

void LayerIslands::findRuns(std::span<const unsigned char> greys, std::span<const unsigned char> reference) {
    runs_.clear();
    material_.clear();
    rowStart_.resize(std::size_t(rows_) + 1);
    for (int row = 0; row < rows_; ++row) {
        rowStart_[row] = static_cast<int>(runs_.size());
        const unsigned char* pixels = greys.data() + std::size_t(row) * columns_;
        for (int column = 0; column < columns_;) {
            if (pixels[column] == 0) {
                column = nextLit(pixels, column + 1, columns_);
                continue;
            }
            const int begin = column;
            long sum = 0;
            for (; column < columns_ && pixels[column] != 0; ++column) sum += pixels[column];
            const bool differs =  // with no reference, nothing is the same
                reference.empty() || std::memcmp(pixels + begin, reference.data() + std::size_t(row) * columns_ + begin,
                                                 column - begin) != 0;
            runs_.push_back({row, begin, column, -1, differs});
            material_.push_back(static_cast<double>(sum) / full_);
        }
    }
    rowStart_[rows_] = static_cast<int>(runs_.size());
}

int LayerIslands::findRun(int run) {
    while (runParent_[run] != run) run = runParent_[run] = runParent_[runParent_[run]];
    return run;
}

int LayerIslands::findGroup(int group) {
    while (groups_[group].parent != group) group = groups_[group].parent = groups_[groups_[group].parent].parent;
    return group;
}

void LayerIslands::joinWithinLayer() {
    runParent_.resize(runs_.size());
    std::iota(runParent_.begin(), runParent_.end(), 0);
    for (int row = 1; row < rows_; ++row) {
        forTouchingRuns(runs_, rowStart_[row - 1], rowStart_[row], runs_, rowStart_[row], rowStart_[row + 1],
                        touchInLayer, [&](int above, int below) {
                            // The root is the first run, so that a region is named by its first pixel.
                            const int a = findRun(above), b = findRun(below);
                            runParent_[std::max(a, b)] = std::min(a, b);
                        });
    }
}

void LayerIslands::judge(int group) {
    const Group& g = groups_[group];
    if (g.volume > limit_) {
        Island island = g.start;
        island.volume = g.volume;
        island.joins = true;
        island.asInReference = !g.differs;
        found_.push_back(island);
    }
}

void LayerIslands::joinWithLayerBelow() {
    // Each region of this layer with the groups of the regions below that it overlaps, as (region, group).
    links_.clear();
    for (int row = 0; row < rows_; ++row) {
        forTouchingRuns(below_, belowRowStart_[row], belowRowStart_[row + 1], runs_, rowStart_[row], rowStart_[row + 1],
                        touchAcrossLayers, [&](int below, int here) {
                            links_.emplace_back(findRun(here), findGroup(below_[below].group));
                        });
    }
    std::ranges::sort(links_);
    links_.erase(std::unique(links_.begin(), links_.end()), links_.end());

    // Regions in mid-air that meet merge their material first; those that meet the platform's then judge each
    // group by what it has gathered alone. Both are decided on the groups as the layer below left them.
    const auto linksOf = [&](std::size_t& at) {
        const std::size_t first = at;
        while (at < links_.size() && links_[at].first == links_[first].first) ++at;
        return std::span(links_).subspan(first, at - first);
    };
    regionGroup_.assign(runs_.size(), -1);
    for (std::size_t at = 0; at < links_.size();) {
        const auto links = linksOf(at);
        const bool grounded =
            std::ranges::any_of(links, [&](const auto& link) { return groups_[link.second].grounded; });
        if (grounded) continue;
        int merged = findGroup(links[0].second);
        for (const auto& link : links.subspan(1)) merged = unite(merged, findGroup(link.second));
        regionGroup_[links[0].first] = merged;
    }
    for (std::size_t at = 0; at < links_.size();) {
        const auto links = linksOf(at);
        if (regionGroup_[links[0].first] >= 0) continue;
        int ground = -1;
        for (const auto& link : links) {
            const int group = findGroup(link.second);
            if (!groups_[group].grounded) judge(group);
            ground = ground < 0 ? group : unite(ground, group);
        }
        regionGroup_[links[0].first] = findGroup(ground);
    }

    // Regions that nothing holds start groups of their own; the first layer stands on the platform.
    for (int run = 0; run < std::ssize(runs_); ++run) {
        if (findRun(run) != run || regionGroup_[run] >= 0) continue;
        const Group group{.parent = static_cast<int>(groups_.size()),
                          .grounded = layer_ == 0,
                          .start = {.layer = layer_, .column = runs_[run].begin, .row = runs_[run].row}};
        regionGroup_[run] = group.parent;
        groups_.push_back(group);
    }
    for (int run = 0; run < std::ssize(runs_); ++run) {
        const int group = findGroup(regionGroup_[findRun(run)]);
        runs_[run].group = group;
        groups_[group].differs = groups_[group].differs || runs_[run].differs;
        if (!groups_[group].grounded) groups_[group].volume += material_[run] * voxel_;
    }
}

int LayerIslands::unite(int a, int b) {
    if (a == b) return a;
    Group &first = groups_[a], &second = groups_[b];
    const bool earlier = std::tie(second.start.layer, second.start.row, second.start.column) <
                         std::tie(first.start.layer, first.start.row, first.start.column);
    if (earlier) first.start = second.start;
    first.grounded = first.grounded || second.grounded;
    first.differs = first.differs || second.differs;
    first.volume += second.volume;
    second.parent = a;
    return a;
}

std::vector<Island> LayerIslands::islands() const {
    std::vector<Island> islands = found_;
    for (int group = 0; group < std::ssize(groups_); ++group) {
        const Group& g = groups_[group];
        if (g.parent != group || g.grounded) continue;
        Island island = g.start;
        island.volume = g.volume;
        island.asInReference = !g.differs;
        islands.push_back(island);
    }
    return islands;
}

}  // namespace kit
