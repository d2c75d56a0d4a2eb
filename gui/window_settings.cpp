#include "gui/window_settings.h"

#include "data/default_settings.h"
#include "data/settings_file.h"
#include "widgets/color.h"
#include "widgets/font_style.h"
#include "widgets/guard.h"
#include "widgets/messages.h"

#include <QWidget>

namespace fenra {

namespace {

constexpr int DefaultLeft = 284;
constexpr int DefaultTop = 247;
// The design fonts are given in pixels at this resolution; their size in points follows from it.
constexpr int DesignPixelsPerInch = 96;

int pointSizeOf(const QFont& font) {
    if (font.pointSize() > 0) {
        return font.pointSize();
    }
    return (font.pixelSize() * 72 + DesignPixelsPerInch / 2) / DesignPixelsPerInch;
}

} // namespace

WindowSettings::WindowSettings(QWidget& window, Settings& settings)
    : m_window(window), m_settings(settings) {}

void WindowSettings::takeDefaults(const std::array<DesignFont, 6>& fonts) {
    m_window.move(DefaultLeft, DefaultTop);
    for (std::size_t target = DateLine; target <= ComingList; ++target) {
        const DesignFont& design = fonts[target];
        m_settings.fontNames[target] = "Courier New";
        m_settings.fontStyles[target] = styleBitsOf(design.font);
        m_settings.fontSizes[target] = pointSizeOf(design.font);
        m_settings.fontColors[target] = toColorRef(design.colour);
    }
    applyDefaultSettings(m_settings);
}

void WindowSettings::load(const std::function<void()>& afterTraySection) {
    SettingsReadSteps steps;
    steps.placeWindow = [this](const WindowPlace& at) { placeFromFile(at); };
    steps.afterTraySection = afterTraySection;
    steps.afterSizes = [this] { checkFontSizes(); };
    runGuarded([&] { readSettingsFile(SettingsFile, SettingsScratchFile, m_settings, steps); });
}

void WindowSettings::save() const {
    writeSettingsFile(SettingsFile, SettingsScratchFile, m_settings, outerPlace());
}

void WindowSettings::checkFontSizes() {
    if (correctFontSizes(m_settings.fontSizes)) {
        showMessage(QStringLiteral(
            "The inifile containted an illegal sizefor certain items. This error is corrected"));
    }
}

void WindowSettings::placeFromFile(const WindowPlace& at) {
    // The file holds the outer size; the frame the window manager adds is taken off it.
    const QSize frame = m_window.frameGeometry().size() - m_window.size();
    m_window.move(at.left, at.top);
    m_window.resize(at.width - frame.width(), at.height - frame.height());
    m_loadedPlace = QRect(at.left, at.top, at.width, at.height);
    m_placedSize = m_window.size();
}

WindowPlace WindowSettings::outerPlace() const {
    const QRect outer = m_window.frameGeometry();
    const bool framed = outer.size() != m_window.size();
    // Unframed, the frame is unknown and the file's place is the best there is; framed but
    // never laid out since, the inside still holds the file's outer size. Either way the
    // file gets back what it held rather than a size that grows by the frame at every start.
    if (m_loadedPlace.isValid() && (!framed || m_window.size() == m_placedSize)) {
        const QPoint at = framed ? outer.topLeft() : m_loadedPlace.topLeft();
        return {at.x(), at.y(), m_loadedPlace.width(), m_loadedPlace.height()};
    }
    return {outer.x(), outer.y(), outer.width(), outer.height()};
}

} // namespace fenra
