#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

/// An array that starts as all zero bytes without being written: the system backs only the pages that are used.
/// For screen-sized arrays, of which a layer touches a small part.
template <class T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t size)
        // calloc, unlike new, leaves untouched pages to the system's zero page.
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc)
        : items(size > 0 ? static_cast<T*>(std::calloc(size, sizeof(T))) : nullptr), count(size) {
        if (size > 0 && !items) throw std::bad_alloc();
    }

    /// Keeps the items there are; new ones are zero.
    void resize(std::size_t newSize) {
        if (newSize == size()) return;
        ZeroedArray resized(newSize);
        std::copy_n(data(), std::min(size(), newSize), resized.data());
        *this = std::move(resized);
    }

    std::size_t size() const { return items ? count : 0; }
    bool empty() const { return !items; }
    T* data() { return items.get(); }
    const T* data() const { return items.get(); }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }

private:
    struct Free {
        void operator()(T* memory) const { std::free(memory); }  // NOLINT(cppcoreguidelines-no-malloc)
    };

    std::unique_ptr<T, Free> items;
    std::size_t count = 0;
};
