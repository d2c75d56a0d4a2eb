// The near-birthday scan: everything the main window shows about today, from fenra.fdb and the
// address books.
#pragma once

#include "core/clock.h"
#include "core/date_format.h"
#include "data/address_book_person.h"
#include "data/display_lists.h"
#include "data/display_records.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fenra {

struct Settings;

/// The settings the scan reads.
struct ScanSettings {
    int lookBack = 0;
    int lookForward = 0;
    int flagDaysBefore = 0;
    bool showAge = false;
    bool shortDate = false;
    bool shortMoon = false;
    std::string countdownDate;
    std::string countdownTitle;
    bool countdownDateOn = false;

    bool operator==(const ScanSettings&) const = default;
};

ScanSettings scanSettingsOf(const Settings& settings);

/// Whether two shown names are one person's: blanks around them left out, A to Z in either case.
bool sameName(std::string_view a, std::string_view b);

/// The three lines are Windows-1252; the records, list lines and tooltip UTF-8, since names
/// from address books need not fit Windows-1252.
struct ScanResult {
    std::string dateLine;
    std::string counterLine;
    std::string moonLine;
    /// The conversion error of a countdown date that cannot be counted; the line stays empty.
    std::optional<std::string> countdownError;
    /// The turning flag starts (the countdown date is today, or a birthday is near).
    bool flagStarts = false;
    DisplayRecords records;
    ColumnWidths widths;
    /// The lines of the past, today and coming lists.
    std::array<std::vector<std::string>, 3> listLines;
    std::string toolTip;
};

/// Fills `result` step by step, the three lines first: when reading the database fails
/// (IoError) or a day field is no number (NumberFormatError), the error is thrown and what was
/// filled before it stays. Lines that break the file's layout (empty lines, lines without
/// comma or colon, day lines after the twelfth month) are passed over; a header without its
/// end line ends before the first day line.
void scanBirthdays(const std::string& databasePath, const LocalDateTime& today,
                   const LocaleNames& localeNames, const ScanSettings& settings,
                   bool turningAllowed, ScanResult& result);

/// The same with the address books' `people` merged in at their days: a person the database
/// names on the same day (or another address book does) shows once.
void scanBirthdays(const std::string& databasePath, std::span<const AddressBookPerson> people,
                   const LocalDateTime& today, const LocaleNames& localeNames,
                   const ScanSettings& settings, bool turningAllowed, ScanResult& result);

} // namespace fenra
