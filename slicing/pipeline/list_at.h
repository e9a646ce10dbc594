#pragma once

#include <iterator>
#include <list>

namespace qel {

/// A copy of the element at `index`, found by walking; `fallback` for an index past the end.
template <class T>
T listAt(const std::list<T>& list, std::size_t index, const T& fallback) {
    return index < list.size() ? *std::next(list.begin(), static_cast<std::ptrdiff_t>(index)) : fallback;
}

}  // namespace qel
