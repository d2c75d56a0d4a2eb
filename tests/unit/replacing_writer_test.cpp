#include "core/text_writer.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fenra {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

class ReplacingWriterTest : public test::TempFolderTest {
protected:
    void replace(const std::string& target, const std::string& contents) {
        ReplacingTextWriter writer(target, "scratch.new");
        writer.writeLine(contents);
        writer.commit();
    }

    static struct stat statusOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }
};

TEST_F(ReplacingWriterTest, WhatStandsAtTheScratchNameIsNeverWrittenThrough) {
    enum class Planted { LinkToFile, DanglingLink, HardLink };
    for (const Planted planted : {Planted::LinkToFile, Planted::DanglingLink, Planted::HardLink}) {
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
        }
        replace("target.ini", "new");
        const auto name = static_cast<int>(planted);
        EXPECT_EQ(readBytes("target.ini"), "new\r\n") << name;
        EXPECT_TRUE(S_ISREG(statusOf("target.ini").st_mode)) << name;
        if (planted == Planted::DanglingLink) {
            EXPECT_FALSE(fs::exists("outside/victim")) << name;
        } else {
            EXPECT_EQ(readBytes("outside/victim"), "precious\n") << name;
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status("scratch.new"))) << name;
        fs::remove_all("outside");
        fs::remove("target.ini");
    }
}

TEST_F(ReplacingWriterTest, TheNewFileKeepsTheOldOnesPermissions) {
    for (const mode_t mode : {0600, 0640, 0444, 0664}) {
        writeBytes("target.ini", "old\r\n");
        ASSERT_EQ(::chmod("target.ini", mode), 0);
        replace("target.ini", "new");
        EXPECT_EQ(statusOf("target.ini").st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST_F(ReplacingWriterTest, TheNewFileKeepsTheOldOnesGroupWhereTheUserMaySetIt) {
    std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(groups.size()), groups.data());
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
        if (std::string(c.name) != "to a missing file") {
            writeBytes(synced, "old\r\n");
            ASSERT_EQ(::chmod(synced.c_str(), 0600), 0);
        }
        for (const auto& [link, to] : c.links) {
            fs::create_symlink(to, link);
        }
        replace("fenra.fdb", "new");
        EXPECT_TRUE(fs::is_symlink("fenra.fdb")) << c.name;
        EXPECT_EQ(readBytes(synced), "new\r\n") << c.name;
        if (std::string(c.name) != "to a missing file") {
            EXPECT_EQ(statusOf(synced).st_mode & 07777, 0600u) << c.name;
        }
        EXPECT_FALSE(fs::exists("scratch.new")) << c.name;
        EXPECT_FALSE(fs::exists("synced/scratch.new")) << c.name;
        for (const auto& [link, to] : c.links) {
            fs::remove(link);
        }
        fs::remove_all("synced");
    }
}

} // namespace
} // namespace fenra
