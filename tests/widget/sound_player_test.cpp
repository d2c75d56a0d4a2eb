/*
 * Exercises SoundPlayer through its cycle of setFileName(), open(), play(), stop() and close(),
 * with DummyAudio choosing the audio driver. Failures to open arrive as SoundError, which
 * openError() turns into an optional text, so a test can compare success and failure as plain
 * values.
 */
#include "core/errors.h"
#include "desktop/sound_player.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/dummy_audio.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {
namespace {

class MediaPlayerTest : public test::TempFolderTest {
protected:
    static void useDriver(const char* driver) { test::DummyAudio::Use(driver); }

    /// The device error text of Open, or nothing when it opened.
    static std::optional<std::string> openError(SoundPlayer& player) {
        // Only SoundError is caught. Any other exception leaves the function and fails the test.
        try {
            player.open();
        } catch (const SoundError& error) {
            return error.what();
        }
        return std::nullopt;
    }

private:
    test::DummyAudio audio_;
};

TEST_F(MediaPlayerTest, PlaysWaveAndMidiWithoutWaiting) {
    for (const char* name : {"birthday.wav", "birthday.mid"}) {
        SCOPED_TRACE(name);
        SoundPlayer player;
        player.setFileName(QString::fromStdString(test::fixturePath(name)));
        ASSERT_EQ(openError(player), std::nullopt);
        EXPECT_TRUE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        player.play();
        EXPECT_TRUE(player.isPlaying()) << "Play returns while the sound goes on";
        // Stopping ends the sound but keeps the file open; only close() gives it up.
        player.stop();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(player.isOpen());
        player.close();
        EXPECT_FALSE(player.isOpen());
    }
}

TEST_F(MediaPlayerTest, AFileThatCannotBePlayedIsADeviceError) {
    test::writeBytes("notes.wav", "not a sound");
    // A FIFO would block the opening for good, a device would be read without end, and a huge
    // file held in memory twice.
    ASSERT_EQ(::mkfifo("pipe.wav", 0600), 0);
    test::writeBytes("huge.wav", "");
    // The size is 67108865 bytes, one more than 64 MB, so the case sits right at the limit.
    // Extending the file with truncate() saves the test from writing that much data.
    ASSERT_EQ(::truncate("huge.wav", 64 * 1024 * 1024 + 1), 0);
    struct Case {
        QString fileName;
        std::string textPart;
    };
    // Each case pairs a file name with a part of the expected error text. The empty name has to
    // appear as a pair of quotes, so the message still shows which name was used.
    const Case cases[] = {
        {QStringLiteral("missing.wav"), "missing.wav"},
        {QString(), "''"},
        {QStringLiteral("notes.wav"), "WAVE"},
        {QStringLiteral("pipe.wav"), "'pipe.wav': not a regular file"},
        {QStringLiteral("/dev/zero"), "'/dev/zero': not a regular file"},
        {QStringLiteral("."), "'.': not a regular file"},
        {QStringLiteral("huge.wav"), "'huge.wav': larger than 64 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        SoundPlayer player;
        player.setFileName(c.fileName);
        const auto error = openError(player);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.textPart), std::string::npos) << *error;
        EXPECT_FALSE(player.isOpen());
        // After a failed open, play() must throw as well rather than return as if a sound had
        // started.
        EXPECT_THROW(player.play(), SoundError);
    }
}

TEST_F(MediaPlayerTest, NoAudioDeviceIsADeviceErrorAndThePlayerRecovers) {
    SoundPlayer player;
    player.setFileName(QString::fromStdString(test::fixturePath("birthday.wav")));
    // The file is playable here, so the error can only come from the driver, whose name the text
    // must contain.
    useDriver("no-such-device");
    const auto error = openError(player);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("no-such-device"), std::string::npos) << *error;
    EXPECT_FALSE(player.isOpen());

    useDriver("dummy");
    // The same player object is opened again with its file name unchanged, so the failed attempt
    // must leave nothing behind that blocks a later one.
    EXPECT_EQ(openError(player), std::nullopt);
    player.play();
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(MediaPlayerTest, OpeningAgainReplacesTheFile) {
    SoundPlayer player;
    player.setFileName(QString::fromStdString(test::fixturePath("birthday.wav")));
    ASSERT_EQ(openError(player), std::nullopt);
    player.play();
    player.setFileName(QString::fromStdString(test::fixturePath("birthday.mid")));
    // There is no close() in between: opening again has to end the running sound and leave the new
    // file open but not yet playing.
    ASSERT_EQ(openError(player), std::nullopt);
    EXPECT_FALSE(player.isPlaying()) << "the first sound stopped with its file";
    player.play();
    EXPECT_TRUE(player.isPlaying());
}

} // namespace
} // namespace fenra
