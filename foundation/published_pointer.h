#pragma once

#include <atomic>
#include <memory>

/// Owns one object as `std::unique_ptr` does, and may be read on any thread while another thread sets it: a reader
/// sees null or the whole object. Setting and resetting are for one thread at a time and free the old object at once,
/// so their caller makes sure that no reader holds it any more.
template <class T>
class PublishedPointer {
public:
    PublishedPointer() = default;
    ~PublishedPointer() { delete get(); }
    PublishedPointer(const PublishedPointer&) = delete;
    PublishedPointer& operator=(const PublishedPointer&) = delete;

    /// Takes over `object` and shows it to the readers; the object held before is deleted.
    PublishedPointer& operator=(std::unique_ptr<T> object) {
        delete held.exchange(object.release(), std::memory_order_acq_rel);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return held.load(std::memory_order_acquire); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::atomic<T*> held = nullptr;
};
