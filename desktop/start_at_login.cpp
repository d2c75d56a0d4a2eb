/*
 * Turns the start at log-in on and off by writing or removing one desktop file in the user's
 * autostart folder; whether that file exists is the whole state. Writing checks the names first,
 * then makes the folder, builds the text from the installed desktop entry or the built-in one, and
 * replaces the file in one step. Failures reach the caller as IoError.
 */
#include "desktop/start_at_login.h"

#include "core/autostart_entry.h"
#include "core/errors.h"
#include "core/fenra_programs.h"
#include "core/file_system.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>

namespace fenra {

namespace {

const QString EntryName = QStringLiteral("fenra.desktop");

// For a Fenra that was never installed, as its own desktop entry reads.
constexpr const char* BuiltInEntry = "[Desktop Entry]\n"
                                     "Type=Application\n"
                                     "Name=Fenra\n"
                                     "GenericName=Birthday Reminder\n"
                                     "Comment=Reminds you of the birthdays of your family and "
                                     "friends\n"
                                     "Exec=fenra\n"
                                     "Icon=fenra\n"
                                     "Terminal=false\n";

QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString entryPath() {
    return autostartFolder() + QLatin1Char('/') + EntryName;
}

QByteArray installedEntry() {
    // locate() gives an empty name when no entry is installed, which leads to the built-in one.
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, EntryName));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        return file.readAll();
    }
    return BuiltInEntry;
}

// The text comes from whatever errno holds at this moment, so a call made in between can change
// the message.
[[noreturn]] void fail() {
    throw IoError(ioErrorText(errno));
}

// Decoding replaces invalid bytes with U+FFFD, so they do not survive the round trip: a lone byte
// FF comes back as EF BF BD.
bool isUtf8(const std::string& name) {
    return QString::fromUtf8(name).toStdString() == name;
}

// The command beside this window program, as the desktop entry starts it.
std::string commandPath() {
    const std::optional<std::string> command = programBesideThisOne(CommandProgramName);
    if (!command) {
        fail();
    }
    return *command;
}

bool commandPathIsUtf8() {
    const std::optional<std::string> command = programBesideThisOne(CommandProgramName);
    return command && isUtf8(*command);
}

void writeEntry() {
    if (!canStartAtLogin()) {
        throw IoError(NotUtf8FolderText);
    }
    if (!QDir().mkpath(autostartFolder())) {
        fail();
    }
    const std::string entry =
        autostartEntry(installedEntry().toStdString(), commandPath(), currentDirectory());
    // In place only once it is whole.
    QSaveFile file(entryPath());
    // A short write counts as a failure too. Without commit() the new text is discarded and an
    // earlier entry stays as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(entry.data(), static_cast<qint64>(entry.size())) !=
            static_cast<qint64>(entry.size()) ||
        !file.commit()) {
        fail();
    }
}

} // namespace

bool canStartAtLogin() {
    return commandPathIsUtf8() && isUtf8(currentDirectory());
}

bool startsAtLogin() {
    return QFile::exists(entryPath());
}

// remove() also returns false when there was no file, so only an entry that is still there counts
// as a failure; switching off twice is no error.
void setStartAtLogin(bool on) {
    if (on) {
        writeEntry();
    } else if (!QFile::remove(entryPath()) && startsAtLogin()) {
        fail();
    }
}

} // namespace fenra
