// Opening web pages in the user's default web browser, or telling the user it cannot.
#pragma once

#include "core/desktop_entry.h"

#include <QString>
#include <optional>
#include <string_view>

namespace fenra {

/// The desktop's default handler of web addresses. Warns, and gives nothing, when there is
/// none.
std::optional<DesktopEntry> findDefaultBrowser();

/// Starts the program on the address, by its own Exec line; warns, naming `programName`, when
/// there is no program or it cannot start.
void launchProgram(const std::optional<DesktopEntry>& program, std::string_view address,
                   const QString& programName);

} // namespace fenra
