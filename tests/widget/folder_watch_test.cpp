/*
 * Checks which changes on disk make the folder watch emit changed(). It follows two places, the
 * folder vdir and, in the folder above it, the single file one.vcf. Each step changes real files
 * and then waits for the signal, so a step that should stay silent takes the full wait.
 */
#include "gui/folder_watch.h"
#include "tests/support/temp_folder.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fenra {
namespace {

namespace fs = std::filesystem;

class FolderWatchTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        fs::create_directories("vdir/friends");
        test::writeBytes("one.vcf", "");
        follow();
    }
    void follow() { watch.follow({{folder + "/vdir", ""}, {folder, "one.vcf"}}); }

    // Whether the watch tells of what `act` does, waiting a moment for what it leaves out.
    bool tells(const std::function<void()>& act) {
        QSignalSpy spy(&watch, &FolderWatch::changed);
        act();
        return spy.wait(300);
    }

    FolderWatch watch;
};

TEST_F(FolderWatchTest, TellsOfCardsAndCollectionsButNotOfOtherFiles) {
    // The steps run in this order and build on each other: .incoming is written in the second and
    // renamed in the third, and a.vcf is written, changed and later removed.
    const struct {
        const char* what;
        std::function<void()> act;
        bool told;
    } cases[] = {
        {"a card written", [] { test::writeBytes("vdir/a.vcf", "x"); }, true},
        {"a hidden file written", [] { test::writeBytes("vdir/.incoming", "x"); }, false},
        {"it renamed into place", [] { fs::rename("vdir/.incoming", "vdir/b.VCF"); }, true},
        {"a card changed in place", [] { test::writeBytes("vdir/a.vcf", "y"); }, true},
        {"a collection added", [] { fs::create_directory("vdir/work"); }, true},
        {"a card removed", [] { fs::remove("vdir/a.vcf"); }, true},
        {"the named file written", [] { test::writeBytes("one.vcf", "x"); }, true},
        {"another file beside it", [] { test::writeBytes("notes.vcf", "x"); }, false},
        {"a file in a collection", [] { test::writeBytes("vdir/friends/c.vcf", "x"); }, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tells(c.act), c.told) << c.what;
    }
}

TEST_F(FolderWatchTest, AFolderReplacedIsFollowedUnderItsNewIdentityOnceSetAgain) {
    EXPECT_TRUE(tells([] {
        fs::rename("vdir", "old");
        fs::create_directory("vdir");
    }));
    // The paths are the same as before, but vdir is now another folder. The moved one still exists
    // as old, and writing in it must no longer be told.
    follow();
    EXPECT_TRUE(tells([] { test::writeBytes("vdir/new.vcf", "x"); }));
    EXPECT_FALSE(tells([] { test::writeBytes("old/gone.vcf", "x"); }));
}

} // namespace
} // namespace fenra
