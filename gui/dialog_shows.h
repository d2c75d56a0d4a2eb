// The dialog each command of the main window opens, one "show" operation per dialog.
#pragma once

#include "data/address_book_person.h"
#include "data/settings.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace fenra {

/// Each shows its dialog modally.
struct DialogShows {
    std::function<void()> about;
    std::function<void()> search;
    std::function<void()> help;
    std::function<void()> fonts;
    std::function<void()> view;
    std::function<void()> editBirthdays;
};

/// The program's dialogs, editing `settings` in place and owned by `parent` while open.
/// `startFolder` and the address books' `people` are read when a dialog opens.
DialogShows makeDialogShows(Settings& settings, const std::string& startFolder,
                            const std::vector<AddressBookPerson>& people, QWidget* parent);

} // namespace fenra
