// Fenra started at log-in: an XDG autostart entry, $XDG_CONFIG_HOME/autostart/fenra.desktop.
#pragma once

namespace fenra {

inline constexpr const char* NotUtf8FolderText =
    "Fenra cannot start at log-in from this folder: the desktop's log-in entries hold UTF-8 "
    "names only, and the name of this folder (or of the program) is none";

/// False when the program's path or the working folder is no UTF-8 name: the desktop refuses
/// an autostart entry holding it whole, and Fenra would then never start at log-in.
bool canStartAtLogin();

/// The autostart entry is there (also one the user put there by hand).
bool startsAtLogin();

/// Writes the autostart entry, made from the installed desktop entry, to start this program
/// in the working folder; or removes it. Throws IoError when that fails, NotUtf8FolderText
/// where it cannot be.
void setStartAtLogin(bool on);

} // namespace fenra
