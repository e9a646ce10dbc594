#include "geometry/polygon/ring_nesting.h"

#include <numeric>

void RingNesting::determinePathsCCW(int ring, bool ccw) {
    for (const int child : children[ring]) {
        orientation[child] = !ccw;
        determinePathsCCW(child, !ccw);
    }
}

void RingNesting::clearForest() {
    children.clear();
    parent.clear();
    orientation.clear();
}

void RingNesting::startForest(size_t count) {
    children.assign(count, {});
    depth.assign(count, 0);
    parent.resize(count);
    std::iota(parent.begin(), parent.end(), 0);
}

void RingNesting::adopt(int outer, int inner) {
    children[outer].push_back(inner);
    parent[inner] = outer;
    depth[inner] = depth[outer] + 1;
}
