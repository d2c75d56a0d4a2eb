/*
 * Runs the open dialog twice on one object, confirmed and then cancelled, with a hook answering
 * Qt's file dialog in place of a user.
 */
#include "tests/support/temp_folder.h"
#include "widgets/modal.h"
#include "widgets/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class OpenDialogTest : public test::TempFolderTest {};

TEST_F(OpenDialogTest, QtsDialogConfirmsAFileAndACancelKeepsIt) {
    test::writeBytes("ring.wav", "RIFF");
    const QString ring = QDir::current().absoluteFilePath(QStringLiteral("ring.wav"));
    OpenFileDialog dialog(nullptr);
    dialog.setFilter(QStringLiteral("sounds (*.wav; *.mid)|*.wav;*.mid|All Files (*.*)|*.*"));
    QStringList offered;
    bool confirm = true;
    // Captures by reference, so changing confirm later changes the answer to the second dialog.
    ModalHook hook(QStringLiteral("QFileDialog"), [&](QDialog& shown) {
        auto& fileDialog = static_cast<QFileDialog&>(shown);
        offered = fileDialog.nameFilters();
        if (confirm) {
            fileDialog.selectFile(ring);
            // QFileDialog declares accept() protected. Through the base class it can be called,
            // and the virtual call still runs the file dialog's own version.
            static_cast<QDialog&>(fileDialog).accept();
        } else {
            fileDialog.reject();
        }
    });
    EXPECT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileName(), ring);
    EXPECT_EQ(offered, (QStringList{"sounds (*.wav; *.mid) (*.wav *.mid)", "All Files (*.*) (*)"}));

    confirm = false;
    EXPECT_FALSE(dialog.execute());
    EXPECT_EQ(dialog.fileName(), ring);
    EXPECT_EQ(hook.shownCount(), 2);
}

} // namespace
} // namespace fenra
