#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/math/vectors.h"

/// How `FastHash` hashes and compares a key. For keys of your own, specialise this or hand the table any object with
/// these two members; it may carry context, such as the array that index keys point into. Free slots never reach it.
template <class Key>
struct FastHashTraits {
    static_assert(std::is_integral_v<Key>);

    std::uint32_t hash(Key key) const {
        const auto bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Key>>(key));
        return static_cast<std::uint32_t>(bits + (bits >> 32));
    }
    bool equal(Key a, Key b) const { return a == b; }
};

/// Points are the same key only bit for bit: 0.0 and -0.0 differ.
template <>
struct FastHashTraits<FVector3D> {
    std::uint32_t hash(const FVector3D& p) const { return bits(p.x) + bits(p.y) + bits(p.z); }
    bool equal(const FVector3D& a, const FVector3D& b) const {
        return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
    }

private:
    static std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }
};

/// The flat slot buffer of a `FastHash`.
template <class Slot>
struct DataStorage {
    int count = 0;
    int capacity = 0;
    int threshold = 0;  ///< The count at which the table grows.
    std::vector<Slot> buffer;
};

/// The value type of a table that is a set of keys.
struct KeysOnly {};

/// Hash table for bulk filling: open addressing, linear probing, no removal. Size it for two or three times the
/// expected keys. Slot numbers hold until the table grows. A slot is free when its key `==` the empty key.
template <class Key, class Value = KeysOnly, class Traits = FastHashTraits<Key>>
class FastHash {
public:
    static constexpr int kNoSlot = -1;

    explicit FastHash(Key emptyKey = Key{-1}, Traits traits = {}) : mEmptyKey(emptyKey), mTraits(std::move(traits)) {}

    /// Discards every entry and makes `slots` free slots.
    void reserve(std::size_t slots) { mStorage = makeStorage(slots); }

    /// Moves the entries into `slots` slots, or as many more as leave one free.
    void resize(std::size_t slots) {
        if (capacity() == 0) {
            reserve(slots);
            return;
        }
        const std::size_t needed = static_cast<std::size_t>(count()) + 1;
        const DataStorage<Slot> old = std::exchange(mStorage, makeStorage(std::max(slots, needed)));
        for (const Slot& slot : old.buffer) {
            if (!(slot.key == mEmptyKey)) {
                store(slot);
            }
        }
    }

    /// Stores the entry, replacing the value of an equal key, and returns its slot. The empty key gives `kNoSlot`.
    int insert(const Key& key, const Value& value) {
        const Slot entry{key, value};  // The arguments may lie in the buffer that growing frees.
        if (entry.key == mEmptyKey) {
            return kNoSlot;
        }
        if (count() >= mStorage.threshold) {
            resize(capacity() == 0 ? kFirstCapacity : 2 * static_cast<std::size_t>(capacity()));
        }
        return store(entry);
    }

    int insert(const Key& key) requires std::is_same_v<Value, KeysOnly> { return insert(key, {}); }

    /// The slot of `key`, or `kNoSlot`.
    int find(const Key& key) const {
        if (capacity() == 0) {
            return kNoSlot;
        }
        const int slot = probe(key);
        return isFree(slot) ? kNoSlot : slot;
    }
    bool contains(const Key& key) const { return find(key) != kNoSlot; }

    int count() const { return mStorage.count; }
    int capacity() const { return mStorage.capacity; }

    bool isFree(int slot) const { return keyAt(slot) == mEmptyKey; }
    const Key& keyAt(int slot) const { return mStorage.buffer[slot].key; }
    const Value& valueAt(int slot) const { return mStorage.buffer[slot].value; }
    Value& valueAt(int slot) { return mStorage.buffer[slot].value; }

private:
    struct Slot {
        Key key;
        [[no_unique_address]] Value value;
    };

    static constexpr std::size_t kFirstCapacity = 10;

    DataStorage<Slot> makeStorage(std::size_t slots) const {
        if (slots > INT_MAX) {
            throw std::length_error("FastHash: too many slots");
        }
        const int capacity = static_cast<int>(slots);
        return {0, capacity, capacity / 2, std::vector<Slot>(slots, Slot{mEmptyKey, {}})};
    }

    /// The slot that holds `key`, or the free slot where it belongs.
    int probe(const Key& key) const {
        int slot = static_cast<int>(mTraits.hash(key) % static_cast<std::uint32_t>(capacity()));
        while (!isFree(slot) && !mTraits.equal(keyAt(slot), key)) {
            slot = slot + 1 == capacity() ? 0 : slot + 1;
        }
        return slot;
    }

    int store(const Slot& entry) {
        const int slot = probe(entry.key);
        if (isFree(slot)) {
            mStorage.buffer[slot].key = entry.key;
            ++mStorage.count;
        }
        valueAt(slot) = entry.value;
        return slot;
    }

    Key mEmptyKey;
    [[no_unique_address]] Traits mTraits;
    DataStorage<Slot> mStorage;
};
