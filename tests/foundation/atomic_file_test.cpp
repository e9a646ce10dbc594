#include "foundation/files/atomic_file.h"

#include <gtest/gtest.h>

#include "tests/kit/temp_folder.h"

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
    EXPECT_EQ(kit::readFile(path), "first");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"file"});

    AtomicFile file(path);
    EXPECT_TRUE(file.write("?econd") && file.seek(0) && file.write("s") && file.commit());
    EXPECT_EQ(kit::readFile(path), "second");
}

}  // namespace
