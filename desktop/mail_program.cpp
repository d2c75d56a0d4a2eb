#include "desktop/mail_program.h"

#include "core/default_application.h"
#include "core/exec_arguments.h"
#include "desktop/process.h"

#include <QRegularExpression>
#include <QUrl>
#include <cstdio>

namespace fenra {

bool isMailAddress(const QString& address) {
    // One local part and one domain, nothing a mailto: address could read as more headers or
    // more recipients.
    static const QRegularExpression plain(
        QStringLiteral("\\A[^\\s\\p{Cc}@?&#%,;:<>\"()\\[\\]\\\\]+@"
                       "[^\\s\\p{Cc}@?&#%,;:<>\"()\\[\\]\\\\]+\\z"));
    return plain.match(address).hasMatch();
}

void writeMailTo(const QString& address, const QString& subject) {
    const QByteArray url = "mailto:" + QUrl::toPercentEncoding(address, "@") +
                           "?subject=" + QUrl::toPercentEncoding(subject);
    const auto program = defaultApplication("x-scheme-handler/mailto");
    if (!program || !startProgram(execArguments(*program, url.toStdString()))) {
        std::fputs("Unable to start your mail program\n", stderr);
    }
}

} // namespace fenra
