#pragma once

#include <span>
#include <vector>

#include "model/boolean/tris_bool_op_records.h"

/// A fixed hierarchy of grid boxes, which finds those that meet another box.
class GridBoxTree {
public:
    struct Item {
        TrisBoolOpBox box;
        int index = 0;
    };

    GridBoxTree() = default;
    explicit GridBoxTree(std::vector<Item> items);

    /// Calls `visit` with the index of every item whose box meets `box`.
    template <class Visit>
    void search(const TrisBoolOpBox& box, Visit visit) const {
        for (std::size_t at = 0; at < nodes_.size();) {
            const Node& node = nodes_[at];
            if (!node.box.overlap(box)) {
                at = node.next;
                continue;
            }
            for (const Item& item : std::span(items_).subspan(node.firstItem, node.itemCount)) {
                if (item.box.overlap(box)) visit(item.index);
            }
            ++at;
        }
    }

private:
    struct Node {
        TrisBoolOpBox box;
        int firstItem = 0;
        int itemCount = 0;  ///< 0 unless it is a leaf
        int next = 0;       ///< the first node that is not below this one
    };

    void addNodes(int first, int count);

    std::vector<Item> items_;
    std::vector<Node> nodes_;  // depth first
};
