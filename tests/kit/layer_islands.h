#pragma once

// Islands in a stack of layer images, independent of the product's slicing and support code.

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kit {

constexpr double kIslandVolume = 0.1;  // mm³; a loose speck of no more than this does not spoil a print

/// A lit region that starts in mid-air: where it appears, and the material it gathers before it joins anything that
/// stands on the platform, or in all when it never does.
struct Island {
    int layer = 0, column = 0, row = 0;  ///< its first pixel, in the first layer in which it is lit
    double volume = 0;                   ///< mm³
    bool joins = false;                  ///< whether it reaches a region that stands on the platform at last
    bool asInReference = false;          ///< whether the reference layers have its grey at every one of its pixels

    std::string text() const;
};

/// Takes layer images from the platform up and follows each region that no lit pixel of the layer below holds:
/// upward, through the regions it overlaps, until it merges with one that is joined to the first layer. Pixels of a
/// layer are joined through their eight neighbours, and a pixel holds the same one of the layer above. A region is an
/// island when it gathers more than `limit` of material before that merge, or never merges.
/// Work is linear in the pixels and flat: runs of lit pixels, merged by union-find, in buffers kept between layers.
class LayerIslands {
public:
    /// `voxel`: the volume of a fully lit pixel (pixel area × layer height, mm³). `full`: the grey of a fully lit
    /// pixel; lesser greys count as fractions of it.
    LayerIslands(int columns, int rows, double voxel, double limit = kIslandVolume, int full = 255);

    /// The next layer up: `columns` × `rows` greys, row by row; 0 is dark. `reference`, when given, is the same
    /// layer of another print of that size (the model alone, say), to which each island is compared pixel by pixel.
    void add(std::span<const unsigned char> greys, std::span<const unsigned char> reference = {});

    /// The islands found so far; regions still in mid-air count as ones that never join.
    std::vector<Island> islands() const;

private:
    struct Run {
        int row = 0, begin = 0, end = 0;  ///< lit columns [begin, end) of a row
        int group = -1;                   ///< the group of its region, once its layer is done
        bool differs = false;             ///< from the reference layer, at one of its pixels at least
    };
    struct Group {
        int parent = 0;
        bool grounded = false;
        bool differs = false;  ///< from the reference layers, at one of its pixels at least
        double volume = 0;     ///< mm³ gathered while in mid-air
        Island start;
    };

    void findRuns(std::span<const unsigned char> greys, std::span<const unsigned char> reference);
    void joinWithinLayer();
    void joinWithLayerBelow();
    int findGroup(int group);
    int findRun(int run);
    /// Merges two root groups; returns the root.
    int unite(int a, int b);
    /// Records a group in mid-air that is about to join the platform's, when it has gathered too much.
    void judge(int group);

    int columns_ = 0, rows_ = 0, full_ = 255;
    double voxel_ = 0, limit_ = 0;
    int layer_ = 0;

    std::vector<Run> runs_, below_;  // this layer's runs and the last one's, row by row
    std::vector<int> rowStart_, belowRowStart_;
    std::vector<double> material_;            // per run, in full pixels
    std::vector<int> runParent_;              // union-find over this layer's runs
    std::vector<std::pair<int, int>> links_;  // (region of this layer, group below) that overlap
    std::vector<int> regionGroup_;            // per root run: its group
    std::vector<Group> groups_;               // regions across layers, merged by union-find
    std::vector<Island> found_;
};

}  // namespace kit
