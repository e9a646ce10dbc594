#include "foundation/files/file_system.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "foundation/files/plain_files.h"
#include "tests/kit/temp_folder.h"

namespace qel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Takes rights to a path away while it lives; gives them all back after, so that the folder can be removed.
class Withheld {
public:
    Withheld(std::string path, std::filesystem::perms kept) : mPath(std::move(path)) {
        std::filesystem::permissions(mPath, kept);
    }
    ~Withheld() {
        std::error_code ignored;
        std::filesystem::permissions(mPath, std::filesystem::perms::all, ignored);
    }
    Withheld(const Withheld&) = delete;
    Withheld& operator=(const Withheld&) = delete;

private:
    std::string mPath;
};

/// While it lives, the process is held to the rights of files: root acts as the user "nobody", anyone else as itself.
class WithoutRootRights {
public:
    WithoutRootRights() : mWasRoot(geteuid() == 0), mDropped(mWasRoot && seteuid(kNobody) == 0) {}
    ~WithoutRootRights() {
        if (mDropped && seteuid(0) != 0) {
            std::perror("cannot take the rights of root back");
            std::abort();  // every later test would run with the wrong rights
        }
    }
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

    std::optional<std::string> whyNotRun() const {
        if (mWasRoot && !mDropped) return "root cannot act as uid " + std::to_string(kNobody) + " here";
        return std::nullopt;
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool mWasRoot;
    bool mDropped;
};

class Files : public testing::Test {
protected:
    Files() {
        for (const char* name : {"src/a.STL", "src/plain", "src/sub/b.stl", "src/sub/c.stlx"}) {
            kit::writeFile(folder / name, name);
        }
        std::filesystem::create_directory(folder / "src/empty.d");
        std::filesystem::create_directory_symlink("..", folder / "src/sub/loop");
    }

    const kit::TempFolder folder;
    const kit::TempFolder other;
    const std::string src = folder / "src";
    const std::string file = folder / "src/a.STL";
};

TEST_F(Files, NamesAndSuffixes) {
    EXPECT_EQ(FileSystem::GetPath("a/b/c.txt"), "a/b");
    EXPECT_EQ(FileSystem::GetName("a/c.tar.gz"), "c.tar");
    EXPECT_EQ(FileSystem::GetSuffix(file), "STL");
    for (const char* none : {"src/missing.stl", "src/empty.d", "src/plain"}) {
        EXPECT_EQ(FileSystem::GetSuffix(folder / none), "") << none;
    }
    EXPECT_EQ(FileSystem::GetRelative("b", "a/b/\\c/d"), "c/d");
    EXPECT_THROW(FileSystem::GetRelative("x", "a/b"), std::runtime_error);
    EXPECT_THROW(FileSystem::GetRelative("a", "a/"), std::out_of_range);
}

TEST_F(Files, ListingsDoNotFollowALinkRoundACycle) {
    std::vector<std::string> files, names;
    EXPECT_EQ(FileSystem::GetAllFiles(src, files, "sTl"), 0);
    EXPECT_THAT(files, UnorderedElementsAre(file, src + "/sub/b.stl"));
    EXPECT_EQ(FileSystem::GetAllFiles(src, files, "*"), 0);
    EXPECT_EQ(FileSystem::GetAllFiles(file, files, "other"), 0);
    EXPECT_EQ(FileSystem::GetAllFiles(folder / "missing", files, "*"), -1);
    EXPECT_EQ(files.size(), 2u + 4 + 1);

    EXPECT_EQ(FileSystem::GetDirs(src, names), 0);
    EXPECT_EQ(FileSystem::GetDirs(file, names), -2);
    EXPECT_THAT(names, UnorderedElementsAre("sub", "empty.d"));

    std::vector<FileInfo> entries;
    EXPECT_EQ(FileSystem::GetDirInfo(src, entries), 0);
    EXPECT_EQ(FileSystem::GetDirInfo(file, entries), -2);
    EXPECT_EQ(entries.size(), 4u);

    const std::unique_ptr<FileInfoChain> chain(FileSystem::GetDirChain(src, nullptr));
    EXPECT_EQ(chain->childCompositionSituation(), 3);
    EXPECT_EQ(FileSystem::GetDirChain(file, nullptr), nullptr);
    FileSystem::CreateDirByChain(chain.get(), other.path());
    EXPECT_THAT(other.entries(), ElementsAre("empty.d", "sub"));
}

TEST_F(Files, FolderThatCannotBeListedIsLeftOutOfTheListingAroundIt) {
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);  // open to the user the test acts as
    const Withheld closed(src + "/sub", std::filesystem::perms::none);
    const WithoutRootRights ordinary;
    if (const auto why = ordinary.whyNotRun()) GTEST_SKIP() << *why;
    std::error_code error;
    if (std::filesystem::directory_iterator(src, error); error)
        GTEST_SKIP() << "the test folder is closed to this user";
    if (std::filesystem::directory_iterator(src + "/sub", error); !error)
        GTEST_SKIP() << "this file system lists a folder without rights";

    std::vector<std::string> files;
    EXPECT_EQ(FileSystem::GetAllFiles(src, files, "*"), 0);
    EXPECT_THAT(files, UnorderedElementsAre(file, src + "/plain"));
    EXPECT_EQ(FileSystem::GetAllFiles(src + "/sub", files, "*"), -2);
    EXPECT_EQ(files.size(), 2u);
}

TEST_F(Files, AFileThatCannotBeReadIsNeverEmptied) {
    using enum std::filesystem::perms;
    const std::string writeOnly = src + "/plain";
    std::filesystem::permissions(folder.path(), all);  // open to the user the test acts as
    {
        const Withheld unreadable(writeOnly, owner_write | group_write | others_write);
        const WithoutRootRights ordinary;
        if (const auto why = ordinary.whyNotRun()) GTEST_SKIP() << *why;
        // Emptying it must be possible, or keeping its bytes would prove nothing.
        if (!std::ofstream(writeOnly, std::ios::app).is_open()) GTEST_SKIP() << "the file is closed to this user";
        if (std::ifstream(writeOnly).is_open()) GTEST_SKIP() << "this file system reads a file without rights";

        EXPECT_FALSE(createFile(writeOnly));
    }
    EXPECT_EQ(kit::readFile(writeOnly), "src/plain");
}

TEST_F(Files, CopiesATreeButNeverOverAFileOrIntoItself) {
    EXPECT_TRUE(FileSystem::CopyFolder(src, other.path()));
    EXPECT_THAT(other.entries(), ElementsAre("a.STL", "empty.d", "plain", "sub", "sub/b.stl", "sub/c.stlx"));
    EXPECT_EQ(kit::readFile(other / "sub/b.stl"), "src/sub/b.stl");

    const auto before = folder.entries();
    EXPECT_FALSE(FileSystem::CopyFolder(src, other.path()));
    EXPECT_FALSE(FileSystem::CopyFolder(src, src + "/sub/loop/copy"));
    EXPECT_FALSE(FileSystem::CopyFolder(src + "/empty.d", file));
    EXPECT_FALSE(FileSystem::CopyFolder(file, folder / "new"));
    EXPECT_EQ(folder.entries(), before);
}

TEST_F(Files, CreatesAndRemoves) {
    EXPECT_TRUE(FileSystem::IfDirNotExistCreate(other / "x/y/z.json"));
    EXPECT_FALSE(FileSystem::CreateDir(other / "x/y"));
    FileSystem::CreateFileEx(other / "p/q");
    FileSystem::CreateFileEx(file);
    EXPECT_TRUE(createFile(file) && fileExists(file));
    EXPECT_EQ(kit::readFile(file), "src/a.STL");
    EXPECT_TRUE(createFile(src)) << "a readable folder counts as there";
    EXPECT_FALSE(createFile(other / "missing/file"));
    const std::string pipe = other / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(createFile(pipe)) << "without waiting for a writer";
    EXPECT_EQ(whyUnreadable(pipe), "Not a regular file");
    EXPECT_EQ(whyUnreadable(src), "Is a directory");
    EXPECT_EQ(whyUnreadable(file), "");
    std::filesystem::remove(pipe);

    EXPECT_FALSE(FileSystem::RemoveFile(src));
    EXPECT_TRUE(FileSystem::RemoveFile(file));
    FileSystem::DeleteDir(src + "/sub");
    EXPECT_THAT(folder.entries(), ElementsAre("src", "src/empty.d", "src/plain"));
    FileSystem::MakeDirEmpty(other.path());
    EXPECT_TRUE(FileSystem::Exist(other.path()) && other.entries().empty());
}

// Levels are made one by one from the first name, relative to the working folder.
TEST_F(Files, MakesEveryLevelOfARelativePath) {
    const auto home = std::filesystem::current_path();
    std::filesystem::current_path(other.path());
    EXPECT_TRUE(qel::mkdir("m//n\\o\\"));
    EXPECT_TRUE(qel::mkdir("m/n/o/"));
    EXPECT_TRUE(createFile("m/file"));
    EXPECT_FALSE(qel::mkdir("m/file/below"));
    EXPECT_FALSE(qel::mkdir(""));
    EXPECT_FALSE(qel::mkdir(other / "absolute")) << "its first name is empty";
    std::filesystem::current_path(home);
    EXPECT_THAT(other.entries(), ElementsAre("m", "m/file", "m/n", "m/n/o"));
}

}  // namespace
}  // namespace qel
