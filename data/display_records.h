// The three display records of the main window (past days, today, coming days) and how one
// entry of a day line becomes a date text, a name and an age text in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// The texts of one kind for the entries of a record. It grows as needed, so no birthday
/// found is ever dropped.
using ColumnTexts = std::vector<std::string>;

/// Entry k is (dates[k], names[k], ages[k]); entries in the order they were found. Texts are
/// UTF-8: names from address books need not fit Windows-1252.
struct ListColumns {
    ColumnTexts dates;
    ColumnTexts names;
    ColumnTexts ages;

    std::size_t size() const { return dates.size(); }
};

struct DisplayRecords {
    ListColumns past;
    ListColumns today;
    ListColumns future;
};

/// Empties the three records.
void clearDisplayBuffers(DisplayRecords& records);

/// How entries are written.
struct EntryFormat {
    bool showAge = false;
    bool dateShort = false;
};

/// Where and when a birthday falls: `yearOffset` is -1, 0 or +1 and the age is the one reached
/// in `thisYear` + `yearOffset`; `month` is 1 to 12.
struct BirthdayPlace {
    int thisYear = 0;
    int yearOffset = 0;
    int todayNumber = 0;
    int birthdayNumber = 0;
    int month = 0;
    int day = 0;
};

/// The record a birthday at `place` goes into: past, today or future by its day numbers.
ListColumns& recordFor(DisplayRecords& records, const BirthdayPlace& place);

/// Appends one entry of a day line ("Tobrin (1975)", Windows-1252) to its record.
void addBirthdayEntry(DisplayRecords& records, const EntryFormat& format, std::string_view entry,
                      const BirthdayPlace& place);

/// Appends an address book's person (UTF-8 `name`, `year` 0 when unknown) the same way.
void addPersonEntry(DisplayRecords& records, const EntryFormat& format, const std::string& name,
                    int year, const BirthdayPlace& place);

} // namespace fenra
