#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <list>
#include <memory>

#include "foundation/rw_mutex.h"

template <class Object>
class PooledObjectHandle;

/// Owns expensive working objects and lends each to one borrower at a time. Thread-safe; it outlives its handles.
template <class Object>
class ObjectPool {
public:
    struct State {
        int total = 0;
        int idle = 0;
    };

    /// Lends an idle object, or else a new one from `make()`, which runs outside the lock.
    /// `onRelease` is called once the object is back.
    template <class Make>
    PooledObjectHandle<Object> borrow(Make make, std::function<void()> onRelease) {
        {
            const RWMutex::WriteMutex lock(mMutex);
            const auto idle = std::ranges::find(mEntries, false, &Entry::busy);
            if (idle != mEntries.end()) {
                idle->busy = true;
                return {*this, idle, std::move(onRelease)};
            }
        }
        std::unique_ptr<Object> object = make();
        const RWMutex::WriteMutex lock(mMutex);
        return {*this, mEntries.insert(mEntries.end(), Entry{std::move(object), true}), std::move(onRelease)};
    }

    State state() const {
        const RWMutex::ReadMutex lock(mMutex);
        return {static_cast<int>(mEntries.size()), static_cast<int>(std::ranges::count(mEntries, false, &Entry::busy))};
    }

    void destroyIdle() {
        const RWMutex::WriteMutex lock(mMutex);
        mEntries.remove_if([](const Entry& entry) { return !entry.busy; });
    }

    /// Destroys idle objects, at most the larger half of those beyond `limit`: a brief dip costs few of them.
    void shrinkToward(long long limit) {
        const RWMutex::WriteMutex lock(mMutex);
        long long surplus = std::ssize(mEntries) > limit ? (std::ssize(mEntries) - limit + 1) / 2 : 0;
        mEntries.remove_if([&](const Entry& entry) { return !entry.busy && surplus-- > 0; });
    }

private:
    friend class PooledObjectHandle<Object>;

    struct Entry {
        std::unique_ptr<Object> object;
        bool busy;
    };
    using Place = typename std::list<Entry>::iterator;

    void takeBack(Place place, bool reusable) {
        const RWMutex::WriteMutex lock(mMutex);
        place->busy = false;
        if (!reusable) mEntries.erase(place);
    }

    mutable RWMutex mMutex;
    std::list<Entry> mEntries;
};

/// A borrowed object; it goes back to its pool at the end of the scope. One that an exception interrupted is in no
/// known state, and is destroyed instead.
template <class Object>
class PooledObjectHandle {
public:
    PooledObjectHandle(const PooledObjectHandle&) = delete;
    PooledObjectHandle& operator=(const PooledObjectHandle&) = delete;
    ~PooledObjectHandle() {
        mPool.takeBack(mPlace, /*reusable=*/std::uncaught_exceptions() == mExceptionsInFlight);
        mOnRelease();
    }

    Object* get() const { return mPlace->object.get(); }
    Object* operator->() const { return get(); }

private:
    friend class ObjectPool<Object>;
    using Place = typename ObjectPool<Object>::Place;

    PooledObjectHandle(ObjectPool<Object>& pool, Place place, std::function<void()> onRelease)
        : mPool(pool), mPlace(place), mOnRelease(std::move(onRelease)) {}

    ObjectPool<Object>& mPool;
    Place mPlace;
    std::function<void()> mOnRelease;
    int mExceptionsInFlight = std::uncaught_exceptions();
};
