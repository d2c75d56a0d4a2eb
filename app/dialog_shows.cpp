// Adding a dialog is one line here: its "show" operation assigned to its entry.
#include "app/dialog_shows.h"

namespace fenra {

DialogShows MakeDialogShows([[maybe_unused]] Settings& settings, [[maybe_unused]] QWidget* parent) {
    DialogShows shows;
    return shows;
}

} // namespace fenra
