// Adding a dialog is one line here: its "show" operation assigned to its entry.
#include "gui/dialog_shows.h"

#include "gui/about_dialog.h"
#include "gui/desktop_choices_store.h"
#include "gui/edit_birthdays_dialog.h"
#include "gui/font_settings_dialog.h"
#include "gui/help_window.h"
#include "gui/search_dialog.h"
#include "gui/view_settings_dialog.h"

namespace fenra {

// The operations hold `settings`, `startFolder` and `people` by reference and read them at each
// opening, so all three must outlive the returned object.
DialogShows makeDialogShows(Settings& settings, const std::string& startFolder,
                            const std::vector<AddressBookPerson>& people, QWidget* parent) {
    DialogShows shows;
    shows.about = showAboutBox;
    shows.help = [&startFolder] { showHelpWindow(startFolder); };
    shows.fonts = [&settings, parent] { showFontDialog(settings, parent); };
    shows.search = [parent, &people] { showSearchDialog(parent, people); };
    shows.editBirthdays = [parent] { showEditBirthdaysDialog(parent); };
    shows.view = [&settings, parent] {
        DesktopChoices desktop = storedDesktopChoices();
        // The copy keeps the state from before the dialog, against which storeDesktopChoices finds
        // what to write. If showViewDialog throws, nothing is stored.
        const DesktopChoices before = desktop;
        showViewDialog(settings, desktop, parent);
        storeDesktopChoices(before, desktop);
    };
    return shows;
}

} // namespace fenra
