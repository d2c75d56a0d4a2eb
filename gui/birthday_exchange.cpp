#include "gui/birthday_exchange.h"

#include "core/clock.h"
#include "core/errors.h"
#include "data/database.h"
#include "exchange/exchange_commands.h"
#include "exchange/import_report.h"
#include "widgets/messages.h"
#include "widgets/open_file_dialog.h"
#include "widgets/save_file_dialog.h"

#include <QFile>
#include <functional>

namespace fenra {

namespace {

// A message box has room for this many names of a kind; the command line lists them all.
constexpr std::size_t ListedInTheBox = 15;

std::string localPath(const QString& file) {
    return QFile::encodeName(file).toStdString();
}

QString reportText(const ImportReport& report) {
    QStringList lines;
    for (const std::string& line : reportLines(report, ListedInTheBox)) {
        lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

/// Runs a step whose failures name a file as the desktop spells it, in UTF-8, where the
/// program's other errors are Windows-1252 text.
void reportingFailures(const std::function<void()>& step) {
    try {
        step();
    } catch (const FenraError& error) {
        showError(QString::fromStdString(error.what()));
    }
}

} // namespace

void chooseAndImportBirthdays(QWidget* parent) {
    OpenFileDialog dialog(parent);
    dialog.setFilter(
        QStringLiteral("Address books (*.vcf; *.vcard)|*.vcf;*.vcard|All files (*.*)|*.*"));
    if (dialog.execute()) {
        reportingFailures([&] {
            showInformation(reportText(importAddressBook(localPath(dialog.fileName()), DatabaseFile,
                                                         currentDateTime().year)));
        });
    }
}

void chooseAndExportBirthdays(QWidget* parent) {
    SaveFileDialog dialog(parent);
    dialog.setFilters({QStringLiteral("iCalendar, for calendars (*.ics)"),
                       QStringLiteral("vCard 4.0, for address books (*.vcf)")});
    if (!dialog.execute()) {
        return;
    }
    const std::string file = localPath(dialog.fileName());
    const std::size_t count =
        exportBirthdays(DatabaseFile, file, exportFormatOf(file).value_or(ExportFormat::Calendar));
    showInformation(QStringLiteral("Exported %1 %2 to %3")
                        .arg(count)
                        .arg(count == 1 ? QStringLiteral("birthday") : QStringLiteral("birthdays"))
                        .arg(dialog.fileName()));
}

} // namespace fenra
