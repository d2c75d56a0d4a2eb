#include "desktop/tray_icon.h"

#include "core/code_page.h"
#include "desktop/icon.h"
#include "desktop/shell_tray_icon.h"

namespace fenra {

namespace {
constexpr qsizetype MaxToolTipLength = 62;
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), m_backend(new TTrayIcon(this)) {
    m_backend->OnDblClick = [this](QObject*) { emit activated(); };
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setIcon(const QIcon& icon) {
    m_icon = icon;
    m_backend->SetIcon(TIcon(icon));
}

void TrayIcon::setToolTip(const QString& text) {
    m_toolTip = text.left(MaxToolTipLength);
    m_backend->SetToolTip(utf8ToCp1252(m_toolTip.toStdString()).value_or(std::string()));
}

void TrayIcon::setMenu(QMenu* menu) {
    m_menu = menu;
    m_backend->PopupMenu = menu;
}

void TrayIcon::setVisible(bool visible) {
    m_visible = visible;
    m_backend->setActive(visible);
}

} // namespace fenra
