/*
 * Checks who may use a folder at a time, and that a temporary folder is private and short-lived.
 * Both types work by scope: the constructor takes the lock or makes the folder, and the destructor
 * gives it back, so the tests end objects early to see the effect.
 */
#include "core/folder_lock.h"
#include "core/temporary_folder.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace fenra {
namespace {

using FolderLockTest = test::TempFolderTest;

// Each lock opens the folder anew, so two locks in one process meet as two processes do.
TEST_F(FolderLockTest, OneHolderAtATimeAndFreeAgainWhenItEnds) {
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_TRUE(first->isHeld());
    // This lock ends with its statement. Being refused, it must not free the first one's hold, or
    // the next check would succeed.
    EXPECT_FALSE(FolderLock(folder).isHeld());
    EXPECT_FALSE(FolderLock(".").isHeld()) << "another name of the same folder";
    std::filesystem::create_directory("other");
    EXPECT_TRUE(FolderLock("other").isHeld()) << "another folder";
    first.reset();
    EXPECT_TRUE(FolderLock(folder).isHeld());
}

// isHeld() is false only when another holder is found; a path that cannot be locked as a folder
// counts as held.
TEST_F(FolderLockTest, AFolderThatCannotBeLockedLetsFenraRun) {
    test::writeBytes("file", "");
    for (const char* path : {"missing", "file"}) {
        const FolderLock lock(path);
        EXPECT_TRUE(lock.isHeld()) << path;
    }
}

TEST(TemporaryFolderTest, IsPrivateAndGoesWithItsContents) {
    std::string path;
    {
        const TemporaryFolder folder;
        ASSERT_TRUE(folder.isValid());
        // Kept outside the block, because the folder's object is gone when its removal is checked.
        path = std::filesystem::path(folder.filePath("fenra.ini")).parent_path();
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        test::writeBytes(folder.filePath("fenra.ini"), "x");
        EXPECT_EQ(test::readBytes(folder.filePath("fenra.ini")), "x");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace fenra
