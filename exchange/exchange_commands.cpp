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
#include <limits>

namespace fenra {

namespace {

std::vector<std::string> exportLines(const std::vector<StoredBirthday>& birthdays,
                                     ExportFormat format) {
    return format == ExportFormat::Calendar ? calendarLines(birthdays, std::time(nullptr))
                                            : addressBookLines(birthdays);
}

CardFile readCards(const std::string& file) {
    std::string text;
    try {
        text = readAddressBookFile(file);
    } catch (const IoError& error) {
        throw FenraError("Could not read " + file + ": " + error.what());
    }
    CardFile cards = parseCards(text);
    if (cards.cards == 0) {
        throw FenraError("Could not read " + file + ": it holds no vCard (no BEGIN:VCARD line)");
    }
    return cards;
}

// The target's own failures come without a name, so a missing database says it is the one.
std::vector<StoredBirthday> birthdaysOf(const std::string& databasePath) {
    try {
        return readBirthdays(databasePath);
    } catch (const IoError& error) {
        throw IoError(databasePath + ": " + error.what());
    }
}

ImportReport intoDatabase(const std::string& databasePath, const CardFile& cards, int currentYear) {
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
    return intoDatabase(databasePath, readCards(file), currentYear);
}

std::optional<ExportFormat> exportFormatOf(const std::string& file) {
    const std::string lower = asciiLowerCase(file);
    const auto endsWith = [&](std::string_view end) {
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
    const std::vector<StoredBirthday> birthdays = birthdaysOf(databasePath);
    const std::vector<std::string> lines = exportLines(birthdays, format);
    ReplacingTextWriter writer(file, file + ".part");
    for (const std::string& line : lines) {
        writer.writeLine(line);
    }
    writer.commit();
    return birthdays.size();
}

int importCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    try {
        const CardFile cards = readCards(file);
        ensureDatabase(DatabaseFile);
        const ImportReport report = intoDatabase(DatabaseFile, cards, currentDateTime().year);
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
