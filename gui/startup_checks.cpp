/*
 * Checks for the database and a leftover old list, talks to the user through message boxes and
 * returns whether the database was there.
 */
#include "gui/startup_checks.h"

#include "core/file_system.h"
#include "data/database.h"
#include "widgets/messages.h"

namespace fenra {

namespace {

constexpr const char* OldListFile = "fenra.lst";

void reportMissingDatabase() {
    // An old list beside the missing database can still be translated, so the message then names
    // fenrato2 instead of a reinstall.
    const QString text =
        fileExists(OldListFile)
            ? QStringLiteral("The file fenra.fdb is missing! Please run `fenrato2` first")
            : QStringLiteral("The file fenra.fdb is missing! Please reinstall!");
    showMessageBox(text, QStringLiteral("Error !"));
}

} // namespace

bool checkStartFiles() {
    const bool databaseFound = fileExists(DatabaseFile);
    if (!databaseFound) {
        reportMissingDatabase();
    }
    if (fileExists(OldListFile) &&
        askYesNo(QStringLiteral("I found `fenra.lst`!\nDo you want to delete this ?\n(if no, run "
                                "fenrato2, to translate the file to a fenra 2.0 database)"))) {
        deleteFile(OldListFile);
    }
    // Deleting the old list has no influence on this result.
    return databaseFound;
}

} // namespace fenra
