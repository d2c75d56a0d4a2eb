/*
 * Exports a small menu over D-Bus and reads it back the way a tray host does, through the
 * com.canonical.dbusmenu interface. The fixture puts the program and the host on a private bus, so
 * calls, replies and signals really travel as messages. Item ids follow the order of the menu: 0
 * is the menu itself, 1 "About", 2 the separator and 3 "Stop turning". The tests cover reading the
 * layout and properties, the signals that report changes, and the events a host sends back.
 * Signals and triggered actions arrive later than the call that caused them, so the tests wait for
 * them with a time limit.
 */
#include "desktop/dbus_menu.h"
#include "tests/widget/fake_tray_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// The longest wait for a signal or an action, in milliseconds.
constexpr int Patience = 5000;

// An error reply or an absent argument gives an empty list, so the reply type is checked here to
// keep a failure from passing as "no ids".
QList<int> idsIn(const QDBusMessage& reply, int argument) {
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return qdbus_cast<QList<int>>(reply.arguments().value(argument));
}

TEST(DBusMenuTest, MnemonicsAndUnderscoresAreWrittenTheWayHostsReadThem) {
    // The ampersand that marks a mnemonic becomes an underscore, a doubled one becomes a plain
    // ampersand, and one at the very end is kept. An underscore in the text is doubled, or the
    // host would take it for a mnemonic.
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
        EXPECT_EQ(dBusMenuLabel(QString::fromLatin1(c.text)), QString::fromLatin1(c.label))
            << c.text;
    }
}

// The menu exported on a private bus and read by a host over it.
class DBusMenuExporterTest : public ::testing::Test {
protected:
    DBusMenuExporterTest() {
        about = menu.addAction(QStringLiteral("&About"));
        menu.addSeparator();
        stop = menu.addAction(QStringLiteral("Stop turning"));
        // Gives the layout one item with a property that differs from its default, and the click
        // test a disabled item.
        stop->setEnabled(false);
        registerDBusTrayTypes();
        // The callback runs when the host announces that it will show the menu. It counts the
        // calls and, if a test asks for it, changes a label at that moment.
        new DBusMenuExporter(&object, &menu, [this] {
            ++aboutToShow;
            if (changeBeforeShowing) {
                about->setText(QStringLiteral("&About Fenra"));
            }
        });
        // ExportAdaptors publishes the interfaces attached to the object, here the exporter's,
        // rather than the object's own members.
        program.registerObject(MenuPath, &object, QDBusConnection::ExportAdaptors);
    }
    // Runs before the members are destroyed, so no call can reach the menu while it is being taken
    // down.
    ~DBusMenuExporterTest() override { program.unregisterObject(MenuPath); }

    // An error comes back as a message like any other reply, so callers check its type where it
    // matters.
    QDBusMessage call(const char* method, const QVariantList& arguments) const {
        return host.call(program.baseService(), MenuPath, MenuInterface,
                         QString::fromLatin1(method), arguments);
    }

    std::pair<uint, DBusMenuLayout> layout(const QStringList& names = {}) const {
        // Asks for everything below item 0: a depth of -1 sets no limit, and an empty list of
        // names means every property. The answer is the revision number followed by the root item,
        // whose children are nested inside it as variants.
        const QDBusMessage reply = call("GetLayout", {0, -1, names});
        EXPECT_EQ(reply.signature(), QStringLiteral("u(ia{sv}av)"));
        return {reply.arguments().value(0).toUInt(),
                qdbus_cast<DBusMenuLayout>(reply.arguments().value(1))};
    }

    static QVariantMap props(std::initializer_list<std::pair<const char*, QVariant>> values) {
        QVariantMap map;
        for (const auto& [name, value] : values) {
            map.insert(QString::fromLatin1(name), value);
        }
        return map;
    }

    const QString MenuPath = QStringLiteral("/MenuBar");
    const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");
    // Declared before the connection and the host that use it, so it is created first and
    // destroyed last.
    test::PrivateBus bus;
    QDBusConnection program = bus.connect(QStringLiteral("fenra-test-menu"));
    test::StatusNotifierHost host{bus};
    QMenu menu;
    DBusMenuObject object;
    // Both actions belong to the menu, which deletes them.
    QAction* about;
    QAction* stop;
    int aboutToShow = 0;
    bool changeBeforeShowing = false;
};

TEST_F(DBusMenuExporterTest, AnswersEveryMethodHostsCallAndSendsTheProtocolsSignals) {
    QStringList members = host.members(program.baseService(), MenuPath, MenuInterface);
    // Sorted so that the order of introspection does not matter. The full list is compared, so an
    // additional member fails as much as an absent one.
    members.sort();
    EXPECT_EQ(members.join(QStringLiteral(", ")).toStdString(),
              "method AboutToShow, method AboutToShowGroup, method Event, method EventGroup, "
              "method GetGroupProperties, method GetLayout, method GetProperty, "
              "property IconThemePath, property Status, property TextDirection, "
              "property Version, signal ItemActivationRequested, "
              "signal ItemsPropertiesUpdated, signal LayoutUpdated");
}

TEST_F(DBusMenuExporterTest, TheMenusPropertiesAreThoseOfProtocolVersion3) {
    const QVariantMap properties = host.properties(program.baseService(), MenuPath, MenuInterface);
    EXPECT_EQ(properties.value(QStringLiteral("Version")).toUInt(), 3u);
    EXPECT_EQ(properties.value(QStringLiteral("TextDirection")), QStringLiteral("ltr"));
    EXPECT_EQ(properties.value(QStringLiteral("Status")), QStringLiteral("normal"));
    EXPECT_EQ(properties.value(QStringLiteral("IconThemePath")), QStringList());
}

TEST_F(DBusMenuExporterTest, TheLayoutHoldsTheItemsWithOnlyTheirNonDefaultProperties) {
    const auto [revision, root] = layout();
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties, props({{"children-display", QStringLiteral("submenu")}}));
    ASSERT_EQ(root.children.size(), 3);
    // A property at its default is left out. "About" is enabled and visible, so only its label is
    // sent, while "Stop turning" also carries enabled = false.
    const QVariantMap expected[] = {
        props({{"label", QStringLiteral("_About")}}),
        props({{"type", QStringLiteral("separator")}}),
        props({{"label", QStringLiteral("Stop turning")}, {"enabled", false}}),
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root.children[i].id, i + 1);
        EXPECT_EQ(root.children[i].properties, expected[i]) << i;
        EXPECT_TRUE(root.children[i].children.isEmpty());
    }
    // Asking for labels alone drops "enabled" from item 3. The revision stays the same, since
    // reading changes nothing.
    const auto [sameRevision, labels] = layout({QStringLiteral("label")});
    EXPECT_EQ(sameRevision, revision);
    EXPECT_EQ(labels.children[2].properties, props({{"label", QStringLiteral("Stop turning")}}));

    // Ids 3, 9 and 1 give two entries in the order asked for. The unknown 9 is skipped without an
    // error, and item 1 is listed with no properties because its "enabled" is at the default.
    const QDBusMessage group = call("GetGroupProperties", {QVariant::fromValue(QList<int>{3, 9, 1}),
                                                           QStringList{QStringLiteral("enabled")}});
    EXPECT_EQ(group.signature(), QStringLiteral("a(ia{sv})"));
    const auto items = qdbus_cast<DBusMenuItemList>(group.arguments().value(0));
    ASSERT_EQ(items.size(), 2) << "no unknown item";
    EXPECT_EQ(items[0].id, 3);
    EXPECT_EQ(items[0].properties, props({{"enabled", false}}));
    EXPECT_EQ(items[1].id, 1);
    EXPECT_TRUE(items[1].properties.isEmpty());

    const QDBusMessage label = call("GetProperty", {1, QStringLiteral("label")});
    EXPECT_EQ(qvariant_cast<QDBusVariant>(label.arguments().value(0)).variant(),
              QStringLiteral("_About"));
}

// A host keeps what it read: a changed item sends only what changed, a new or removed item the
// whole layout again.
TEST_F(DBusMenuExporterTest, ChangesReachTheHostAsPropertyUpdatesOrANewLayout) {
    test::SignalCounter properties;
    test::SignalCounter layouts;
    // Both signals are watched before the first change, or an early one would be lost.
    host.watchSignal(program.baseService(), MenuInterface, QStringLiteral("ItemsPropertiesUpdated"),
                     properties);
    host.watchSignal(program.baseService(), MenuInterface, QStringLiteral("LayoutUpdated"),
                     layouts);
    const uint before = layout().first;
    using Updated = QList<std::pair<int, QVariantMap>>;
    using Removed = QList<std::pair<int, QStringList>>;
    // The cases build on one another and must run in this order: "enabled" needs the item disabled
    // by the fixture, and "checked" needs it made checkable. A value that returns to its default
    // is sent as a removed name, not as a value. A step that alters two properties, such as
    // hiding, still sends one signal with both.
    const struct {
        const char* change;
        std::function<void()> make;
        Updated updated;
        Removed removed;
    } cases[] = {
        {"enabled", [this] { stop->setEnabled(true); }, {}, {{3, {QStringLiteral("enabled")}}}},
        {"disabled", [this] { stop->setEnabled(false); }, {{3, props({{"enabled", false}})}}, {}},
        {"label",
         [this] { about->setText(QStringLiteral("&Help")); },
         {{1, props({{"label", QStringLiteral("_Help")}})}},
         {}},
        // Qt disables what it hides.
        {"hidden",
         [this] { about->setVisible(false); },
         {{1, props({{"visible", false}, {"enabled", false}})}},
         {}},
        {"checkable",
         [this] { about->setCheckable(true); },
         {{1, props({{"toggle-type", QStringLiteral("checkmark")}, {"toggle-state", 0}})}},
         {}},
        {"checked", [this] { about->setChecked(true); }, {{1, props({{"toggle-state", 1}})}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const int received = properties.count();
        c.make();
        // Stops the test when no signal comes, as the next line reads the last one received.
        ASSERT_TRUE(QTest::qWaitFor([&] { return properties.count() == received + 1; }, Patience));
        const QList<QVariant> arguments = properties.received().last().arguments();
        Updated updated;
        for (const DBusMenuItem& item : qdbus_cast<DBusMenuItemList>(arguments.value(0))) {
            updated.append({item.id, item.properties});
        }
        Removed removed;
        for (const DBusMenuItemKeys& keys : qdbus_cast<DBusMenuItemKeysList>(arguments.value(1))) {
            removed.append({keys.id, keys.properties});
        }
        EXPECT_EQ(updated, c.updated);
        EXPECT_EQ(removed, c.removed);
    }
    EXPECT_EQ(layouts.count(), 0) << "the items are the same";
    // Property changes do not raise the revision, so a host has no reason to fetch the layout
    // again.
    EXPECT_EQ(layout().first, before);

    menu.addAction(QStringLiteral("Quit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return layouts.count() == 1; }, Patience));
    const auto [after, root] = layout();
    EXPECT_GT(after, before);
    // The signal carries the new revision, the same number that GetLayout then returns.
    EXPECT_EQ(layouts.received().last().arguments().value(0).toUInt(), after);
    EXPECT_EQ(root.children.size(), 4);
}

// Every call gets its answer at once, an unknown item an error the host can show.
TEST_F(DBusMenuExporterTest, CallsAboutItemsThatDoNotExistGetAnError) {
    // Event takes its data as a variant inside the message, hence the second wrapping. A click has
    // nothing to say there.
    const QVariant none = QVariant::fromValue(QDBusVariant(QString()));
    const auto unknownEvents = QVariant::fromValue(DBusMenuEventList{
        {7, QStringLiteral("clicked"), QDBusVariant(QString()), 0},
        {8, QStringLiteral("clicked"), QDBusVariant(QString()), 0},
    });
    // The menu has ids 0 to 3. An unknown property of a known item is an error too. The two group
    // calls fail because every id in them is unknown; with at least one known id they answer with
    // a list instead, as the group tests below show.
    const std::pair<const char*, QVariantList> calls[] = {
        {"GetLayout", {9, -1, QStringList()}},
        {"GetProperty", {9, QStringLiteral("label")}},
        {"GetProperty", {1, QStringLiteral("no-such-property")}},
        {"Event", {9, QStringLiteral("clicked"), none, 0u}},
        {"EventGroup", {unknownEvents}},
        {"AboutToShow", {9}},
        {"AboutToShowGroup", {QVariant::fromValue(QList<int>{8, 9})}},
    };
    for (const auto& [method, arguments] : calls) {
        SCOPED_TRACE(method);
        QElapsedTimer waited;
        waited.start();
        const QDBusMessage reply = call(method, arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        // An error reply can also stand for a call nobody answered, so the time is checked along
        // with the error's name.
        EXPECT_LT(waited.elapsed(), 5000) << "answered, not left to time out";
    }
}

TEST_F(DBusMenuExporterTest, GetPropertyGivesWhatTheLayoutLeavesOutAsItsDefault) {
    // Items 1 and 2 have "enabled", "visible" or "type" at values the layout may omit, yet asking
    // by name must give a value and not an error. A toggle-state of -1 says that the item cannot
    // be checked.
    const struct {
        int id;
        const char* name;
        QVariant value;
    } cases[] = {
        {1, "label", QStringLiteral("_About")},
        {1, "enabled", true},
        {3, "enabled", false},
        {1, "visible", true},
        {2, "type", QStringLiteral("separator")},
        {1, "type", QStringLiteral("standard")},
        {1, "toggle-state", -1},
        {0, "children-display", QStringLiteral("submenu")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QDBusMessage reply = call("GetProperty", {c.id, QString::fromLatin1(c.name)});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant(), c.value);
    }
}

TEST_F(DBusMenuExporterTest, AClickTriggersOnlyAnEnabledItemAndAfterTheReply) {
    QSignalSpy stopTriggered(stop, &QAction::triggered);
    const QVariant none = QVariant::fromValue(QDBusVariant(QString()));
    // Item 3 is disabled, so its click is taken without triggering the action. The hover that
    // follows is an event that is not a click.
    call("Event", {3, QStringLiteral("clicked"), none, 0u});
    call("Event", {1, QStringLiteral("hovered"), none, 0u});
    // Sent without waiting, so that the handler below can see whether the reply has arrived when
    // the action runs.
    QDBusPendingCall pending =
        host.send(program.baseService(), MenuPath, MenuInterface, QStringLiteral("Event"),
                  {1, QStringLiteral("clicked"), none, 0u});
    // The command may open a modal dialog: the host has its answer first.
    QList<bool> answeredFirst;
    QObject::connect(about, &QAction::triggered, [&] {
        // Waits inside the triggered action. If the action ran before the call was answered, the
        // reply could not leave until this handler returned, and the wait would end with false
        // after 2 seconds.
        answeredFirst.append(QTest::qWaitFor([&] { return pending.isFinished(); }, 2000));
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answeredFirst.isEmpty(); }, Patience));
    // Leaves time for a second trigger, which would add another entry to the list and fail the
    // comparison.
    QTest::qWait(50);
    EXPECT_EQ(answeredFirst, QList<bool>{true});
    EXPECT_EQ(stopTriggered.size(), 0) << "disabled";
}

TEST_F(DBusMenuExporterTest, AGroupOfEventsClicksItsItemsAndNamesTheUnknownOnes) {
    QSignalSpy aboutTriggered(about, &QAction::triggered);
    // Mixes a click on a known item, a click on an unknown one and an event for the menu itself.
    // The reply names just the unknown id 9, and the click on item 1 still takes effect.
    const DBusMenuEventList events = {
        {1, QStringLiteral("clicked"), QDBusVariant(QString()), 0},
        {9, QStringLiteral("clicked"), QDBusVariant(QString()), 0},
        {0, QStringLiteral("opened"), QDBusVariant(QString()), 0},
    };
    const QDBusMessage reply = call("EventGroup", {QVariant::fromValue(events)});
    EXPECT_EQ(idsIn(reply, 0), QList<int>{9});
    // The action runs after the reply, so its count cannot be checked straight away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return aboutTriggered.size() == 1; }, Patience));
}

TEST_F(DBusMenuExporterTest, AboutToShowRunsFirstAndSaysWhetherTheMenuChanged) {
    const struct {
        bool changes;
        // The unchanged case comes first, because the label can change from "About" to "About
        // Fenra" only once.
        bool updateNeeded;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        changeBeforeShowing = c.changes;
        aboutToShow = 0;
        const QDBusMessage reply = call("AboutToShow", {0});
        // The callback has run by the time the reply arrives, so the answer can take its change
        // into account.
        EXPECT_EQ(aboutToShow, 1);
        EXPECT_EQ(reply.arguments().value(0), c.updateNeeded);
    }
    EXPECT_EQ(layout().second.children[0].properties.value(QStringLiteral("label")),
              QStringLiteral("_About Fenra"));
    EXPECT_EQ(call("AboutToShow", {1}).arguments().value(0), false) << "only the menu itself";

    const QDBusMessage group = call("AboutToShowGroup", {QVariant::fromValue(QList<int>{0, 7})});
    EXPECT_EQ(group.signature(), QStringLiteral("aiai"));
    // The first list holds the ids that need an update, the second the unknown ones. The callback
    // still sets the label, but to the text it already has, so item 0 is not reported as changed.
    EXPECT_EQ(idsIn(group, 0), QList<int>{});
    EXPECT_EQ(idsIn(group, 1), QList<int>{7});
}

} // namespace
} // namespace fenra
