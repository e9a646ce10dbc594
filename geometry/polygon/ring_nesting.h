#pragma once

#include <algorithm>
#include <vector>

/// The forest of rings that do not cross, as the integer and the float analyser both leave it. Entries are indexed like
/// the rings last analysed; callers may take the lists away.
class RingNesting {
public:
    /// Sets the orientation flags below `ring` so that they alternate with depth.
    void determinePathsCCW(int ring, bool ccw);

    /// True when the rings were left as given.
    bool keepOrientation = true;
    /// The rings directly inside each ring.
    std::vector<std::vector<int>> children;
    /// The ring directly around each ring; a root holds its own index.
    std::vector<int> parent;
    /// True for counter-clockwise, which includes zero area.
    std::vector<bool> orientation;
    /// 0 for a root.
    std::vector<int> depth;

protected:
    void clearForest();
    /// Makes each of `count` rings a root without children.
    void startForest(size_t count);
    void adopt(int outer, int inner);

    /// Settles the orientation flags before the nesting; without `keep`, turns every ring counter-clockwise.
    template <class Ring, class IsClockwise>
    void takeOrientation(std::vector<Ring>& rings, bool keep, bool useGiven, const std::vector<bool>& given,
                         IsClockwise isClockwise) {
        keepOrientation = keep;
        if (keep && useGiven) orientation = given;
        orientation.resize(rings.size(), true);
        if (keep && useGiven) return;
        for (size_t i = 0; i < rings.size(); ++i) {
            if (!isClockwise(i)) continue;
            if (keep) {
                orientation[i] = false;
            } else {
                std::ranges::reverse(rings[i]);
            }
        }
    }

    /// Reverses the rings at odd depth, all rings being counter-clockwise.
    template <class Ring>
    void alternateOrientation(std::vector<Ring>& rings) {
        for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
            if (parent[i] == i) determinePathsCCW(i, true);
        }
        for (size_t i = 0; i < rings.size(); ++i) {
            if (!orientation[i]) std::ranges::reverse(rings[i]);
        }
    }

    /// Walks `records`, sorted containers first, depth first. `enters(outer, inner)` is offered every later record not
    /// yet visited, and says whether the walk goes on inside it.
    template <class Record, class Enters>
    void walkSorted(const std::vector<Record>& records, Enters enters) {
        visited_.assign(records.size(), false);
        for (size_t root = 0; root < records.size(); ++root) {
            if (visited_[root]) continue;
            chain_.assign(1, {root, root + 1});
            while (!chain_.empty()) {
                const Record& outer = records[chain_.back().position];
                size_t j = chain_.back().scanFrom;
                while (j < records.size() && (visited_[j] || !enters(outer, records[j]))) ++j;
                if (j == records.size()) {
                    chain_.pop_back();
                    continue;
                }
                visited_[j] = true;
                chain_.back().scanFrom = j + 1;
                chain_.push_back({j, j + 1});
            }
        }
    }

private:
    struct Link {
        size_t position;
        size_t scanFrom;
    };

    std::vector<unsigned char> visited_;
    std::vector<Link> chain_;
};
