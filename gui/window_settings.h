// fenra.ini read into the program's settings and written back, with the main window's place
// in the outer sizes the file holds.
#pragma once

#include "data/settings.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <array>
#include <functional>

class QWidget;

namespace fenra {

struct WindowPlace;

/// A control's design font and text colour, as a first start takes them into the settings.
struct DesignFont {
    QFont font;
    QColor colour;
};

class WindowSettings final {
public:
    WindowSettings(QWidget& window, Settings& settings);

    /// What a first start sets, without writing it: the default place, the fonts of the date,
    /// countdown and moon lines and of the past, today and coming lists, and the defaults.
    void takeDefaults(const std::array<DesignFont, 6>& fonts);
    /// Reads fenra.ini over the settings, placing the window on the way; `afterTraySection`
    /// runs right after the tray section. What a damaged file cannot give keeps its value, and
    /// the error is shown once, so the caller's start-up goes on.
    void load(const std::function<void()>& afterTraySection);
    /// Writes fenra.ini with the window's place.
    void save() const;

private:
    void placeFromFile(const WindowPlace& at);
    /// The outer place and size that fenra.ini holds.
    WindowPlace outerPlace() const;
    void checkFontSizes();

    QWidget& m_window;
    Settings& m_settings;
    /// The outer place read from fenra.ini, and the inside size it gave the window.
    QRect m_loadedPlace;
    QSize m_placedSize;
};

} // namespace fenra
