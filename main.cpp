// The window program: the main window with its single instance, and --import and --export.
#include "cli/command_line_options.h"
#include "cli/exchange_options.h"
#include "desktop/icon_resource.h"
#include "desktop/platform_choice.h"
#include "desktop/read_ahead.h"
#include "desktop/single_instance.h"
#include "desktop/termination_signals.h"
#include "gui/main_window.h"
#include "widgets/guard.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (const std::optional<int> status = fenra::runCommandLine(
            argc, argv, {fenra::importFromCommandLine, fenra::exportFromCommandLine})) {
        return *status;
    }
    // Under a file-size limit a write then fails with "Disk full" instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    fenra::preferX11Platform();
    // Read ahead while Qt starts and the window is made, each on a thread of its own.
    std::jthread fontConfiguration(fenra::readFontConfiguration);
    QApplication application(argc, argv);
    std::jthread imageReaders(fenra::listImageReaders);
    fenra::forgetPlatformChoice();
    // The installed desktop entry: Wayland compositors and docks find the icon and name there.
    QGuiApplication::setDesktopFileName(QStringLiteral("fenra"));
    fenra::SingleInstance instance(QDir::currentPath());
    if (!instance.isFirst()) {
        if (!instance.reachedRunningInstance()) {
            std::fputs("fenra: already running in this folder, in another session\n", stderr);
        }
        return 0;
    }
    // Once the window is up: the window icon is read where the window is made.
    QTimer::singleShot(
        0, [] { QApplication::setWindowIcon(fenra::loadIconResource(QStringLiteral("ICON_1"))); });
    fenra::Settings settings;
    fontConfiguration.join();
    fenra::MainWindow mainWindow(settings);
    // A second start brings the window back, from the tray too.
    QObject::connect(&instance, &fenra::SingleInstance::activationRequested, &mainWindow,
                     fenra::guarded([&mainWindow] { mainWindow.showFromTray(); }));
    // Ending the session saves as closing the window does, at start-up too: an open dialog is
    // closed and the window is never shown.
    fenra::TerminationSignals termination;
    bool ending = false;
    QObject::connect(&termination, &fenra::TerminationSignals::received, &mainWindow,
                     [&mainWindow, &ending] {
                         ending = true;
                         // Before the save, whose error box must not hold the end up either.
                         fenra::endModalDialogs();
                         mainWindow.close();
                         QCoreApplication::exit(0);
                     });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainWindow,
                     fenra::guarded([&mainWindow] { mainWindow.saveSettings(); }));
    fenra::runGuarded([&] { mainWindow.startUp(); });
    if (ending) {
        return 0;
    }
    if (!mainWindow.startsInTray()) {
        mainWindow.show();
        // Window managers map a window started without a user's time inactive.
        mainWindow.activateWindow();
    }
    return mainWindow.endsAtStartUp() ? 0 : QApplication::exec();
}
