#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// Asks the system to back untouched memory with huge pages, where it has them. For arrays of many megabytes, faulting
/// small pages in one by one can cost more than the work done on them.
void adviseHugePages(void* memory, std::size_t bytes);

/// `items.reserve(count)` that at least doubles the capacity when it grows, and prefers huge pages.
template <class T>
void reserveLarge(std::vector<T>& items, std::size_t count) {
    if (count <= items.capacity()) return;
    std::vector<T> grown;
    grown.reserve(std::max(count, 2 * items.capacity()));
    adviseHugePages(grown.data(), grown.capacity() * sizeof(T));
    grown.assign(items.begin(), items.end());
    items.swap(grown);
}

/// `std::vector<T>(count)` that prefers huge pages.
template <class T>
std::vector<T> largeVector(std::size_t count) {
    std::vector<T> items;
    reserveLarge(items, count);
    items.resize(count);
    return items;
}
