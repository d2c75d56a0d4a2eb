"""A screen reader finds a name on every control that shows or takes something, in the main
window and in every dialog, read over the accessibility bus as Orca reads it."""

import os

import fenra_e2e
from accessible_lists import AccessibilityBus
from session_bus import SessionBus

# Roles whose controls show or take something, and that a screen reader announces by name.
NAMED_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "entry",
               "list", "combo box", "spin button", "image", "icon", "menu item", "page tab",
               "table", "tree", "tree table", "slider", "list item"}


class AccessibleNamesTest(fenra_e2e.FenraTestCase):
    tray = False

    @classmethod
    def setUpClass(cls):
        cls.bus = SessionBus().__enter__()
        # libatspi finds the accessibility bus through the session bus of this process.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.bus.address
        cls.accessibility = AccessibilityBus()
        cls.Atspi = cls.accessibility.Atspi

    @classmethod
    def tearDownClass(cls):
        cls.accessibility.close()
        cls.bus.__exit__(None, None, None)

    def start_read(self, **kwargs):
        env = {"DBUS_SESSION_BUS_ADDRESS": self.bus.address,
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "SDL_AUDIODRIVER": "dummy"}
        return self.start(close_first_start_windows=False, extra_env=env, **kwargs)

    # The tree ------------------------------------------------------------------------------

    def application(self, fenra):
        desktop = self.Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_process_id() == fenra.process.pid:
                child.set_cache_mask(self.Atspi.Cache.NONE)
                return child
        return None

    def window(self, fenra, title):
        """The window's accessible, once the program has shown it."""
        def find():
            application = self.application(fenra)
            if application is None:
                return None
            for index in range(application.get_child_count()):
                child = application.get_child_at_index(index)
                if child is not None and child.get_name() == title and self.showing(child):
                    return child
            return None
        return fenra_e2e.wait_until(find, what=f"{title!r} on the accessibility bus")

    def showing(self, node):
        return node.get_state_set().contains(self.Atspi.StateType.SHOWING)

    def controls(self, node):
        """(role, name) of every showing control below `node`."""
        found = []
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is None or not self.showing(child):
                continue
            found.append((child.get_role_name(), self.spoken_name(child)))
            found.extend(self.controls(child))
        return found

    def spoken_name(self, node):
        """A box's name is the value it shows; a screen reader says its label, or the name of
        the field it holds."""
        if node.get_role_name() != "combo box":
            return node.get_name()
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None and child.get_role_name() == "text":
                return child.get_name()
        for relation in node.get_relation_set():
            if relation.get_relation_type() == self.Atspi.RelationType.LABELLED_BY:
                return relation.get_target(0).get_name()
        return ""

    def check_window(self, fenra, title, expected):
        """Every showing control of the window has a name; `expected` are among them."""
        window = self.window(fenra, title)
        controls = self.controls(window)
        unnamed = [role for role, name in controls if role in NAMED_ROLES and not name.strip()]
        self.assertEqual(unnamed, [], f"controls without a name in {title!r}: {controls}")
        for role, name in expected:
            self.assertIn((role, name), controls, title)
        return window

    def find(self, node, name):
        """The first control called `name` below `node` that can be pressed."""
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is None:
                continue
            if child.get_name() == name and child.get_action_iface() is not None:
                return child
            below = self.find(child, name)
            if below is not None:
                return below
        return None

    def press(self, window, name):
        """Presses the control called `name`, as a screen-reader user does."""
        control = self.find(window, name)
        self.assertIsNotNone(control, name)
        control.get_action_iface().do_action(0)

    def click(self, node, repeat=1):
        place = node.get_component_iface().get_extents(self.Atspi.CoordType.SCREEN)
        self.session.click_at(place.x + 8, place.y + place.height // 2, repeat=repeat)

    # The cases -----------------------------------------------------------------------------

    def test_every_control_has_a_name(self):
        fenra = self.start_read()
        self.check_window(fenra, "About Fenra for Win 95/NT", [("image", "Fenra flag")])
        fenra.close_first_start_windows()
        main = self.session.wait_window("Fenra")
        self.check_window(fenra, "Fenra", [("list", "Past birthdays"),
                                          ("list", "Birthdays today"),
                                          ("list", "Coming birthdays")])
        dialogs = [
            ("F12", "Edit Birthdays",
             [("text", "Name"), ("list", "Names"), ("text", "Day"), ("combo box", "Month"),
              ("text", "Year"), ("push button", "Day up"), ("push button", "Day down"),
              ("push button", "Year up"), ("push button", "Year down"),
              ("image", "Fenra flag")]),
            ("F3", "Search",
             [("text", "Name to search for"), ("text", "Day"), ("push button", "Day up"),
              ("combo box", "Month"), ("list", "Search results")]),
            ("F10", "Change Font",
             [("combo box", "Target"), ("text", "Style"), ("list", "Styles"),
              ("text", "Size"), ("list", "Sizes"), ("combo box", "Color")]),
            ("F11", "View",
             [("text", "Hide birthdays after seconds"),
              ("text", "Start turning flag days before a birthday"),
              ("text", "Days to look in the future"), ("text", "Days to look in the past"),
              ("push button", "Days to look in the past up")]),
        ]
        for key, title, expected in dialogs:
            with self.subTest(title):
                self.session.keys(main, key)
                dialog = self.session.wait_window(title)
                try:
                    self.check_window(fenra, title, expected)
                    if title == "View":
                        self.check_choose_date(fenra)
                finally:
                    if self.session.find_window(title):
                        self.session.keys(dialog, "Escape")
                    self.session.wait_no_window(title)
        self.session.keys(main, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def check_choose_date(self, fenra):
        """The countdown date dialog opens from the View dialog's "other" choice."""
        window = self.window(fenra, "View")
        self.press(window, "Countdown")
        other = fenra_e2e.wait_until(lambda: self.enabled(window, "other (dubbleclick)"),
                                     what="the other choice to be enabled")
        self.click(other, repeat=2)
        self.session.wait_window("Choose date")
        choose = self.check_window(
            fenra, "Choose date",
            [("text", "Day"), ("push button", "Day up"), ("combo box", "Month:"),
             ("text", "Year"), ("push button", "Year down"), ("text", "Title")])
        self.click(self.find(choose, "Cancel"))
        self.session.wait_no_window("Choose date")
        self.click(self.find(window, "Cancel"))

    def enabled(self, node, name):
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is None:
                continue
            if (child.get_name() == name and
                    child.get_state_set().contains(self.Atspi.StateType.ENABLED)):
                return child
            below = self.enabled(child, name)
            if below is not None:
                return below
        return None


if __name__ == "__main__":
    fenra_e2e.main()
