#pragma once

#include "driver/thread_pool.h"

namespace kit {

/// Installs the process's thread pool for as long as it lives.
struct SharedPool {
    explicit SharedPool(int threads) {
        qel::ThreadPoolHolder::GetInstance()->init(qel::ThreadPoolByStd::Create(nullptr, threads));
    }
    ~SharedPool() { qel::ThreadPoolHolder::GetInstance()->init(nullptr); }
    SharedPool(const SharedPool&) = delete;
    SharedPool& operator=(const SharedPool&) = delete;
};

}  // namespace kit
