// Import and export as whole commands over files, for the window and the command line alike.
#pragma once

#include "exchange/birthday_import.h"

#include <ostream>
#include <string>

namespace fenra {

/// The two formats of an export, told by the file's extension.
enum class ExportFormat { Calendar, AddressBook };

/// Reads the vCard file and adds its birthdays to the database (importBirthdays). Throws
/// FenraError with a text for the user when the file cannot be read or holds no card, and
/// IoError when the database cannot be read or rewritten; nothing is changed then.
ImportReport importAddressBook(const std::string& file, const std::string& databasePath,
                               int currentYear);

/// Writes every birthday of the database to `file` in the format, replacing it in one step;
/// returns how many. Throws FenraError (IoError) when reading or writing fails; the file
/// then keeps what it held.
std::size_t exportBirthdays(const std::string& databasePath, const std::string& file,
                            ExportFormat format);

/// The format of a file name ending in .ics or .vcf (any case); empty for any other.
std::optional<ExportFormat> exportFormatOf(const std::string& file);

/// `fenra --import FILE` on fenra.fdb in the working folder, written like the program's
/// start-up when it is missing or empty: the report on `out`, a failure on `err`. Exit status 0
/// when the file was read (also when the report then cannot be written, which `err` tells), 1 when
/// it could not be or the database could not be rewritten.
int importCommand(const std::string& file, std::ostream& out, std::ostream& err);

/// `fenra --export FILE`: FILE.ics or FILE.vcf from fenra.fdb in the working folder.
int exportCommand(const std::string& file, std::ostream& out, std::ostream& err);

} // namespace fenra
