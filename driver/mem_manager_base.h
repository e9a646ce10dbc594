#pragma once

#include <functional>
#include <mutex>
#include <vector>

/// Frees objects that other code may still point to. Whoever holds plain pointers to such objects does so inside a
/// `Reader`; deleters wait until there is none.
class MemManagerBase {
public:
    /// Readers nest, and may live on any number of threads. The last one to end runs the waiting deleters.
    class Reader {
    public:
        Reader();
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
    };

    static MemManagerBase* GetInstance();

    /// Keeps `deleter` and runs it once, never inside this call. Its objects must be out of reach of new readers.
    void addDeleteTaskCondCanDelete(std::function<void()> deleter);

    /// Runs the waiting deleters now, unless there is a reader.
    void collect() { const Reader endsAtOnce; }

private:
    std::mutex mutex;
    int readers = 0;
    std::vector<std::function<void()>> waiting;
};
