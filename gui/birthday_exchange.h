// File > "Import birthdays..." and "Export birthdays...": address books in, calendars and
// address books out, through the same functions as the command line.
#pragma once

class QWidget;

namespace fenra {

/// Asks for an address book and adds its birthdays to the database, reporting what it did.
/// A file that cannot be read shows its error and leaves the database as it was.
void chooseAndImportBirthdays(QWidget* parent);

/// Asks for a file and writes the database's birthdays in the format its name ends in
/// (iCalendar when the name says none), reporting how many.
void chooseAndExportBirthdays(QWidget* parent);

} // namespace fenra
