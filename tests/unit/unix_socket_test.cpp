/*
 * Exercises a listening Unix socket against real files and real connections: what lies on disk
 * while it listens, how many waiting calls one sweep takes, and which file goes when it ends.
 * Sockets are opened under `folder` by full path but looked up as "calls" or ".", so the working
 * directory has to be that same folder.
 */
#include "core/unix_socket.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fenra {
namespace {

using UnixSocketTest = test::TempFolderTest;

constexpr int CallTimeoutMs = 2000;

// What a killed listener leaves: the socket's file with no one behind it.
void leaveDeadSocket(const std::string& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // bind() creates the file and close() does not unlink it. As listen() is not called in
    // between, a later connect finds a file but nobody to answer.
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(descriptor);
}

TEST_F(UnixSocketTest, TakesEveryWaitingCallOnlyTheUserMayCallAndGoesWithItsFile) {
    std::optional<ListeningSocket> socket(std::in_place, folder + "/calls");
    ASSERT_TRUE(socket->isListening());
    struct stat status {};
    ASSERT_EQ(::lstat("calls", &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // The kernel completes a connection before anyone accepts it, so three calls can succeed here
    // and still be waiting for the one sweep below.
    for (int call = 0; call < 3; ++call) {
        EXPECT_TRUE(callSocket(folder + "/calls", CallTimeoutMs)) << call;
    }
    EXPECT_EQ(socket->acceptPending(), 3);
    EXPECT_EQ(socket->acceptPending(), 0);
    socket.reset();
    EXPECT_TRUE(std::filesystem::is_empty("."));
    EXPECT_FALSE(callSocket(folder + "/calls", CallTimeoutMs));
}

TEST_F(UnixSocketTest, ReplacesADeadSocketAndRemovesOnlyItsOwnFile) {
    const std::string path = folder + "/calls";
    leaveDeadSocket(path);
    EXPECT_FALSE(callSocket(path, CallTimeoutMs));
    std::optional<ListeningSocket> first(std::in_place, path);
    ASSERT_TRUE(first->isListening());
    EXPECT_TRUE(callSocket(path, CallTimeoutMs));
    EXPECT_EQ(first->acceptPending(), 1);

    // Takes the path over while `first` still lives, so that its destructor meets a file under its
    // own name that is no longer its own.
    const ListeningSocket second(path);
    first.reset();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path)))
        << "the first took the second's socket with it";
    EXPECT_TRUE(callSocket(path, CallTimeoutMs));
}

// A name cut to the address's size would be another socket's name.
TEST_F(UnixSocketTest, APathLongerThanAnAddressHoldsGivesNoSocket) {
    const std::size_t longest = sizeof(sockaddr_un::sun_path) - 1;
    for (const std::size_t length : {longest, longest + 1, longest + 20}) {
        // The slash takes the one subtracted: with a folder of 20 characters, a length of 107
        // leaves 86 for the x's.
        const std::string path = folder + "/" + std::string(length - folder.size() - 1, 'x');
        const bool fits = length == longest;
        EXPECT_EQ(fitsSocketAddress(path), fits) << length;
        ListeningSocket socket(path);
        EXPECT_EQ(socket.isListening(), fits) << length;
        EXPECT_EQ(std::filesystem::is_empty("."), !fits) << length;
        EXPECT_EQ(callSocket(path, CallTimeoutMs), fits) << length;
        EXPECT_EQ(socket.acceptPending(), fits ? 1 : 0) << length;
    }
}

} // namespace
} // namespace fenra
