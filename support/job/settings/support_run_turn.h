#pragma once

#include <atomic>

/// The sole right to `SupportPara`, which is why support runs go one at a time. The constructor sleeps until the turn
/// is free. Unlike a mutex it may be given up on another thread than the one that took it.
class SupportRunTurn {
public:
    SupportRunTurn() {
        while (taken.exchange(true)) taken.wait(true);
    }
    ~SupportRunTurn() {
        taken = false;
        taken.notify_all();
    }
    SupportRunTurn(const SupportRunTurn&) = delete;
    SupportRunTurn& operator=(const SupportRunTurn&) = delete;

private:
    static std::atomic<bool> taken;
};
