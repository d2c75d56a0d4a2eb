// What Qt reads on the GUI thread before the main window's first frame, read ahead on threads
// of their own while the window is made.
#pragma once

namespace fenra {

/// Fontconfig's configuration and caches (some 5 ms). Wait for it before the first font is
/// used, so that Qt does not read them a second time beside it.
void readFontConfiguration();

/// The list of Qt's image reader plugins, which Qt reads before its first picture (the menu
/// bar's own button has one); once there is an application.
void listImageReaders();

} // namespace fenra
