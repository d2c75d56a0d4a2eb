// Which Qt platform the program runs on when the user chose none.
#pragma once

namespace fenra {

/// Before the application object: X11 wherever an X server is there, also in a Wayland session,
/// because the stored window place and the hidden task-bar entry need it. A platform the user
/// set in QT_QPA_PLATFORM wins; without DISPLAY, Qt's own choice (native Wayland) stays.
/// Pictures go to the X server without shared memory unless QT_XCB_NO_MITSHM says otherwise.
void preferX11Platform();

/// After the application object: programs Fenra starts (the browser) do not inherit the choice.
void forgetPlatformChoice();

} // namespace fenra
