#include "model/boolean/grid_box_tree.h"

#include <algorithm>

namespace {

constexpr int kLeafSize = 8;
constexpr std::array kAxes{&QelTripleInt::x, &QelTripleInt::y, &QelTripleInt::z};

}  // namespace

GridBoxTree::GridBoxTree(std::vector<Item> items) : items_(std::move(items)) {
    if (!items_.empty()) addNodes(0, static_cast<int>(items_.size()));
}

void GridBoxTree::addNodes(int first, int count) {
    const std::span items = std::span(items_).subspan(first, count);
    TrisBoolOpBox box = items[0].box;
    for (const Item& item : items) {
        for (const auto axis : kAxes) {
            box.min.*axis = std::min(box.min.*axis, item.box.min.*axis);
            box.max.*axis = std::max(box.max.*axis, item.box.max.*axis);
        }
    }
    const std::size_t node = nodes_.size();
    nodes_.push_back({box, first, count <= kLeafSize ? count : 0});
    if (count > kLeafSize) {
        const auto longest = std::ranges::max(kAxes, {}, [&](auto axis) { return box.max.*axis - box.min.*axis; });
        const int half = count / 2;
        std::ranges::nth_element(items, items.begin() + half, {},
                                 [longest](const Item& item) { return item.box.min.*longest + item.box.max.*longest; });
        addNodes(first, half);
        addNodes(first + half, count - half);
    }
    nodes_[node].next = static_cast<int>(nodes_.size());
}
