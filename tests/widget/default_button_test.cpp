// The default frame marks exactly the button that Enter presses, at opening and after changes.
#include "core/clock.h"
#include "data/settings.h"
#include "gui/about_dialog.h"
#include "gui/countdown_date_dialog.h"
#include "gui/edit_birthdays_dialog.h"
#include "gui/font_settings_dialog.h"
#include "gui/help_window.h"
#include "gui/search_dialog.h"
#include "gui/view_settings_dialog.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "widgets/messages.h"
#include "widgets/pick_list.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace fenra {
namespace {

// One row of the table below: how to build a dialog, what to do in it, and which button must then
// be both framed and pressed. `open` takes the Settings for every dialog, so that dialogs with
// different constructors fit one table.
struct Case {
    const char* what;
    std::function<std::unique_ptr<QDialog>(Settings&)> open;
    /// What the user does before pressing Enter.
    std::function<void(QDialog&)> act;
    // Written as knownAs() gives it, so a button inside a group box needs the box's title too, as
    // in "Search for name: Search".
    const char* pressed;
};

/// The button's caption, after the title of the frame it sits in, if any.
QString knownAs(const QPushButton& button) {
    // The nearest group box wins. Its title is needed because the search dialog has two buttons
    // captioned "Search", which the caption alone could not tell apart.
    for (const QWidget* above = button.parentWidget(); above != nullptr;
         above = above->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(above)) {
            return frame->title() + QStringLiteral(": ") + test::knownAs(button);
        }
    }
    return test::knownAs(button);
}

// Collects all framed buttons instead of stopping at the first, so a dialog with no frame or with
// two fails the comparison with a one-name list.
QStringList framedButtons(const QDialog& dialog) {
    QStringList names;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            names << knownAs(*button);
        }
    }
    return names;
}

/// Presses Enter where the focus is and names the button it clicked.
QString pressEnter(QDialog& dialog) {
    QString clicked;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // Both signals are watched: `pressed` names the button first, and `clicked` fills the name
        // in only when no `pressed` came before it. An empty result means that Enter reached no
        // button.
        QObject::connect(button, &QPushButton::pressed, &dialog,
                         [&clicked, button] { clicked = knownAs(*button); });
        QObject::connect(button, &QPushButton::clicked, &dialog, [&clicked, button] {
            if (clicked.isEmpty()) {
                clicked = knownAs(*button);
            }
        });
    }
    // Without a focused child the key goes to the dialog itself, which then has to find its
    // default button.
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key_Return);
    return clicked;
}

// `listText` must match a row exactly, including the space that ends each name, as in "Marie ".
// The click goes to the viewport because visualItemRect() is in the viewport's coordinates.
void selectName(QDialog& dialog, const QString& listText) {
    PickList* names = test::controlCalled<PickList>(dialog, "Names");
    const auto items = names->findItems(listText, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      names->visualItemRect(items.front()).center());
}

template <typename Form> std::function<std::unique_ptr<QDialog>(Settings&)> withSettings() {
    return [](Settings& settings) { return std::make_unique<Form>(settings); };
}

// `desktop` is static because the dialog is returned to the caller and must not outlive the
// choices it was built with.
std::function<std::unique_ptr<QDialog>(Settings&)> viewSettings() {
    return [](Settings& settings) {
        static DesktopChoices desktop;
        return std::make_unique<ViewSettingsDialog>(settings, desktop);
    };
}

template <typename Form> std::function<std::unique_ptr<QDialog>(Settings&)> plain() {
    return [](Settings&) { return std::make_unique<Form>(); };
}

const auto nothing = [](QDialog&) {};

class DefaultButtonTest : public test::TempFolderTest {
protected:
    // The base class goes first, so that the database is written after its set-up has run. The
    // clock is fixed to keep the dialogs independent of the day the test runs.
    void SetUp() override {
        TempFolderTest::SetUp();
        setClockForTests(LocalDateTime{2026, 12, 22, 10, 0, 0, 2});
        test::writeDatabaseWith({"May,  1:Marie (1970)"});
        settings.countdownDate = "31-12-2005";
        settings.countdownTitle = "New year";
        settings.fontNames.fill("Courier New");
        settings.fontSizes.fill(10);
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        TempFolderTest::TearDown();
    }

    Settings settings;
    MessageRecorder recorder;
};

TEST_F(DefaultButtonTest, TheFramedButtonIsTheOneEnterPresses) {
    const Case cases[] = {
        {"Edit Birthdays at opening", plain<EditBirthdaysDialog>(), nothing, "Close"},
        {"Edit Birthdays after a name is selected", plain<EditBirthdaysDialog>(),
         [](QDialog& d) { selectName(d, QStringLiteral("Marie ")); }, "Add"},
        {"Edit Birthdays with the focus on Change", plain<EditBirthdaysDialog>(),
         [](QDialog& d) {
             // The same selection without the focus step expects "Add" in the row above, so here
             // it is the focus on Change that moves the frame.
             selectName(d, QStringLiteral("Marie "));
             test::pushButton(d, "Change")->setFocus();
         },
         "Change"},
        {"Search at opening", plain<SearchDialog>(), nothing, "Close"},
        {"Search after a name is typed", plain<SearchDialog>(),
         [](QDialog& d) { QTest::keyClicks(test::field(d, "Name to search for"), "Ma"); },
         "Search for name: Search"},
        {"Search after a day is stepped", plain<SearchDialog>(),
         [](QDialog& d) {
             // The focus ends in the name field although the day was the last thing changed. The
             // expected button shows that the change decides here, not the field with the focus.
             QTest::keyClick(test::field(d, "Day"), Qt::Key_Up);
             test::field(d, "Name to search for")->setFocus();
         },
         "Search for birthday: Search"},
        {"View settings at opening", viewSettings(), nothing, "OK"},
        {"View settings in a field", viewSettings(),
         [](QDialog& d) { test::field(d, "Days to look in the future")->setFocus(); }, "OK"},
        {"Choose date at opening", withSettings<CountdownDateDialog>(), nothing, "Ok"},
        {"Font settings at opening", withSettings<FontSettingsDialog>(), nothing, "Cancel"},
        {"About box", plain<AboutDialog>(), nothing, "OK"},
        {"Help window", [](Settings&) { return std::make_unique<HelpWindow>("."); }, nothing,
         "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> dialog = c.open(settings);
        dialog->show();
        // Focus and default frames depend on the window being active, so the test stops here if
        // activation does not happen.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        c.act(*dialog);
        // The frame is read before Enter is sent, because the pressed button may close the dialog
        // or move the frame.
        EXPECT_EQ(framedButtons(*dialog), QStringList{QString::fromLatin1(c.pressed)});
        EXPECT_EQ(pressEnter(*dialog), QString::fromLatin1(c.pressed));
    }
}

} // namespace
} // namespace fenra
