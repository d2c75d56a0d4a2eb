#include "widgets/guard.h"

#include "core/code_page.h"
#include "core/errors.h"
#include "widgets/messages.h"

#include <new>

namespace fenra {

bool runGuarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const FenraError& error) {
        // The program's texts are Windows-1252 (they may quote file contents).
        showError(QString::fromStdString(cp1252ToUtf8(error.what())));
    } catch (const std::bad_alloc&) {
        showError(QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

} // namespace fenra
