/*
 * Runs imports and exports from file to database and back, turning failures into texts that say
 * which side failed. An import parses the whole card file before it touches the database; an
 * export streams each birthday from the database through a calendar or card writer into a
 * replacing writer, which is committed last. The two commands at the end wrap these steps for the
 * command line, with streams for output and an exit status for the outcome.
 */
#include "exchange/exchange_commands.h"

#include "core/ascii_case.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/file_system.h"
#include "core/text_writer.h"
#include "data/birthday_list.h"
#include "data/database.h"
#include "exchange/address_book_file.h"
#include "exchange/calendar_export.h"
#include "exchange/card_export.h"
#include "exchange/import_report.h"
#include "exchange/visible_text.h"

#include <ctime>
#include <functional>
#include <limits>

namespace fenra {

namespace {

CardFile readCards(const std::string& file) {
    std::string text;
    try {
        text = readAddressBookFile(file);
    } catch (const IoError& error) {
        throw FenraError("Could not read " + file + ": " + error.what());
    }
    CardFile cards = parseCards(text);
    // Text without a single card is taken as the wrong kind of file and refused here, before the
    // database is opened, rather than reported as an import of nothing.
    if (cards.cards == 0) {
        throw FenraError("Could not read " + file + ": it holds no vCard (no BEGIN:VCARD line)");
    }
    return cards;
}

// The target's own failures come without a name, so a failing database says it is the one.
// Each birthday is written as it is read, so that no export holds the whole file.
void forEachBirthdayOf(const std::string& databasePath,
                       const std::function<void(const StoredBirthday&)>& write) {
    try {
        forEachBirthday(databasePath, [&](const StoredBirthday& birthday) {
            try {
                write(birthday);
            } catch (const IoError& error) {
                // Changes the type so that the outer handler, which catches only IoError, lets a
                // failure of the target through; otherwise it would be reported under the
                // database's path.
                throw FenraError(error.what());
            }
        });
    } catch (const IoError& error) {
        throw IoError(databasePath + ": " + error.what());
    }
}

std::size_t writeCalendar(const std::string& databasePath, TextWriter& out) {
    std::size_t count = 0;
    // The constructor already writes the calendar's head, so an empty database still gives a
    // complete calendar once finish() adds the end line. The time is taken once, so every event of
    // an export carries the same stamp.
    CalendarWriter calendar(out, std::time(nullptr));
    forEachBirthdayOf(databasePath, [&](const StoredBirthday& birthday) {
        calendar.add(birthday);
        ++count;
    });
    calendar.finish();
    return count;
}

std::size_t writeAddressBook(const std::string& databasePath, TextWriter& out) {
    std::size_t count = 0;
    AddressBookWriter addressBook(out);
    forEachBirthdayOf(databasePath, [&](const StoredBirthday& birthday) {
        addressBook.add(birthday);
        ++count;
    });
    return count;
}

ImportReport intoDatabase(const std::string& databasePath, const CardFile& cards, int currentYear) {
    // The IoError becomes a FenraError whose text names the database and tells the user that
    // nothing was changed, which rests on importBirthdays keeping the old contents when it fails.
    try {
        return importBirthdays(databasePath, cards, currentYear);
    } catch (const IoError& error) {
        throw FenraError("Could not add the birthdays to " + databasePath + ": " + error.what() +
                         "; it is unchanged");
    }
}

} // namespace

ImportReport importAddressBook(const std::string& file, const std::string& databasePath,
                               int currentYear) {
    // readCards runs to its end before intoDatabase starts, so a card file that fails to read
    // leaves the database alone.
    return intoDatabase(databasePath, readCards(file), currentYear);
}

std::optional<ExportFormat> exportFormatOf(const std::string& file) {
    const std::string lower = asciiLowerCase(file);
    const auto endsWith = [&](std::string_view end) {
        // The strict comparison asks for at least one character before the extension: "a.ics"
        // passes with 5 > 4, a bare ".ics" does not. It also keeps the subtraction below from
        // wrapping on short names.
        return lower.size() > end.size() &&
               lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    };
    if (endsWith(".ics")) {
        return ExportFormat::Calendar;
    }
    if (endsWith(".vcf")) {
        return ExportFormat::AddressBook;
    }
    return std::nullopt;
}

std::size_t exportBirthdays(const std::string& databasePath, const std::string& file,
                            ExportFormat format) {
    // The text goes to the name with ".part" added, "b.ics.part" for "b.ics". An exception from
    // either writer skips commit(), the step that puts the new text in place of the old file.
    ReplacingTextWriter writer(file, file + ".part");
    const std::size_t count = format == ExportFormat::Calendar
                                  ? writeCalendar(databasePath, writer)
                                  : writeAddressBook(databasePath, writer);
    writer.commit();
    return count;
}

int importCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    try {
        const CardFile cards = readCards(file);
        // Comes after readCards so that a mistyped or unreadable file does not leave a new
        // database behind in the working folder.
        ensureDatabase(DatabaseFile);
        const ImportReport report = intoDatabase(DatabaseFile, cards, currentDateTime().year);
        // The largest possible limit leaves only the cap of CountedList itself: up to 1000 refused
        // people and 1000 unreadable cards are listed.
        for (const std::string& line :
             reportLines(report, std::numeric_limits<std::size_t>::max())) {
            out << line << '\n';
        }
        // The birthdays are in by now: 1 would say that nothing changed.
        if (!out.flush()) {
            err << "The birthdays were imported, but the report could not be written\n";
        }
        return 0;
    } catch (const FenraError& error) {
        err << visibleControls(error.what()) << '\n';
        return 1;
    }
}

int exportCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    // The name is checked before anything is opened, so an unsupported extension creates no file.
    const std::optional<ExportFormat> format = exportFormatOf(file);
    if (!format) {
        err << "Could not export to " << file << ": the name must end in .ics or .vcf\n";
        return 1;
    }
    try {
        const std::size_t count = exportBirthdays(DatabaseFile, file, *format);
        out << "Exported " << count << (count == 1 ? " birthday" : " birthdays") << " to " << file
            << '\n';
        return 0;
    } catch (const FenraError& error) {
        err << "Could not export to " << file << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace fenra
