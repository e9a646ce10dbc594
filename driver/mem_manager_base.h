#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

/// Frees objects that other code may still point to. Whoever holds plain pointers to such objects does so inside a
/// `Reader`; a deleter waits until every reader that was alive when it was added has ended. Later readers cannot
/// reach its objects, so they do not hold it up.
class MemManagerBase {
public:
    /// Readers nest, and may live on any number of threads. The reader whose end makes deleters due runs them.
    class Reader {
    public:
        Reader();
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

    private:
        std::uint64_t generation;
    };

    static MemManagerBase* GetInstance();

    /// Keeps `deleter` and runs it once, never inside this call. Its objects must be out of reach of new readers.
    void addDeleteTaskCondCanDelete(std::function<void()> deleter);

    /// Runs the deleters that no living reader holds up.
    void collect() { const Reader endsAtOnce; }

private:
    std::mutex mutex;                          // guards all below
    std::uint64_t generation = 0;              // grows with each deleter
    std::map<std::uint64_t, int> readersBorn;  // living readers, by the generation in which they began
    std::deque<std::pair<std::uint64_t, std::function<void()>>> waiting;  // in the order of adding
};
