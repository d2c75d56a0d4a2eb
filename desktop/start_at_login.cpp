#include "desktop/start_at_login.h"

#include "core/autostart_entry.h"
#include "core/errors.h"
#include "core/fenra_programs.h"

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
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, EntryName));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        return file.readAll();
    }
    return BuiltInEntry;
}

[[noreturn]] void fail() {
    throw IoError(ioErrorText(errno));
}

void writeEntry() {
    if (!QDir().mkpath(autostartFolder())) {
        fail();
    }
    // The command beside this window program, as the desktop entry starts it.
    const std::optional<std::string> command = programBesideThisOne(CommandProgramName);
    if (!command) {
        fail();
    }
    const std::string entry = autostartEntry(installedEntry().toStdString(), *command,
                                             QFile::encodeName(QDir::currentPath()).toStdString());
    // In place only once it is whole.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(entry.data(), static_cast<qint64>(entry.size())) !=
            static_cast<qint64>(entry.size()) ||
        !file.commit()) {
        fail();
    }
}

} // namespace

bool startsAtLogin() {
    return QFile::exists(entryPath());
}

void setStartAtLogin(bool on) {
    if (on) {
        writeEntry();
    } else if (!QFile::remove(entryPath()) && startsAtLogin()) {
        fail();
    }
}

} // namespace fenra
