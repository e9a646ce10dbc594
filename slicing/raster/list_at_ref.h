#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <stdexcept>

namespace qel {

/// The element at `index`, or the last one for an index past the end. Throws `std::runtime_error` on an empty list.
template <class T>
T& listAtRefAlway(std::list<T>& list, std::size_t index) {
    if (list.empty()) throw std::runtime_error("listAtRefAlway : list is empty");
    return *std::next(list.begin(), static_cast<std::ptrdiff_t>(std::min(index, list.size() - 1)));
}

}  // namespace qel
