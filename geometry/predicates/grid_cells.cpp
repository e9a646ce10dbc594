#include "geometry/vexa_math_helper.h"

void VexaMathHelper::getLeftCells(int x0, int y0, int x1, int y1, std::vector<IntPair>& out) {
    const int dx = (x1 > x0) - (x1 < x0);
    const int dy = (y1 > y0) - (y1 < y0);
    if (dx == 0 && dy == 0) return;
    if (dx == 0 || dy == 0) {
        out = {{x0 - dy, y0 + dx}, {x1 - dy, y1 + dx}};
    } else if (dx == dy) {
        out = {{x0, y0 + dy}};
    } else {
        out = {{x0 + dx, y0}};
    }
}

int VexaMathHelper::biFindCellIdx(const std::vector<uint64_t>& keys, uint64_t key) {
    // Not std::lower_bound: of equal keys this finds the one that the halving meets first.
    int low = 0;
    int high = static_cast<int>(keys.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (keys[middle] == key) return middle;
        if (keys[middle] < key) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}
