// The user's fonts on the main window's three lines and three lists.
#include "gui/main_window.h"

#include "widgets/color.h"
#include "widgets/text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

namespace fenra {

namespace {

constexpr std::uint8_t Bold = 1;
constexpr std::uint8_t Italic = 2;
constexpr std::uint8_t Underline = 4;
constexpr std::uint8_t StrikeOut = 8;

// Starts from the control's current font and overrides only what the settings give, except for the
// style, which is applied in full: value 5 sets bold and underline and clears italic and
// strike-out.
QFont fontOf(const Settings& settings, std::size_t target, const QFont& current) {
    QFont font(current);
    // A face or size that is not set keeps the control's.
    if (!settings.fontNames[target].empty()) {
        font.setFamily(toQt(settings.fontNames[target]));
    }
    const std::uint8_t style = settings.fontStyles[target];
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setUnderline((style & Underline) != 0);
    font.setStrikeOut((style & StrikeOut) != 0);
    if (settings.fontSizes[target] > 0) {
        font.setPointSize(settings.fontSizes[target]);
    }
    return font;
}

// Changes a single palette role and keeps the rest. Labels draw their text with WindowText, list
// views with Text, so the caller picks the role.
void setTextColour(QWidget* control, QPalette::ColorRole role, std::int32_t colour) {
    QPalette palette = control->palette();
    palette.setColor(role, toQColor(colour));
    control->setPalette(palette);
}

} // namespace

void MainWindow::applyFonts() {
    const std::array<QLabel*, 3> lines = {m_dateLine, m_countdownLine, m_moonLine};
    // The targets are array indexes here, so DateLine must be 0 and the labels must stand in
    // target order.
    for (std::size_t target = DateLine; target <= MoonLine; ++target) {
        QLabel* label = lines[target];
        label->setFont(fontOf(m_settings, target, label->font()));
        setTextColour(label, QPalette::WindowText, m_settings.fontColors[target]);
        // A label is one line of its font high.
        label->setFixedHeight(QFontMetrics(label->font()).height());
    }
    for (std::size_t target = PastList; target <= ComingList; ++target) {
        // Subtracting PastList turns the target into a position from 0 in lists(), whose order
        // must follow the targets.
        QListWidget* list = lists()[target - PastList];
        list->setFont(fontOf(m_settings, target, list->font()));
        setTextColour(list, QPalette::Text, m_settings.fontColors[target]);
    }
}

} // namespace fenra
