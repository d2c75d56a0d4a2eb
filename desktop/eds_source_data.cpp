/*
 * Goes through a key file line by line, remembering the current section, and takes three keys from
 * the Data Source section. Absent keys leave the struct's defaults.
 */
#include "desktop/eds_source_data.h"

#include <QStringList>

namespace fenra {

EdsSourceData parseEdsSourceData(const QString& keyFile) {
    EdsSourceData data;
    QString section;
    for (const QString& rawLine : keyFile.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            // The section's presence alone marks an address book; its keys are not read.
            data.addressBook = data.addressBook || section == QLatin1String("Address Book");
            continue;
        }
        if (section != QLatin1String("Data Source")) {
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        // Split at the first equals sign, so "DisplayName=a=b" gives "a=b".
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("DisplayName")) {
            data.displayName = value;
        } else if (key == QLatin1String("Parent")) {
            data.parent = value;
        } else if (key == QLatin1String("Enabled")) {
            // Only these two exact spellings switch a source off; an empty value leaves it on.
            data.enabled = value != QLatin1String("false") && value != QLatin1String("0");
        }
    }
    return data;
}

} // namespace fenra
