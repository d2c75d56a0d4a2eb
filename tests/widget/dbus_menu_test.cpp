#include "desktop/dbus_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(DBusMenuTest, MnemonicsAndUnderscoresAreWrittenTheWayHostsReadThem) {
    const struct {
        const char* text;
        const char* label;
    } cases[] = {
        {"&About", "_About"},
        {"Go to &traybar", "Go to _traybar"},
        {"Fish && Chips", "Fish & Chips"},
        {"a_b", "a__b"},
        {"End&", "End&"},
        {"Quit", "Quit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DBusMenuLabel(QString::fromLatin1(c.text)), QString::fromLatin1(c.label))
            << c.text;
    }
}

class DBusMenuExporterTest : public ::testing::Test {
protected:
    DBusMenuExporterTest() {
        about = menu.addAction(QStringLiteral("&About"));
        menu.addSeparator();
        stop = menu.addAction(QStringLiteral("Stop turning"));
        stop->setEnabled(false);
    }

    QMenu menu;
    QObject object;
    QAction* about;
    QAction* stop;
    DBusMenuExporter exporter{&object, &menu};
};

TEST_F(DBusMenuExporterTest, TheLayoutHoldsTheItemsWithTheirStates) {
    DBusMenuLayout layout;
    exporter.GetLayout(0, -1, {}, layout);
    ASSERT_EQ(layout.children.size(), 3);
    EXPECT_EQ(layout.children[0].properties.value(QStringLiteral("label")).toString(),
              QStringLiteral("_About"));
    EXPECT_EQ(layout.children[1].properties.value(QStringLiteral("type")).toString(),
              QStringLiteral("separator"));
    EXPECT_EQ(layout.children[2].properties.value(QStringLiteral("enabled")), QVariant(false));
    EXPECT_FALSE(layout.children[0].properties.contains(QStringLiteral("enabled")));
}

TEST_F(DBusMenuExporterTest, AChangedItemTellsTheHostToReadTheLayoutAgain) {
    QSignalSpy updates(&exporter, &DBusMenuExporter::LayoutUpdated);
    DBusMenuLayout layout;
    const uint before = exporter.GetLayout(0, -1, {}, layout);
    stop->setEnabled(true);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_GT(exporter.GetLayout(0, -1, {}, layout), before);
    EXPECT_FALSE(layout.children[2].properties.contains(QStringLiteral("enabled")));
}

TEST_F(DBusMenuExporterTest, AClickTriggersOnlyAnEnabledItemAndAfterTheReply) {
    QSignalSpy aboutTriggered(about, &QAction::triggered);
    QSignalSpy stopTriggered(stop, &QAction::triggered);
    exporter.Event(1, QStringLiteral("clicked"), QDBusVariant(QString()), 0);
    exporter.Event(3, QStringLiteral("clicked"), QDBusVariant(QString()), 0);
    exporter.Event(1, QStringLiteral("hovered"), QDBusVariant(QString()), 0);
    EXPECT_EQ(aboutTriggered.size(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(aboutTriggered.size(), 1);
    EXPECT_EQ(stopTriggered.size(), 0);
    EXPECT_EQ(exporter.EventGroup({{9, QStringLiteral("clicked"), {}, 0}}), QList<int>{9});
}

} // namespace
} // namespace fenra
