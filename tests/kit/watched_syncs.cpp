#include "tests/kit/watched_syncs.h"

#include <sys/stat.h>

#include "tests/kit/temp_folder.h"

namespace kit {

WatchedSyncs::WatchedSyncs(std::string watched) : watched(std::move(watched)), replaced(FileSync::install(this)) {}

WatchedSyncs::~WatchedSyncs() { FileSync::install(replaced); }

bool WatchedSyncs::syncFile(int descriptor) {
    struct stat file {};
    fstat(descriptor, &file);
    const std::lock_guard lock(mutex);
    synced.emplace(file.st_dev, file.st_ino);
    events.push_back("file of " + std::to_string(file.st_size) + " bytes; watched: " + readFile(watched));
    return !failing;
}

bool WatchedSyncs::syncFolder(const std::string& folder) {
    struct stat found {};
    const std::lock_guard lock(mutex);
    const bool isSynced = stat(watched.c_str(), &found) == 0 && synced.contains({found.st_dev, found.st_ino});
    events.push_back("folder " + folder + "; watched: " + (isSynced ? "a synced file" : "another file"));
    return !failing;
}

}  // namespace kit
