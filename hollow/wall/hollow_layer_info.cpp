#include "hollow/wall/hollow_layer_info.h"

#include <utility>

int HollowLayerInfo::getParent(int contour) {
    int root = contour;
    while (parents[root] != root) root = parents[root];
    while (contour != root) contour = std::exchange(parents[contour], root);
    return root;
}

void HollowLayerInfo::genPaToChilds() {
    groups.assign(parents.size(), {});
    for (int contour = 0; contour < std::ssize(parents); ++contour) groups[getParent(contour)].push_back(contour);
}
