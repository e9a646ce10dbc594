#pragma once

#include <type_traits>

// Callers own the progress `float` and the cancel `bool` of a job, and poll them while pool threads write them.
// Both sides go through these functions. Whoever loads a value also sees all that was done before it was stored.

namespace qel {

template <class T>
T loadShared(const T& variable) {
    T value;
    __atomic_load(&variable, &value, __ATOMIC_ACQUIRE);
    return value;
}

template <class T>
void storeShared(T& variable, std::type_identity_t<T> value) {
    __atomic_store(&variable, &value, __ATOMIC_RELEASE);
}

/// False without a flag.
inline bool isFlagSet(const bool* flag) { return flag && loadShared(*flag); }

/// Does nothing without a flag.
inline void setFlag(bool* flag) {
    if (flag) storeShared(*flag, true);
}

}  // namespace qel
