/*
 * Tests the tray icon first without a desktop, then over a private D-Bus on which the test plays
 * the watcher and the host. With no watcher the icon just keeps what it is given; once a watcher
 * with a host appears, it registers an item under its own service name, and the host reads
 * properties, pictures and the menu from it. Changes go out as signals, and requests from the host
 * come back as signals of the tray icon. Much of this happens in the event loop, so the tests wait
 * for a result before they check it.
 */
#include "desktop/dbus_tray_types.h"
#include "desktop/icon_resource.h"
#include "desktop/tray_host.h"
#include "desktop/tray_icon.h"
#include "tests/widget/fake_tray_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace fenra {
namespace {

// Upper limit in milliseconds for waits that end as soon as their condition holds, so a large
// value costs time only when a test fails.
constexpr int Patience = 5000;
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// Kept outside the tests because qInstallMessageHandler takes a plain function, which cannot
// capture a local list.
QStringList loggedMessages;

void logMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    loggedMessages.append(message);
}

TEST(TrayIconWithoutDesktopTest, KeepsWhatItIsGivenAndStaysSilent) {
    loggedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(logMessage);
    QMenu menu;
    {
        // The inner scope destroys the icon while the handler is still installed, so messages from
        // its destructor are caught too.
        TrayIcon tray;
        tray.setIcon(loadIconResource(QStringLiteral("ICON_1")));
        tray.setToolTip(QString(70, u'x'));
        tray.setMenu(&menu);
        tray.setVisible(true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(tray.isVisible()) << "the wish is kept until a tray host comes";
        EXPECT_EQ(tray.toolTip(), QString(62, u'x'));
        EXPECT_FALSE(tray.icon().isNull());
        EXPECT_EQ(tray.menu(), &menu);
        tray.setVisible(false);
        EXPECT_FALSE(tray.isVisible());
    }
    // The earlier handler goes back before the check, so later tests do not write into this list.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(loggedMessages.isEmpty()) << loggedMessages.join(u'\n').toStdString();
}

TEST(TrayIconWithoutDesktopTest, TheToolTipKeepsItsFirst62Characters) {
    const struct {
        QString given;
        QString kept;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("There are 4 birthdays near"),
         QStringLiteral("There are 4 birthdays near")},
        {QString(62, u'y'), QString(62, u'y')},
        {QString(62, u'y') + u'z', QString(62, u'y')},
        {QString(61, u'y') + QStringLiteral("\u00e9\u00e9"), QString(61, u'y') + u'\u00e9'},
    };
    TrayIcon tray;
    for (const auto& c : cases) {
        tray.setToolTip(c.given);
        EXPECT_EQ(tray.toolTip(), c.kept) << c.given.toStdString();
    }
}

// The program's side on a private bus, with a watcher that comes and goes as a panel's does.
class TrayIconOnBusTest : public ::testing::Test {
protected:
    // The icon has its picture, tooltip and menu before any watcher exists, so a host that finds
    // the item can read all of them at once. It stays out of the tray until a test calls
    // setVisible(true).
    TrayIconOnBusTest() {
        menu.addAction(QStringLiteral("&About"));
        stop = menu.addAction(QStringLiteral("Stop turning"));
        tray.setIcon(loadIconResource(QStringLiteral("ICON_1")));
        tray.setToolTip(QStringLiteral("Fenra for Win 95/NT"));
        tray.setMenu(&menu);
    }
    // With withHost false the watcher is on the bus but no host is registered with it, as when a
    // panel is still starting.
    void startWatcher(bool withHost = true) {
        watcher = std::make_unique<test::FakeStatusNotifierWatcher>(bus, withHost);
    }

    bool serviceOnBus(const QString& service) const {
        return program.interface()->isServiceRegistered(service);
    }

    // The order of these members matters: the connection needs the bus, the watch needs the
    // connection, and the icon needs the watch. They are destroyed in reverse, so the icon goes
    // first, while its menu, the watch and the bus still exist.
    test::PrivateBus bus;
    QDBusConnection program = bus.connect(QStringLiteral("fenra-test-program"));
    TrayHostWatch hosts{program};
    test::StatusNotifierHost host{bus};
    std::unique_ptr<test::FakeStatusNotifierWatcher> watcher;
    QMenu menu;
    QAction* stop;
    TrayIcon tray{hosts};
};

// The expected picture, in the same size and format as pictureOf() returns, so that the two images
// can be compared with ==.
QImage flagPicture(int frame) {
    return loadIconResource(QStringLiteral("ICON_%1").arg(frame))
        .pixmap(32, 32)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Hosts read ARGB in network byte order, row by row.
QImage pictureOf(const DBusImage& image) {
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    const auto* pixels = reinterpret_cast<const quint32*>(image.pixels.constData());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The bytes FF 00 80 00 stand for alpha, red, green and blue and become the value
            // 0xFF008000, an opaque green, on a machine of either byte order. In a picture 32
            // wide, the pixel at x 3, y 2 is entry 2 * 32 + 3 = 67.
            picture.setPixel(x, y, qFromBigEndian(pixels[y * image.width + x]));
        }
    }
    return picture;
}

// Checks the wire type before the cast: an array of width, height and bytes. A property the item
// lacks gives an empty signature and fails here, instead of passing as an empty list. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
DBusImageList imagesIn(const QVariant& property) {
    const auto argument = property.value<QDBusArgument>();
    EXPECT_EQ(argument.currentSignature(), QStringLiteral("a(iiay)"));
    return qdbus_cast<DBusImageList>(argument);
}

TEST_F(TrayIconOnBusTest, TheHostReadsFenrasItem) {
    startWatcher();
    tray.setVisible(true);
    const QString service = host.waitForItem();
    ASSERT_FALSE(service.isEmpty());
    // The name holds the process id and then a further part that is left open here, because an
    // icon that registers again gets another name.
    EXPECT_TRUE(service.startsWith(
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid())))
        << service.toStdString();

    QStringList members = host.members(service, ItemPath, ItemInterface);
    // Sorted so that the comparison does not depend on the order in which the item lists its
    // members.
    members.sort();
    EXPECT_EQ(members.join(QStringLiteral(", ")).toStdString(),
              "method Activate, method ContextMenu, method Scroll, method SecondaryActivate, "
              "property AttentionIconName, property AttentionIconPixmap, "
              "property AttentionMovieName, property Category, property IconName, "
              "property IconPixmap, property IconThemePath, property Id, property ItemIsMenu, "
              "property Menu, property OverlayIconName, property OverlayIconPixmap, "
              "property Status, property Title, property ToolTip, property WindowId, "
              "signal NewIcon, signal NewStatus, signal NewTitle, signal NewToolTip");

    const QVariantMap properties = host.properties(service, ItemPath, ItemInterface);
    EXPECT_EQ(properties.value(QStringLiteral("Category")), QStringLiteral("ApplicationStatus"));
    EXPECT_EQ(properties.value(QStringLiteral("Id")), QStringLiteral("fenra"));
    EXPECT_EQ(properties.value(QStringLiteral("Title")), QStringLiteral("Fenra"));
    EXPECT_EQ(properties.value(QStringLiteral("Status")), QStringLiteral("Active"));
    EXPECT_EQ(properties.value(QStringLiteral("WindowId")), 0);
    for (const char* name : {"IconName", "IconThemePath", "OverlayIconName", "AttentionIconName",
                             "AttentionMovieName"}) {
        EXPECT_EQ(properties.value(QString::fromLatin1(name)), QString()) << name;
    }
    for (const char* name : {"OverlayIconPixmap", "AttentionIconPixmap"}) {
        EXPECT_TRUE(imagesIn(properties.value(QString::fromLatin1(name))).isEmpty()) << name;
    }
    EXPECT_EQ(properties.value(QStringLiteral("ItemIsMenu")), false);
    EXPECT_EQ(qvariant_cast<QDBusObjectPath>(properties.value(QStringLiteral("Menu"))).path(),
              MenuPath);

    const auto tip = properties.value(QStringLiteral("ToolTip")).value<QDBusArgument>();
    // The tooltip structure is an icon name, a list of images, a title and a text. The string
    // given to setToolTip() is expected in the title.
    EXPECT_EQ(tip.currentSignature(), QStringLiteral("(sa(iiay)ss)"));
    EXPECT_EQ(qdbus_cast<DBusToolTip>(tip).title, QStringLiteral("Fenra for Win 95/NT"));

    const DBusImageList images = imagesIn(properties.value(QStringLiteral("IconPixmap")));
    ASSERT_EQ(images.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Gives 32, 64 and 128. At four bytes a pixel the data must be 4096, 16384 and 65536 bytes
        // long.
        const int size = 32 << i;
        EXPECT_EQ(images[i].width, size);
        EXPECT_EQ(images[i].height, size);
        EXPECT_EQ(images[i].pixels.size(), size * size * 4);
    }
    // Only the smallest picture is compared by its pixels, as flagPicture() draws at 32 by 32.
    EXPECT_EQ(pictureOf(images[0]), flagPicture(1));
}

TEST_F(TrayIconOnBusTest, ChangesReachTheHostWithTheirSignals) {
    startWatcher();
    tray.setVisible(true);
    const QString service = host.waitForItem();
    ASSERT_FALSE(service.isEmpty());
    // The counters are attached before the changes below, or the signals could pass unseen.
    test::SignalCounter newToolTip;
    test::SignalCounter newIcon;
    host.watchSignal(service, ItemInterface, QStringLiteral("NewToolTip"), newToolTip);
    host.watchSignal(service, ItemInterface, QStringLiteral("NewIcon"), newIcon);

    tray.setToolTip(QStringLiteral("There are 4 birthdays near"));
    tray.setToolTip(QStringLiteral("There are 4 birthdays near"));
    tray.setIcon(loadIconResource(QStringLiteral("ICON_2")));
    // The icon is changed last, and D-Bus keeps the messages of one sender in order. Once NewIcon
    // is here, a second NewToolTip would have arrived as well, so the count below is final.
    EXPECT_TRUE(QTest::qWaitFor([&] { return newIcon.count() == 1; }, Patience));
    EXPECT_EQ(newToolTip.count(), 1) << "an unchanged tooltip is not announced";
    const QVariantMap properties = host.properties(service, ItemPath, ItemInterface);
    EXPECT_EQ(
        qdbus_cast<DBusToolTip>(properties.value(QStringLiteral("ToolTip")).value<QDBusArgument>())
            .title,
        QStringLiteral("There are 4 birthdays near"));
    const DBusImageList images = imagesIn(properties.value(QStringLiteral("IconPixmap")));
    ASSERT_FALSE(images.isEmpty());
    EXPECT_EQ(pictureOf(images[0]), flagPicture(2));
}

TEST_F(TrayIconOnBusTest, TheHostsRequestsActivateOrPopUpTheMenuAfterTheirReply) {
    startWatcher();
    tray.setVisible(true);
    const QString service = host.waitForItem();
    ASSERT_FALSE(service.isEmpty());
    const struct {
        const char* method;
        int activations;
        bool menuPoppedUp;
    } cases[] = {
        {"Activate", 1, false},
        {"SecondaryActivate", 0, false},
        {"ContextMenu", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Sent without waiting for the answer, so that the handler below can find out whether the
        // reply came before the program's signal.
        QDBusPendingCall pending =
            host.send(service, ItemPath, ItemInterface, QString::fromLatin1(c.method), {0, 0});
        // What the program does may wait long (a modal dialog): the host has its answer first.
        QList<bool> answeredFirst;
        // Stands in for a slow reaction of the program by waiting inside the signal itself. If the
        // signal came before the reply was sent, the wait could run out after two seconds and
        // false would be noted.
        const auto handle = [&] {
            answeredFirst.append(QTest::qWaitFor([&] { return pending.isFinished(); }, 2000));
        };
        const auto onActivated = QObject::connect(&tray, &TrayIcon::activated, handle);
        const auto onMenu = QObject::connect(&tray, &TrayIcon::menuAboutToShow, handle);
        // The event loop runs here, with both handlers already connected, so the request is dealt
        // with under their eyes.
        QTest::qWait(100);
        // The handler holds references to `pending` and `answeredFirst`, which end with this
        // round, so it must be disconnected before the next one.
        QObject::disconnect(onActivated);
        QObject::disconnect(onMenu);
        EXPECT_TRUE(pending.isFinished() && !pending.isError());
        // Activate expects 1 + 0 calls, SecondaryActivate 0 + 0 and ContextMenu 0 + 1.
        EXPECT_EQ(answeredFirst.size(), c.activations + (c.menuPoppedUp ? 1 : 0));
        EXPECT_FALSE(answeredFirst.contains(false));
        EXPECT_EQ(menu.isVisible(), c.menuPoppedUp);
        menu.close();
    }
}

TEST_F(TrayIconOnBusTest, WhatTheProgramDoesBeforeTheMenuShowsIsDoneBeforeTheHostReadsIt) {
    startWatcher();
    tray.setVisible(true);
    const QString service = host.waitForItem();
    ASSERT_FALSE(service.isEmpty());
    // Changes the menu at the last moment, as the program may do. The change must show up in the
    // layout the host fetches afterwards.
    QObject::connect(&tray, &TrayIcon::menuAboutToShow, [this] { stop->setEnabled(false); });
    // Item 0 is the root of the menu in this protocol.
    const QDBusMessage reply =
        host.call(service, MenuPath, MenuInterface, QStringLiteral("AboutToShow"), {0});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(reply.arguments().value(0), true) << "the host is told to read the menu again";
    EXPECT_FALSE(menu.isVisible()) << "the host draws the menu";
    // Asks for the root with depth -1, meaning all levels, and an empty name list, meaning all
    // properties. The reply holds a revision number first and the layout second, hence value(1).
    const QDBusMessage layout = host.call(service, MenuPath, MenuInterface,
                                          QStringLiteral("GetLayout"), {0, -1, QStringList()});
    const auto items = qdbus_cast<DBusMenuLayout>(layout.arguments().value(1)).children;
    ASSERT_EQ(items.size(), 2);
    // The second entry is `stop`, in the order the fixture added the actions.
    EXPECT_EQ(items[1].properties.value(QStringLiteral("enabled")), false);
}

TEST_F(TrayIconOnBusTest, TheIconFollowsTheWatcherAsItComesGoesAndIsReplaced) {
    // Made visible before any watcher exists: the wish has to be remembered until a host is there.
    tray.setVisible(true);
    QCoreApplication::processEvents();
    startWatcher(false);
    QTest::qWait(100);
    EXPECT_TRUE(host.items().isEmpty()) << "no host yet";

    host.registerWithWatcher();
    const QString first = host.waitForItem();
    ASSERT_FALSE(first.isEmpty()) << "registered once the panel is up";

    // Destroying the watcher takes it off the bus, as when a panel ends. The item must then give
    // up its own service name too.
    watcher.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !serviceOnBus(first); }, Patience))
        << "the item goes with the watcher";

    startWatcher();
    const QString second = host.waitForItem();
    ASSERT_FALSE(second.isEmpty()) << "a new watcher gets the icon again";
    EXPECT_NE(second, first);
    EXPECT_EQ(host.properties(second, ItemPath, ItemInterface).value(QStringLiteral("Id")),
              QStringLiteral("fenra"));

    tray.setVisible(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.items().isEmpty(); }, Patience))
        << "a hidden icon leaves the tray";
    // Leaving the host's list and giving up the bus name are two things, so the name is checked by
    // itself.
    EXPECT_FALSE(serviceOnBus(second));
}

} // namespace
} // namespace fenra
