// The main window's geometry: its fonts, which of its parts show, and its size fitted to its
// lines and lists.
#include "gui/main_window.h"

#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"
#include "gui/window_layout.h"
#include "widgets/color.h"
#include "widgets/font_style.h"
#include "widgets/line_list.h"
#include "widgets/readable_text_color.h"
#include "widgets/text.h"
#include "widgets/widest_line.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace fenra {

namespace {

// A window whose lines and lists are all switched off keeps this width rather than none, which
// would unmap it: enough for its title bar to show its buttons and its name.
constexpr int SmallestInsideWidth = 160;

// A font given in pixels, as the design font is, has the size in points that it shows.
int pointSizeOf(const QFont& font, int pixelsPerInch) {
    if (font.pointSize() > 0) {
        return font.pointSize();
    }
    return static_cast<int>(std::lround(font.pixelSize() * 72.0 / pixelsPerInch));
}

LayoutLine lineOf(const QLabel* label, bool shown) {
    // Labels keep the fixed height of one line of their font.
    return {shown, static_cast<std::size_t>(label->text().size()),
            pointSizeOf(label->font(), label->logicalDpiY()), label->maximumHeight()};
}

// The advance of the list's widest line in its font.
qreal widestLineOf(const LineList* list) {
    return widestLineAdvance(list->font(), list->lines());
}

// The longest line as the list draws it: its text in the list's font between the margins
// the style keeps on each side of an item, and the scroll bar when the list scrolls. No wider
// than the screen, beyond which nothing could be seen.
int longestLineWidth(const LineList* list, qreal widestLine, bool scrolls, int screenWidth) {
    if (list->count() == 0) {
        return 0;
    }
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int scrollBar =
        scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
    const int width =
        static_cast<int>(std::ceil(widestLine)) + 2 * margin + scrollBar + 2 * list->frameWidth();
    return std::min(width, screenWidth);
}

// Lists that would reach below the screen, where nothing can be seen, share what is left of
// it, the tallest giving way first, and scroll instead.
std::array<int, 3> fitListsInto(std::array<int, 3> heights, int room) {
    std::array<std::size_t, 3> order = {0, 1, 2};
    std::sort(order.begin(), order.end(),
              [&heights](std::size_t a, std::size_t b) { return heights[a] < heights[b]; });
    int left = std::max(room, 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        int& height = heights[order[i]];
        height = std::min(height, left / static_cast<int>(order.size() - i));
        left -= height;
    }
    return heights;
}

LayoutList listOf(const LineList* list) {
    return {list->count(), pointSizeOf(list->font(), list->logicalDpiY()), list->logicalDpiY()};
}

QFont fontOf(const Settings& settings, std::size_t target, const QFont& current) {
    QFont font(current);
    // A face or size that is not set keeps the control's.
    if (!settings.fontNames[target].empty()) {
        font.setFamily(toQt(settings.fontNames[target]));
    }
    applyStyleBits(font, settings.fontStyles[target]);
    if (settings.fontSizes[target] > 0) {
        font.setPointSize(settings.fontSizes[target]);
    }
    return font;
}

void setTextColour(QWidget* control, QPalette::ColorRole role, std::int32_t colour) {
    ReadableTextColor::show(control, role, toQColor(colour));
}

} // namespace

void MainWindow::applyFonts() {
    const std::array<QLabel*, 3> lines = {m_dateLine, m_countdownLine, m_moonLine};
    for (std::size_t target = DateLine; target <= MoonLine; ++target) {
        QLabel* label = lines[target];
        label->setFont(fontOf(m_settings, target, label->font()));
        setTextColour(label, QPalette::WindowText, m_settings.fontColors[target]);
        // A label is one line of its font high.
        label->setFixedHeight(QFontMetrics(label->font()).height());
    }
    for (std::size_t target = PastList; target <= ComingList; ++target) {
        LineList* list = lists()[target - PastList];
        list->setFont(fontOf(m_settings, target, list->font()));
        setTextColour(list, QPalette::Text, m_settings.fontColors[target]);
    }
}

void MainWindow::applyVisibility() {
    applyWindowVisibility();
    m_trayIcon->setVisible(m_settings.showTrayIcon);
}

void MainWindow::applyWindowVisibility() {
    // Every list shows here, an empty one as a blank strip of its height until the next layout
    // hides it.
    for (LineList* list : lists()) {
        list->setVisible(m_settings.showBirthdays);
    }
    resizeInside(width(), height());
    m_taskBarEntry->hideEntry();
}

void MainWindow::showChosenParts() {
    // A menu bar without visible menus takes no room, and its shortcuts still work.
    for (QMenu* menu : m_mainMenus) {
        menu->menuAction()->setVisible(m_settings.showMenuBar);
    }
    m_moonLine->setVisible(m_settings.showMoon);
    m_dateLine->setVisible(m_settings.showDate);
    m_countdownLine->setVisible(m_settings.showCountdown);
}

int MainWindow::frameHeight() const {
    // Before the window manager has framed the window, its frame is taken to be as high as the
    // title bar and borders of Fenra for Windows, which no common frame exceeds.
    const int known = frameGeometry().height() - geometry().height();
    return known > 0 ? known : FrameWithoutMenuHeight;
}

void MainWindow::resizeInside(int width, int height) {
    width = std::max(width, SmallestInsideWidth);
    activateLayouts();
    // A size fixed to the layout is what window managers honour to offer no maximise and no
    // resize; the minimum is the contents', which the size never goes below.
    setFixedSize(QSize(width, height).expandedTo(minimumSizeHint()));
}

void MainWindow::activateLayouts() {
    // The window's smallest size follows its contents only once its layouts, the inner one
    // first, have seen them.
    centralWidget()->layout()->activate();
    layout()->activate();
}

int MainWindow::screenWidth() const {
    const QScreen* shownOn = screen();
    return shownOn != nullptr ? shownOn->availableGeometry().width() : QWIDGETSIZE_MAX;
}

int MainWindow::roomBelowTop() const {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return QWIDGETSIZE_MAX;
    }
    // From where the window stands, but never less than half the screen: a window placed low
    // keeps useful lists and can be moved up.
    const QRect available = shownOn->availableGeometry();
    return std::max(available.bottom() + 1 - frameGeometry().top(), available.height() / 2);
}

int MainWindow::menuBarHeight() const {
    // A menu bar whose menus are all hidden takes no room.
    return menuBar()->sizeHint().height();
}

void MainWindow::layoutWindow() {
    // Every part takes its place before anything is measured, so that nothing of the layout
    // before holds the window's size.
    showChosenParts();
    LayoutInput input;
    input.showMenu = m_settings.showMenuBar;
    input.showBirthdays = m_settings.showBirthdays;
    input.lines = {lineOf(m_dateLine, m_settings.showDate),
                   lineOf(m_countdownLine, m_settings.showCountdown),
                   lineOf(m_moonLine, m_settings.showMoon)};
    input.lists = {listOf(m_pastList), listOf(m_todayList), listOf(m_comingList)};
    input.listLineWidth = m_listLineWidth;
    const Layout layout = layoutWindowFor(input);
    // Fenra for Windows' sizes hold its frame and menu bar; ours are the window manager's and Qt's.
    const int inside = layout.height - layout.frameHeight + menuBarHeight();
    const int listsHeight = layout.listHeights[0] + layout.listHeights[1] + layout.listHeights[2];
    const int screenRoom = roomBelowTop() - frameHeight();
    std::array<int, 3> heights =
        inside > screenRoom ? fitListsInto(layout.listHeights, screenRoom - (inside - listsHeight))
                            : layout.listHeights;
    // Measured once: the lists may be sized twice below.
    const std::array<qreal, 3> widestLines = {widestLineOf(m_pastList), widestLineOf(m_todayList),
                                              widestLineOf(m_comingList)};
    applyListHeights(layout, heights, widestLines);
    activateLayouts();
    // The estimate is of an outer width, but the frame is known only once the window is mapped:
    // every layout takes it as the inside width, as the first one must, so that the size does
    // not depend on when it was laid out.
    const int estimatedWidth = layoutWidthFor(input, minimumSizeHint().width());
    resizeInside(std::min(estimatedWidth, screenWidth()),
                 inside - listsHeight + heights[0] + heights[1] + heights[2]);
    // The lines may stand a few pixels taller than the estimate: the tallest list gives them up.
    const int overflow = height() + frameHeight() - roomBelowTop();
    if (heights != layout.listHeights && overflow > 0) {
        *std::max_element(heights.begin(), heights.end()) -= overflow;
        applyListHeights(layout, heights, widestLines);
        resizeInside(width(), height() - overflow);
    }
}

void MainWindow::applyListHeights(const Layout& layout, const std::array<int, 3>& heights,
                                  const std::array<qreal, 3>& widestLines) {
    for (std::size_t k = 0; k < lists().size(); ++k) {
        LineList* list = lists()[k];
        const bool scrolls = heights[k] < layout.listHeights[k];
        list->setFixedHeight(heights[k]);
        list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // Never narrower than its longest line, whatever the estimate says.
        list->setMinimumWidth(longestLineWidth(list, widestLines[k], scrolls, screenWidth()));
        list->setVisible(m_settings.showBirthdays && !layout.listHidden[k]);
    }
}

} // namespace fenra
