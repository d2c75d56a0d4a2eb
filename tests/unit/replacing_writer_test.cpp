/*
 * Checks that ReplacingTextWriter puts a whole new file in the target's place and harms nothing
 * around it. The tests call replace(), which writes one line and commits, and then look at the
 * contents, type, mode and group of the target and at the names left in the folder. The names
 * matter as much as the contents: a scratch file left behind shows up there. Paths are relative to
 * the test's folder, and tests with several rounds clear up after each, since a link or folder
 * cannot be made where one stands.
 */
#include "core/errors.h"
#include "core/text_writer.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace fenra {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

class ReplacingWriterTest : public test::TempFolderTest {
protected:
    // writeLine ends the line with CR LF, so "new" is read back as "new\r\n". An IoError from any
    // of the three steps reaches the caller.
    void replace(const std::string& target, const std::string& contents) {
        ReplacingTextWriter writer(target, "scratch.new");
        writer.writeLine(contents);
        writer.commit();
    }

    using Entries = std::vector<std::string>;

    static Entries entriesOf(const std::string& path) {
        Entries names;
        for (const auto& entry : fs::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted to compare them with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    /// A device node of the test's own where root may make one: a faulty writer replaces only
    /// that; another user's faulty writer cannot replace the system's.
    static void makeDevice(const std::string& name) {
        if (::geteuid() == 0) {
            // A failed ASSERT leaves just this helper; the calling test goes on.
            ASSERT_EQ(::mknod(name.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        } else {
            fs::create_symlink("/dev/null", name);
        }
    }

    static struct stat statusOf(const std::string& path) {
        struct stat status {};
        // lstat looks at the entry itself, so a link in the target's place would not pass for a
        // regular file.
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }
};

// Another program's entry, or the user's own file, at the scratch's name stays as it was.
TEST_F(ReplacingWriterTest, WhatStandsAtTheScratchNameIsNeverWrittenThroughNorRemoved) {
    // Each kind would give away a careless writer in its own way: opening the name would change
    // the victim through either link, create a file through the dangling one, or overwrite the
    // user's own.
    enum class Planted { LinkToFile, DanglingLink, HardLink, OwnFile };
    for (const Planted planted :
         {Planted::LinkToFile, Planted::DanglingLink, Planted::HardLink, Planted::OwnFile}) {
        fs::create_directory("outside");
        writeBytes("target.ini", "old\r\n");
        switch (planted) {
        case Planted::LinkToFile:
            writeBytes("outside/victim", "precious\n");
            fs::create_symlink("outside/victim", "scratch.new");
            break;
        case Planted::DanglingLink:
            fs::create_symlink("outside/victim", "scratch.new");
            break;
        case Planted::HardLink:
            writeBytes("outside/victim", "precious\n");
            fs::create_hard_link("outside/victim", "scratch.new");
            break;
        case Planted::OwnFile:
            writeBytes("scratch.new", "precious\n");
            break;
        }
        // symlink_status does not follow links, so a link that was swapped for a regular file is
        // noticed below.
        const fs::file_type plantedType = fs::symlink_status("scratch.new").type();
        replace("target.ini", "new");
        const auto name = static_cast<int>(planted);
        EXPECT_EQ(readBytes("target.ini"), "new\r\n") << name;
        EXPECT_TRUE(S_ISREG(statusOf("target.ini").st_mode)) << name;
        if (planted == Planted::DanglingLink) {
            EXPECT_FALSE(fs::exists("outside/victim")) << name;
        } else {
            EXPECT_EQ(readBytes(planted == Planted::OwnFile ? "scratch.new" : "outside/victim"),
                      "precious\n")
                << name;
        }
        EXPECT_EQ(fs::symlink_status("scratch.new").type(), plantedType) << name;
        // The writer had to use another name for its scratch, and that one must be gone too.
        EXPECT_EQ(entriesOf("."), (Entries{"outside", "scratch.new", "target.ini"})) << name;
        fs::remove_all("outside");
        fs::remove("scratch.new");
        fs::remove("target.ini");
    }
}

TEST_F(ReplacingWriterTest, ANewTargetGetsTheUsualModeLessTheUmask) {
    // The umask belongs to the whole process, so it is put back for the other tests. With 002, the
    // usual 0666 becomes 0664.
    const mode_t previous = ::umask(002);
    replace("new.ics", "new");
    ::umask(previous);
    EXPECT_EQ(statusOf("new.ics").st_mode & 07777, 0664u);
    EXPECT_EQ(entriesOf("."), (Entries{"new.ics"}));
}

// Writing in place would fail for these, or would write into a device or a reader's pipe.
TEST_F(ReplacingWriterTest, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    // Opening a pipe for writing waits until there is a reader, so the refusal must come before
    // any such open or the test would hang.
    const std::string fifo = "pipe.ics";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    makeDevice("device.ics");
    fs::create_directory("folder.ics");
    fs::create_symlink("pipe.ics", "link to pipe.ics");
    for (const std::string target : {"pipe.ics", "device.ics", "folder.ics", "link to pipe.ics"}) {
        try {
            replace(target, "new");
            ADD_FAILURE() << target << " was replaced";
        } catch (const IoError& error) {
            EXPECT_STREQ(error.what(), "Access denied") << target;
        }
    }
    EXPECT_TRUE(S_ISFIFO(statusOf("pipe.ics").st_mode));
    // Follows links, so it holds for both forms that makeDevice may leave.
    EXPECT_TRUE(fs::is_character_file("device.ics"));
    EXPECT_TRUE(fs::is_directory("folder.ics"));
    EXPECT_EQ(entriesOf("."),
              (Entries{"device.ics", "folder.ics", "link to pipe.ics", "pipe.ics"}));
    // Neither the target nor a scratch file was put inside the folder.
    EXPECT_EQ(entriesOf("folder.ics"), Entries{});
}

// The kernel's protected-symlinks rule: in a sticky, world-writable folder a link is followed
// only by its owner or when it belongs to the folder's owner.
TEST_F(ReplacingWriterTest, ALinkInASharedFolderIsFollowedOnlyAsTheKernelWould) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "links and folders of other users need root to set up";
    }
    // Plain numbers do: the accounts need not exist. The test runs as root, so owner 0 in the
    // table is "our own".
    constexpr uid_t Other = 65534;
    constexpr uid_t Third = 4242;
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    // A link is refused when three things meet: the folder is sticky, all may write to it, and the
    // link belongs neither to us nor to the folder's owner. Each followed row breaks one of them;
    // 01775, for example, lacks the write bit for others.
    const Case cases[] = {
        {"another's link in a shared folder of a third", 01777, Third, Other, false},
        {"another's link in a shared folder of root", 01777, 0, Other, false},
        {"our own link in a shared folder", 01777, Third, 0, true},
        {"the folder owner's link", 01777, Other, Other, true},
        {"another's link in a folder without the sticky bit", 0777, Third, Other, true},
        {"another's link in a sticky folder not writable by all", 01775, Third, Other, true},
    };
    for (const Case& c : cases) {
        fs::create_directory("shared");
        writeBytes("victim.txt", "precious\n");
        // The link's text is read from the folder it stands in, so it leads to victim.txt beside
        // "shared".
        fs::create_symlink("../victim.txt", "shared/out.ics");
        // lchown changes the link itself, where chown would change the victim's owner.
        ASSERT_EQ(::lchown("shared/out.ics", c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown("shared", c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod("shared", c.folderMode), 0);
        if (c.followed) {
            replace("shared/out.ics", "new");
            EXPECT_EQ(readBytes("victim.txt"), "new\r\n") << c.name;
        } else {
            EXPECT_THROW(replace("shared/out.ics", "new"), IoError) << c.name;
            EXPECT_EQ(readBytes("victim.txt"), "precious\n") << c.name;
        }
        EXPECT_TRUE(fs::is_symlink("shared/out.ics")) << c.name;
        EXPECT_EQ(entriesOf("."), (Entries{"shared", "victim.txt"})) << c.name;
        EXPECT_EQ(entriesOf("shared"), (Entries{"out.ics"})) << c.name;
        fs::remove_all("shared");
    }
}

TEST_F(ReplacingWriterTest, TheNewFileKeepsTheOldOnesPermissions) {
    // An ordinary user cannot open a 0444 file for writing, so that round passes only if the file
    // is replaced and not written in place.
    for (const mode_t mode : {0600, 0640, 0444, 0664}) {
        writeBytes("target.ini", "old\r\n");
        ASSERT_EQ(::chmod("target.ini", mode), 0);
        replace("target.ini", "new");
        EXPECT_EQ(statusOf("target.ini").st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST_F(ReplacingWriterTest, TheNewFileKeepsTheOldOnesGroupWhereTheUserMaySetIt) {
    // The first call, with size 0, only asks for the number of groups.
    std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(groups.size()), groups.data());
    // Root may set any group. Another user starts with the current one, which means "none found",
    // and takes the last of their groups that differs.
    gid_t other = ::geteuid() == 0 ? 4242 : ::getegid();
    for (const gid_t group : groups) {
        if (group != ::getegid()) {
            other = group;
        }
    }
    if (other == ::getegid()) {
        GTEST_SKIP() << "the user belongs to no second group";
    }
    writeBytes("target.ini", "old\r\n");
    // An owner of -1 leaves the owner as it is. The group must differ from the current one, which
    // a new file would usually get anyway and so prove nothing.
    ASSERT_EQ(::chown("target.ini", static_cast<uid_t>(-1), other), 0);
    replace("target.ini", "new");
    EXPECT_EQ(statusOf("target.ini").st_gid, other);
}

TEST_F(ReplacingWriterTest, ALinkedTargetIsReplacedWhereTheLinkLeads) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, where it points
    };
    const std::string synced = folder + "/synced/fenra.fdb";
    const Case cases[] = {
        {"relative", {{"fenra.fdb", "synced/fenra.fdb"}}},
        {"absolute", {{"fenra.fdb", synced}}},
        {"chain", {{"fenra.fdb", "middle.fdb"}, {"middle.fdb", "synced/fenra.fdb"}}},
        {"to a missing file", {{"fenra.fdb", "synced/fenra.fdb"}}},
    };
    for (const auto& c : cases) {
        fs::create_directory("synced");
        // Takes the scratch's name in the folder where the link leads, so the writer has to get by
        // without it there as well.
        writeBytes("synced/scratch.new", "the user's own\n");
        // The name also steers the round: in this row the link leads to a file that does not
        // exist, which the writer must create there.
        if (std::string(c.name) != "to a missing file") {
            writeBytes(synced, "old\r\n");
            ASSERT_EQ(::chmod(synced.c_str(), 0600), 0);
        }
        for (const auto& [link, to] : c.links) {
            fs::create_symlink(to, link);
        }
        replace("fenra.fdb", "new");
        // Renaming the new file over the link would leave a regular file here and the old contents
        // in "synced".
        EXPECT_TRUE(fs::is_symlink("fenra.fdb")) << c.name;
        EXPECT_EQ(readBytes(synced), "new\r\n") << c.name;
        if (std::string(c.name) != "to a missing file") {
            EXPECT_EQ(statusOf(synced).st_mode & 07777, 0600u) << c.name;
        }
        EXPECT_FALSE(fs::exists("scratch.new")) << c.name;
        EXPECT_EQ(readBytes("synced/scratch.new"), "the user's own\n") << c.name;
        EXPECT_EQ(entriesOf("synced"), (Entries{"fenra.fdb", "scratch.new"})) << c.name;
        for (const auto& [link, to] : c.links) {
            // Removes the link itself and not the file it leads to.
            fs::remove(link);
        }
        fs::remove_all("synced");
    }
}

} // namespace
} // namespace fenra
