// Adding a dialog is one line here: its "show" operation assigned to its entry.
#include "gui/dialog_shows.h"

#include "gui/desktop_choices_store.h"
#include "gui/change_color.h"
#include "gui/edit_bday.h"
#include "gui/search.h"
#include "gui/view_dialog.h"
#include "gui/about_fenra.h"
#include "gui/help.h"

namespace fenra {

DialogShows MakeDialogShows(Settings& settings, QWidget* parent) {
    DialogShows shows;
    shows.About = ShowAboutBox;
    shows.Help = ShowHelpWindow;
    shows.Fonts = [&settings, parent] { ShowFontDialog(settings, parent); };
    shows.Search = [parent] { ShowSearchDialog(parent); };
    shows.EditBirthdays = [parent] { ShowEditBirthdaysDialog(parent); };
    shows.View = [&settings, parent] {
        DesktopChoices desktop = StoredDesktopChoices();
        const DesktopChoices before = desktop;
        ShowViewDialog(settings, desktop, parent);
        StoreDesktopChoices(before, desktop);
    };
    return shows;
}

} // namespace fenra
