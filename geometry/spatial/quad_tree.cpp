#include "geometry/spatial/quad_tree.h"

#include <algorithm>
#include <array>

namespace {

/// Upper left, upper right, lower left, lower right.
std::array<BoundBox2D, 4> quadrants(const BoundBox2D& box) {
    const FVector2D mid = box.center();
    return {{{box.min.x, mid.x, mid.y, box.max.y},
             {mid.x, box.max.x, mid.y, box.max.y},
             {box.min.x, mid.x, box.min.y, mid.y},
             {mid.x, box.max.x, box.min.y, mid.y}}};
}

std::array<QuadTreeIntBox, 4> quadrants(const QuadTreeIntBox& box) {
    const auto midX = static_cast<int>((int64_t{box.minX} + box.maxX) >> 1);
    const auto midY = static_cast<int>((int64_t{box.minY} + box.maxY) >> 1);
    const int right = midX < box.maxX ? midX + 1 : box.maxX;
    const int upper = midY < box.maxY ? midY + 1 : box.maxY;
    return {{{box.minX, midX, upper, box.maxY},
             {right, box.maxX, upper, box.maxY},
             {box.minX, midX, box.minY, midY},
             {right, box.maxX, box.minY, midY}}};
}

}  // namespace

template <class Item, class Box>
QuadTree<Item, Box>::~QuadTree() {
    clearDataMemory_();
}

template <class Item, class Box>
bool QuadTree<Item, Box>::insert(Item* item, const Box& box) {
    item->searched = false;
    if (!bounds_.overlap(box)) return false;
    if (nodes_.empty()) build_(bounds_);
    const size_t entriesBefore = entries_.size();
    insert_(item, box, 0, 0);
    return entries_.size() > entriesBefore;
}

template <class Item, class Box>
auto QuadTree<Item, Box>::build_(const Box& box) -> Index {
    nodes_.push_back({box});
    return static_cast<Index>(nodes_.size() - 1);
}

template <class Item, class Box>
void QuadTree<Item, Box>::insert_(Item* item, const Box& box, int level, Index node) {
    if (isLeaf(level)) {
        const auto entry = static_cast<Index>(entries_.size());
        entries_.push_back({item, kNone});
        Node& leaf = nodes_[node];
        (leaf.lastEntry == kNone ? leaf.firstEntry : entries_[leaf.lastEntry].next) = entry;
        leaf.lastEntry = entry;
        return;
    }
    const auto childBoxes = quadrants(nodes_[node].box);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        if (!childBoxes[quadrant].overlap(box)) continue;
        Index child = nodes_[node].children[quadrant];
        if (child == kNone) {
            child = build_(childBoxes[quadrant]);
            nodes_[node].children[quadrant] = child;
        }
        insert_(item, box, level + 1, child);
    }
}

template <class Item, class Box>
void QuadTree<Item, Box>::search(const Box& box) {
    searchEnded_ = false;
    clearSearched_();
    if (!nodes_.empty() && bounds_.overlap(box)) search_(box, 0, 0);
}

template <class Item, class Box>
void QuadTree<Item, Box>::search_(const Box& box, int level, Index node) {
    if (isLeaf(level)) return process_(nodes_[node].firstEntry);
    // No reference into the arrays is kept across `process`, which may insert.
    for (int quadrant = 0; quadrant < 4 && !searchEnded_; ++quadrant) {
        const Index child = nodes_[node].children[quadrant];
        if (child != kNone && nodes_[child].box.overlap(box)) search_(box, level + 1, child);
    }
}

template <class Item, class Box>
void QuadTree<Item, Box>::process_(Index firstEntry) {
    for (Index entry = firstEntry; entry != kNone && !searchEnded_; entry = entries_[entry].next) {
        Item* item = entries_[entry].item;
        if (item->searched) continue;
        item->searched = true;
        found_.push_back(item);
        process(item);
    }
}

template <class Item, class Box>
void QuadTree<Item, Box>::clearSearched_() {
    for (Item* item : found_) item->searched = false;
    found_.clear();
}

template <class Item, class Box>
void QuadTree<Item, Box>::clearDataVector() {
    nodes_.clear();
    entries_.clear();
    found_.clear();
}

template <class Item, class Box>
void QuadTree<Item, Box>::clearDataMemory() {
    clearDataMemory_();
    clearDataVector();
}

template <class Item, class Box>
void QuadTree<Item, Box>::build() {
    clearDataVector();
    clearNodeMemory_();
}

template <class Item, class Box>
void QuadTree<Item, Box>::clearDataMemory_() {
    std::ranges::sort(entries_, {}, &Entry::item);
    const auto repeats = std::ranges::unique(entries_, {}, &Entry::item);
    entries_.erase(repeats.begin(), repeats.end());
    for (const Entry& entry : entries_) delete entry.item;
}

template <class Item, class Box>
void QuadTree<Item, Box>::clearNodeMemory_() {
    nodes_ = std::vector<Node>();
    entries_ = std::vector<Entry>();
}

template class QuadTree<QuadTreeDataBase, BoundBox2D>;
template class QuadTree<QuadTreeIntDataBase, QuadTreeIntBox>;
