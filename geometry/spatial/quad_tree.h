#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"

/// What the items of a `QuadTreeBase` derive from.
class QuadTreeDataBase {
public:
    virtual ~QuadTreeDataBase() = default;
    /// The tree's mark on the items that its last search has reported.
    bool searched = false;
};

/// What the items of a `QuadTreeIntBase` derive from.
class QuadTreeIntDataBase {
public:
    virtual ~QuadTreeIntDataBase() = default;
    bool searched = false;
};

/// A closed range of grid cells.
struct QuadTreeIntBox {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    bool overlap(const QuadTreeIntBox& box) const {
        return minX <= box.maxX && maxX >= box.minX && minY <= box.maxY && maxY >= box.minY;
    }
};

/// A region quadtree of fixed depth, for one thread at a time. An item sits in every leaf that its box touches. Nodes
/// are made when an item first reaches them, so an empty tree costs nothing.
///
/// The tree DELETES the items in its leaves; whoever owns them elsewhere calls `clearDataVector` before it goes.
template <class Item, class Box>
class QuadTree {
public:
    /// `depth` counts the levels, the root's included.
    QuadTree(const Box& bounds, short depth) : bounds_(bounds), depth_(depth) {}
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;
    virtual ~QuadTree();

    /// False if `box` misses the tree's bounds: the item is then stored nowhere and stays the caller's.
    bool insert(Item* item, const Box& box);
    /// Reports, once each, ALL items of the leaves that `box` touches: candidates, which the caller tests. Quadrants
    /// come in the order upper left, upper right, lower left, lower right; a leaf's items in the order of insertion.
    void search(const Box& box);
    /// What the last search reported.
    std::vector<Item*>& getSearched() { return found_; }
    bool getSearchEnded() const { return searchEnded_; }

    /// Called for each item as a search reports it.
    virtual void process(Item* /*item*/) {}

    /// Empties the tree and hands the items back without touching them.
    void clearDataVector();
    /// Empties the tree and deletes the items.
    void clearDataMemory();
    /// Starts again from a bare root and gives the nodes' memory back; the items are the caller's again.
    void build();

protected:
    /// For `process`: nothing more is reported by the running search.
    void endSearch() { searchEnded_ = true; }
    void clearSearched_();

private:
    using Index = uint32_t;
    static constexpr Index kNone = UINT32_MAX;

    struct Node {
        Box box;
        Index children[4] = {kNone, kNone, kNone, kNone};
        Index firstEntry = kNone;
        Index lastEntry = kNone;
    };
    /// A link in a leaf's list of items.
    struct Entry {
        Item* item;
        Index next;
    };

    Index build_(const Box& box);
    void insert_(Item* item, const Box& box, int level, Index node);
    void search_(const Box& box, int level, Index node);
    void process_(Index firstEntry);
    void clearDataMemory_();
    void clearNodeMemory_();
    bool isLeaf(int level) const { return level + 1 >= depth_; }

    Box bounds_;
    short depth_;
    bool searchEnded_ = false;
    std::vector<Node> nodes_;  // the root first
    std::vector<Entry> entries_;
    std::vector<Item*> found_;
};

extern template class QuadTree<QuadTreeDataBase, BoundBox2D>;
extern template class QuadTree<QuadTreeIntDataBase, QuadTreeIntBox>;

/// Over float boxes. Neighbouring leaves share their border.
class QuadTreeBase : public QuadTree<QuadTreeDataBase, BoundBox2D> {
public:
    QuadTreeBase(const BoundBox2D& bounds, short depth) : QuadTree(bounds, depth) {}
};

/// Over integer boxes. Neighbouring leaves share no cell.
class QuadTreeIntBase : public QuadTree<QuadTreeIntDataBase, QuadTreeIntBox> {
public:
    QuadTreeIntBase(int minX, int maxX, int minY, int maxY, short depth) : QuadTree({minX, maxX, minY, maxY}, depth) {}

    bool insert(QuadTreeIntDataBase* item, int minX, int maxX, int minY, int maxY) {
        return QuadTree::insert(item, {minX, maxX, minY, maxY});
    }
    void search(int minX, int maxX, int minY, int maxY) { QuadTree::search({minX, maxX, minY, maxY}); }
};
