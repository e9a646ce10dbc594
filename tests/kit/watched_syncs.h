#pragma once

#include <sys/types.h>

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/files/file_sync.h"

namespace kit {

/// While it lives, stands in for the operating system's syncs and notes each, with what the file at `watched` was at
/// that moment: "file of SIZE bytes; watched: BYTES" and "folder FOLDER; watched: a synced file" (or "another file").
/// While `failing`, the syncs fail as a device may fail them. Syncs may come from several threads at once.
class WatchedSyncs : public FileSync {
public:
    explicit WatchedSyncs(std::string watched);
    ~WatchedSyncs() override;
    WatchedSyncs(const WatchedSyncs&) = delete;
    WatchedSyncs& operator=(const WatchedSyncs&) = delete;

    bool syncFile(int descriptor) override;
    bool syncFolder(const std::string& folder) override;

    /// Read them once the syncs are over.
    std::vector<std::string> events;
    bool failing = false;

private:
    std::mutex mutex;
    std::string watched;
    FileSync* replaced;
    std::set<std::pair<dev_t, ino_t>> synced;
};

}  // namespace kit
