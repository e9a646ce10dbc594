#include "foundation/files/atomic_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include "foundation/files/files_replaced_together.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/thrown_text.h"
#include "tests/kit/watched_syncs.h"

namespace {

TEST(AtomicFile, ReplacesTheTargetOnlyByACompleteFile) {
    const kit::TempFolder folder;
    const std::string path = folder / "file";
    ASSERT_TRUE(writeFileAtomically(path, "first"));

    AtomicFile(path).write("abandoned");
    {
        const kit::FullDisk disk(10);
        EXPECT_FALSE(writeFileAtomically(path, std::string(100, 'x')));  // fails only when it is closed
        EXPECT_FALSE(writeFileAtomically(path, std::string(1 << 20, 'x')));
    }
    EXPECT_FALSE(writeFileAtomically(folder / "missing/file", ""));
    EXPECT_FALSE(writeFileAtomically(folder.path(), ""));
    EXPECT_EQ(kit::thrownText([&] { writeFileOrThrow(folder / "missing/file", ""); }),
              "cannot write " + folder / "missing/file" + ": No such file or directory");
    EXPECT_EQ(AtomicFile(folder.path()).failureReason(), "Is a directory");
    EXPECT_EQ(kit::readFile(path), "first");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"file"});

    AtomicFile file(path);
    EXPECT_TRUE(file.write("?econd") && file.seek(0) && file.write("s") && file.commit());
    EXPECT_EQ(kit::readFile(path), "second");
}

TEST(AtomicFile, ASaveLastsThroughAPowerCutOnceItHasSucceeded) {
    const kit::TempFolder folder;
    const std::string path = folder / "file";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    kit::WatchedSyncs syncs(path);
    ASSERT_TRUE(writeFileAtomically(path, "second"));
    EXPECT_THAT(syncs.events, testing::ElementsAre("file of 6 bytes; watched: first",
                                                   "folder " + folder.path() + "; watched: a synced file"));

    // Bytes that the device did not take are not put in place.
    syncs.failing = true;
    syncs.events.clear();
    EXPECT_FALSE(writeFileAtomically(path, "third"));
    EXPECT_THAT(syncs.events, testing::ElementsAre("file of 5 bytes; watched: second"));
    EXPECT_EQ(kit::readFile(path), "second");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"file"});

    syncs.events.clear();
    EXPECT_TRUE(writeFileAtomically("/dev/null", "written directly"));
    EXPECT_TRUE(syncs.events.empty());
}

// Opening a pipe that nothing reads would wait for a reader, and neither a cancel nor a signal could end the wait.
TEST(AtomicFile, WritesAPipeOnlyWhileSomethingReadsIt) {
    const kit::TempFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    auto unread = std::async(std::launch::async, [&] { return AtomicFile(pipe).failureReason(); });
    if (unread.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        const int releasing = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        unread.wait();
        close(releasing);
        FAIL() << "waited for a reader";
    }
    EXPECT_EQ(unread.get(), "No such device or address");

    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    AtomicFile file(pipe);
    EXPECT_TRUE(file.write("bytes") && file.commit());
    std::string bytes(8, '\0');
    EXPECT_EQ(read(reader, bytes.data(), bytes.size()), 5);
    close(reader);
    EXPECT_EQ(bytes.substr(0, 5), "bytes");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"pipe"});
}

TEST(FilesReplacedTogether, ReplaceNoneUntilAllAreWritten) {
    const kit::TempFolder folder;
    const std::string first = folder / "first", second = folder / "second";
    for (const std::string& path : {first, second}) ASSERT_TRUE(writeFileAtomically(path, "earlier"));
    {
        FilesReplacedTogether files;
        ASSERT_TRUE(writeFileAtomically(files.stage(first), "later"));
        EXPECT_EQ(kit::readFile(first), "earlier") << "before the second is written";
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"first", "second"})) << "nothing staged stays";

    kit::WatchedSyncs syncs(first);
    FilesReplacedTogether files;
    for (const std::string& path : {first, second, std::string("/dev/null")}) {
        ASSERT_TRUE(writeFileAtomically(files.stage(path), "later"));
    }
    syncs.events.clear();
    files.commit();
    EXPECT_EQ(kit::readFile(first) + kit::readFile(second), "laterlater");
    EXPECT_THAT(syncs.events, testing::ElementsAre("folder " + folder.path() + "; watched: a synced file"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"first", "second"}));

    // Found only by its rename, a folder in the place of a later file would leave the earlier ones replaced.
    const std::string inTheWay = folder / "in the way";
    std::filesystem::create_directory(inTheWay);
    FilesReplacedTogether blocked;
    ASSERT_TRUE(writeFileAtomically(blocked.stage(first), "last"));
    const auto replace = [&] {
        ASSERT_TRUE(writeFileAtomically(blocked.stage(inTheWay), "last"));
        blocked.commit();
    };
    EXPECT_EQ(kit::thrownText(replace), "cannot replace " + inTheWay + ": Is a directory");
    EXPECT_EQ(kit::readFile(first), "later");
}

/// Saves `chunks` copies of `chunk`, pushing each to the system so that a kill finds it in the file.
bool saveInChunks(const std::string& path, const std::string& chunk, int chunks) {
    AtomicFile file(path);
    for (int i = 0; i < chunks; ++i) file.write(chunk) && file.flush();
    return file.commit();
}

TEST(AtomicFile, AKillInTheMiddleOfASaveLeavesTheEarlierFileWhole) {
    const kit::TempFolder folder;
    const std::string path = folder / "large";
    const std::string earlier(1 << 20, 'e');
    const std::string chunk(1 << 16, 'n');
    constexpr int kChunks = 512;  // a save of 32 MB

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(saveInChunks(path, chunk, kChunks));
    const auto saveTime = std::chrono::steady_clock::now() - started;
    const std::string saved = kit::readFile(path);

    std::mt19937 random(12);
    std::uniform_int_distribution<std::int64_t> killAfter(0, saveTime.count() * 2);
    int killedBeforeTheEnd = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(writeFileAtomically(path, earlier));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(saveInChunks(path, chunk, kChunks) ? 0 : 1);

        std::this_thread::sleep_for(std::chrono::steady_clock::duration(killAfter(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string found = kit::readFile(path);
        const bool killed = WIFSIGNALED(status);
        EXPECT_TRUE(found == earlier || found == saved) << found.size() << " bytes";
        EXPECT_TRUE(killed || found == saved);
        killedBeforeTheEnd += killed && found == earlier;
    }
    EXPECT_GT(killedBeforeTheEnd, 0) << "no kill came during a save";
}

}  // namespace
