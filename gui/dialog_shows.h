// The dialog each command of the main window opens, one "show" operation per dialog.
#pragma once

#include "data/settings.h"

#include <functional>

class QWidget;

namespace fenra {

/// Each shows its dialog modally.
struct DialogShows {
    std::function<void()> About;
    std::function<void()> Search;
    std::function<void()> Help;
    std::function<void()> Fonts;
    std::function<void()> View;
    std::function<void()> EditBirthdays;
};

/// The program's dialogs, editing `settings` in place and owned by `parent` while open.
DialogShows makeDialogShows(Settings& settings, QWidget* parent);

} // namespace fenra
