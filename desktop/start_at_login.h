// Fenra started at log-in: an XDG autostart entry, $XDG_CONFIG_HOME/autostart/fenra.desktop.
#pragma once

namespace fenra {

/// The autostart entry is there (also one the user put there by hand).
bool startsAtLogin();

/// Writes the autostart entry, made from the installed desktop entry, to start this program
/// in the working folder; or removes it. Throws IoError when that fails.
void setStartAtLogin(bool on);

} // namespace fenra
