/*
 * Tests the sound part of the view settings dialog: choosing a file, trying it out and what is
 * stored. A script clicks the buttons while the dialog is open, with prepared answers for the file
 * dialog and a recorder for the messages. The sound file is stored the moment it is accepted,
 * whereas the tick box reaches settings.playSound only on OK. Results that belong to the dialog,
 * such as its labels or its player, must be read inside the script, before the closing click.
 */
#include "gui/view_settings_dialog.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/dialog_script.h"
#include "tests/widget/dummy_audio.h"
#include "widgets/messages.h"
#include "widgets/open_file_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

const QString Refused = QStringLiteral("Can`t play this file. Please choose a soundfile");

class ViewDialogSoundTest : public test::TempFolderTest {
protected:
    // A known earlier choice, so that a refused file can be seen to leave it unchanged.
    ViewDialogSoundTest() { settings.soundFile = "/home/anna/bell.wav"; }

    // Returns only after the dialog has closed, so `user` must end with a click on OK or Cancel.
    void open(const std::function<void(ViewSettingsDialog&)>& user) {
        test::scriptDialog<ViewSettingsDialog>("fenra::ViewSettingsDialog", user,
                                               [this] { showViewDialog(settings, desktop); });
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    Settings settings;
    DesktopChoices desktop;
    MessageRecorder recorder;
    test::DummyAudio audio;
};

TEST_F(ViewDialogSoundTest, ASoundIsChosenAtOnceWhenItsNameEndsInWavOrMid) {
    using Answers = std::deque<std::optional<QString>>;
    struct Case {
        const char* what;
        Answers answers;
        QStringList messages;
        std::string soundFile;
        QString label;
    };
    const QString tune = QStringLiteral("C:\\Sounds\\tune.mid");
    const std::vector<Case> cases = {
        {"a MIDI file", {tune}, {}, "C:\\Sounds\\tune.mid", "tune.mid"},
        {"a wave file", {"/srv/sounds/ring.wav"}, {}, "/srv/sounds/ring.wav", "ring.wav"},
        {"upper-case WAV", {"/srv/sounds/Bell.WAV"}, {Refused}, "/home/anna/bell.wav", "bell.wav"},
        {"an mp3", {"/srv/song.mp3"}, {Refused}, "/home/anna/bell.wav", "bell.wav"},
        {"cancelled at first", {std::nullopt}, {Refused}, "/home/anna/bell.wav", "bell.wav"},
        {"cancelled after a confirmed file",
         {tune, std::nullopt},
         {},
         "C:\\Sounds\\tune.mid",
         "tune.mid"},
        {"refused after a confirmed file",
         {tune, "/srv/a.ogg"},
         {Refused},
         "C:\\Sounds\\tune.mid",
         "tune.mid"},
        {"a line break in the path",
         {"/srv/a\rb.wav"},
         {Refused},
         "/home/anna/bell.wav",
         "bell.wav"},
        {"a name Windows-1252 cannot hold",
         {QString::fromUtf8("/srv/\u0141\u00f3d\u017a.wav")},
         {Refused},
         "/home/anna/bell.wav",
         "bell.wav"},
        {"a name Windows-1252 holds",
         {QString::fromUtf8("/srv/f\u00eate.wav")},
         {},
         "/srv/f\xeate.wav",
         QString::fromUtf8("f\u00eate.wav")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted file stays in the settings even after Cancel, so each case has to put the
        // old one back.
        settings.soundFile = "/home/anna/bell.wav";
        settings.playSound = false;
        recorder.messages.clear();
        OpenDialogAnswers fileDialog(c.answers);
        QString label;
        bool ticked = false;
        open([&](ViewSettingsDialog& form) {
            // One click for each prepared answer, so a case with two answers opens the file dialog
            // twice within the same settings dialog.
            for (std::size_t i = 0; i < c.answers.size(); ++i) {
                click(test::button(form, "select sound"));
            }
            label = test::labelRightOf(form, "Filename :")->text();
            ticked = test::controlCalled<QCheckBox>(form, "play a sound on birthdays")->isChecked();
            click(test::button(form, "Cancel"));
        });
        EXPECT_EQ(recorder.texts(), c.messages);
        EXPECT_EQ(settings.soundFile, c.soundFile) << "stored at once, kept after Cancel";
        EXPECT_EQ(label, c.label);
        // The box is ticked only when a new file was accepted. After a refusal or a cancel
        // following an accepted file it stays ticked, as the stored file still differs from the
        // old one.
        EXPECT_EQ(ticked, c.soundFile != "/home/anna/bell.wav");
        EXPECT_FALSE(settings.playSound) << "follows its box only on OK";
    }
}

TEST_F(ViewDialogSoundTest, TheFileDialogOffersSoundsAndAllFiles) {
    OpenDialogAnswers fileDialog({QStringLiteral("/srv/ring.wav")});
    open([](ViewSettingsDialog& form) {
        click(test::button(form, "select sound"));
        click(test::button(form, "OK"));
    });
    // Stops the test if no file dialog was shown, since the next check reads its first entry.
    ASSERT_EQ(fileDialog.shown.size(), 1u);
    EXPECT_EQ(fileDialog.shown[0],
              (QStringList{"sounds (*.wav; *.mid) (*.wav *.mid)", "All Files (*.*) (*)"}));
    EXPECT_TRUE(settings.playSound) << "the choice ticked the box, and OK stored it";
}

TEST_F(ViewDialogSoundTest, TheTestButtonPlaysTheSoundFile) {
    for (const char* name : {"birthday.wav", "birthday.mid"}) {
        SCOPED_TRACE(name);
        settings.soundFile = test::fixturePath(name);
        bool playing = false;
        open([&](ViewSettingsDialog& form) {
            click(test::button(form, "test"));
            // Read while the dialog is open, because the player is reached through the dialog and
            // cannot be asked once it has closed.
            playing = form.soundPlayer().isPlaying();
            click(test::button(form, "Cancel"));
        });
        EXPECT_TRUE(playing);
        EXPECT_TRUE(recorder.messages.empty());
    }
}

TEST_F(ViewDialogSoundTest, TestingAgainRestartsWithTheNewChoice) {
    settings.soundFile = test::fixturePath("birthday.wav");
    OpenDialogAnswers fileDialog({QString::fromStdString(test::fixturePath("birthday.mid"))});
    QString playingFile;
    open([&](ViewSettingsDialog& form) {
        click(test::button(form, "test"));
        click(test::button(form, "select sound"));
        // The first sound has not been stopped by the script, so this click must switch the player
        // from the wave file to the newly chosen MIDI file.
        click(test::button(form, "test"));
        playingFile = form.soundPlayer().fileName();
        EXPECT_TRUE(form.soundPlayer().isPlaying());
        click(test::button(form, "Cancel"));
    });
    EXPECT_TRUE(playingFile.endsWith("birthday.mid"));
}

TEST_F(ViewDialogSoundTest, ATestWithoutAPlayableFileIsReportedAndTheDialogStaysOpen) {
    // The name ends in .wav but the content is no wave data, so the failure comes from reading the
    // file and not from its name.
    test::writeBytes("notes.wav", "not a sound");
    struct Case {
        std::string soundFile;
        MessageKind kind;
        QString textPart;
    };
    // An empty setting gets a plain hint, the other two an error. The missing file is named in the
    // message, while the unreadable one is recognised by the word WAVE.
    const std::vector<Case> cases = {
        {"", MessageKind::Plain, "No file selected. Please select a file first"},
        {"missing.wav", MessageKind::Error, "missing.wav"},
        {"notes.wav", MessageKind::Error, "WAVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundFile);
        settings.soundFile = c.soundFile;
        recorder.messages.clear();
        bool stillOpen = false;
        open([&](ViewSettingsDialog& form) {
            click(test::button(form, "test"));
            // Noted before Cancel is clicked, as the dialog closes after that in any case.
            stillOpen = form.isVisible();
            click(test::button(form, "Cancel"));
        });
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].kind, c.kind);
        EXPECT_TRUE(recorder.messages[0].text.contains(c.textPart))
            << recorder.messages[0].text.toStdString();
        EXPECT_TRUE(stillOpen);
    }
}

} // namespace
} // namespace fenra
