// Adding a dialog is one line here: its "show" operation assigned to its entry.
#include "app/dialog_shows.h"

#include "app/desktop_choices_store.h"
#include "dialogs/change_color.h"
#include "dialogs/edit_bday.h"
#include "dialogs/search.h"
#include "dialogs/view_dialog.h"
#include "shell/about_fenra.h"
#include "shell/help.h"

namespace fenra {

// The lambdas hold settings by reference and parent as a plain pointer, so settings must outlive
// the returned shows.
DialogShows MakeDialogShows(Settings& settings, QWidget* parent) {
    DialogShows shows;
    shows.About = ShowAboutBox;
    shows.Help = ShowHelpWindow;
    shows.Fonts = [&settings, parent] { ShowFontDialog(settings, parent); };
    shows.Search = [parent] { ShowSearchDialog(parent); };
    shows.EditBirthdays = [parent] { ShowEditBirthdaysDialog(parent); };
    shows.View = [&settings, parent] {
        // Read anew at each opening. The dialog gets desktop to edit while before keeps the
        // starting values, so StoreDesktopChoices can tell which choices changed.
        DesktopChoices desktop = StoredDesktopChoices();
        const DesktopChoices before = desktop;
        ShowViewDialog(settings, desktop, parent);
        StoreDesktopChoices(before, desktop);
    };
    return shows;
}

} // namespace fenra
