/*
 * Starts the program without settings and checks the order in which its windows appear. Two hooks
 * share one callback that notes each dialog and rejects it, so that start-up can go on; a second
 * start in the same folder must then show neither.
 */
#include "core/file_system.h"
#include "data/settings_file.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class FirstStartTest : public test::TempFolderTest {
protected:
    Settings settings;
    MessageRecorder recorder;
};

// The defaults are written before any window shows, and the main window waits for both.
TEST_F(FirstStartTest, ShowsTheAboutBoxThenTheHelpWindowBeforeTheMainWindow) {
    MainWindow form(settings);
    QStringList shown;
    const auto note = [&](QDialog& dialog) {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        EXPECT_TRUE(fileExists(SettingsFile));
        EXPECT_FALSE(form.isVisible());
        // The dialog is modal, so start-up goes on only once it is closed.
        dialog.reject();
    };
    ModalHook about(QStringLiteral("fenra::AboutDialog"), note);
    ModalHook help(QStringLiteral("fenra::HelpWindow"), note);
    form.startUp();
    EXPECT_EQ(shown, (QStringList{"fenra::AboutDialog", "fenra::HelpWindow"}));
    EXPECT_TRUE(recorder.messages.empty());

    // Both hooks are still set, so a dialog shown now would be noted again.
    shown.clear();
    MainWindow again(settings);
    again.startUp();
    EXPECT_TRUE(shown.isEmpty()) << "a start with fenra.ini shows neither";
}

} // namespace
} // namespace fenra
