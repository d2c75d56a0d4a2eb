/*
 * Checks an XEmbedTrayIcon through the QSystemTrayIcon found among its children. One test reads
 * the picture and tool tip back from that icon; the other emits its activation signal by hand and
 * counts the signals the tray raises in answer. The fixture mutes Qt's messages for as long as a
 * test runs.
 */
#include "desktop/icon_resource.h"
#include "desktop/xembed_tray_icon.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace fenra {
namespace {

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

class XEmbedTrayIconTest : public ::testing::Test {
protected:
    ~XEmbedTrayIconTest() override { qInstallMessageHandler(m_previousHandler); }

    // Null when the tray has no such child, which the first test rules out before it uses the
    // pointer.
    QSystemTrayIcon* qtIcon() const { return tray.findChild<QSystemTrayIcon*>(); }

    // Offscreen, Qt's icon looks for the X tray's window signal and says it has none.
    QtMessageHandler m_previousHandler = qInstallMessageHandler(ignoreMessage);
    // Must stay declared after the handler member: members are initialised in order, so messages
    // are already muted while the tray is built.
    XEmbedTrayIcon tray{loadIconResource(QStringLiteral("ICON_1")),
                        QStringLiteral("Fenra for Win 95/NT")};
};

TEST_F(XEmbedTrayIconTest, ShowsThePictureAndToolTipItIsGivenAtOnce) {
    ASSERT_NE(qtIcon(), nullptr);
    EXPECT_TRUE(qtIcon()->isVisible());
    EXPECT_EQ(qtIcon()->toolTip(), QStringLiteral("Fenra for Win 95/NT"));
    EXPECT_EQ(qtIcon()->icon().availableSizes().size(), 3);

    const QIcon second = loadIconResource(QStringLiteral("ICON_2"));
    tray.setIcon(second);
    tray.setToolTip(QStringLiteral("There are 4 birthdays near"));
    // Copies of one QIcon share a cache key, so this proves it is the same icon and not one that
    // looks alike.
    EXPECT_EQ(qtIcon()->icon().cacheKey(), second.cacheKey());
    EXPECT_EQ(qtIcon()->toolTip(), QStringLiteral("There are 4 birthdays near"));
}

TEST_F(XEmbedTrayIconTest, OnlyADoubleClickActivatesAndARightClickAsksForTheMenu) {
    const struct {
        QSystemTrayIcon::ActivationReason reason;
        int activations;
        int menuRequests;
    } cases[] = {
        {QSystemTrayIcon::Trigger, 0, 0}, {QSystemTrayIcon::DoubleClick, 1, 0},
        {QSystemTrayIcon::Context, 0, 1}, {QSystemTrayIcon::MiddleClick, 0, 0},
        {QSystemTrayIcon::Unknown, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // New spies in each round, so the counts start from zero.
        QSignalSpy activated(&tray, &TrayBackend::activated);
        QSignalSpy menuRequested(&tray, &TrayBackend::contextMenuRequested);
        emit qtIcon()->activated(c.reason);
        EXPECT_EQ(activated.size(), c.activations);
        EXPECT_EQ(menuRequested.size(), c.menuRequests);
    }
}

} // namespace
} // namespace fenra
