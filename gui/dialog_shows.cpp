// Adding a dialog is one line here: its "show" operation assigned to its entry.
#include "gui/dialog_shows.h"

#include "gui/about_fenra.h"
#include "gui/change_color.h"
#include "gui/desktop_choices_store.h"
#include "gui/edit_bday.h"
#include "gui/help.h"
#include "gui/search.h"
#include "gui/view_dialog.h"

namespace fenra {

DialogShows makeDialogShows(Settings& settings, QWidget* parent) {
    DialogShows shows;
    shows.About = showAboutBox;
    shows.Help = showHelpWindow;
    shows.Fonts = [&settings, parent] { showFontDialog(settings, parent); };
    shows.Search = [parent] { showSearchDialog(parent); };
    shows.EditBirthdays = [parent] { showEditBirthdaysDialog(parent); };
    shows.View = [&settings, parent] {
        DesktopChoices desktop = storedDesktopChoices();
        const DesktopChoices before = desktop;
        showViewDialog(settings, desktop, parent);
        storeDesktopChoices(before, desktop);
    };
    return shows;
}

} // namespace fenra
