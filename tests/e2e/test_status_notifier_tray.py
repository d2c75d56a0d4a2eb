"""On a desktop whose tray is a StatusNotifierItem host (KDE, GNOME's AppIndicator, waybar), the
icon registers with the watcher, the host's activation brings the window back, the host draws
the tray menu, and a watcher that starts late or restarts still gets the icon."""

import time

import fenra_e2e
from session_bus import SessionBus
from status_notifier_host import Host, Watcher, labels

# Tobrin's birthday in the default database: the flag turns.
BIRTHDAY = "2026-12-02 12:00:00"
NO_BIRTHDAY = "2026-06-15 12:00:00"
MENU = [("About Fenra 2.0", True), (None, True), ("View birthdays", True), (None, True),
        ("Stop turning", True), ("Remove from Traybar", True), ("Quit", True)]


class StatusNotifierTrayTest(fenra_e2e.FenraTestCase):
    tray = False

    def setUp(self):
        super().setUp()
        self.bus = SessionBus().__enter__()
        self.addCleanup(self.bus.__exit__, None, None, None)
        self.watcher = Watcher(self.bus)
        self.addCleanup(self.watcher.stop)
        self.host = Host(self.bus)

    def start_fenra(self, **kwargs):
        env = self.bus.environment({"SDL_AUDIODRIVER": "dummy"})
        return self.start(extra_env=env, **kwargs)

    def quit(self, fenra, service):
        quit_id = [item_id for item_id, item in self.host.menu(service)
                   if item.get("label") == "Quit"][0]
        self.host.click(service, quit_id)
        self.assertEqual(fenra.wait_exit(), 0)

    def test_the_item_registers_with_its_identity_picture_and_tooltip(self):
        self.watcher.start()
        fenra = self.start_fenra(fixed_time=NO_BIRTHDAY)
        service = self.watcher.registered()
        self.session.wait_window("Fenra")
        properties = self.host.properties(service)
        self.assertEqual((properties["Id"], properties["Title"], properties["Status"]),
                         ("fenra", "Fenra", "Active"))
        self.assertEqual(properties["Category"], "ApplicationStatus")
        self.assertFalse(properties["ItemIsMenu"], "a left click activates, it opens no menu")
        self.assertEqual(properties["ToolTip"][2], "There are no birthdays near")
        sizes = [(width, height) for width, height, _ in properties["IconPixmap"]]
        self.assertIn((32, 32), sizes)
        for width, height, data in properties["IconPixmap"]:
            self.assertEqual(len(data), width * height * 4)
        self.quit(fenra, service)

    def test_activate_after_ctrl_t_brings_the_window_back(self):
        self.watcher.start()
        fenra = self.start_fenra()
        service = self.watcher.registered()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        self.host.activate(service, "SecondaryActivate")
        time.sleep(1)
        self.assertIsNone(self.session.find_window("Fenra"), "a middle click does nothing")
        self.host.activate(service)
        window = self.session.wait_window("Fenra")
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR",
                      self.session.property(window, "_NET_WM_STATE"))
        self.quit(fenra, service)

    def test_the_host_draws_the_menu_and_stop_turning_follows_the_flag(self):
        self.watcher.start()
        fenra = self.start_fenra(fixed_time=BIRTHDAY)
        service = self.watcher.registered()
        self.session.wait_window("Fenra")
        menu = self.host.menu(service)
        self.assertEqual(labels(menu), MENU)
        stop_id = menu[4][0]
        self.host.click(service, stop_id)
        fenra_e2e.wait_until(lambda: not labels(self.host.menu(service))[4][1],
                             what="Stop turning to be disabled once the flag stopped")
        self.host.click(service, stop_id)
        view_id = menu[2][0]
        window = self.session.find_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        self.assertFalse(labels(self.host.menu(service))[5][1],
                         "Remove from Traybar is disabled in tray mode")
        self.host.click(service, view_id)
        self.session.wait_window("Fenra")
        self.assertTrue(labels(self.host.menu(service))[5][1])
        self.quit(fenra, service)

    def test_a_watcher_started_after_fenra_gets_the_item_and_tray_mode_comes_back(self):
        fenra = self.start_fenra()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        fenra_e2e.wait_until(
            lambda: "_NET_WM_STATE_HIDDEN" in self.session.property(window, "_NET_WM_STATE"),
            what="the window to be minimised without a tray")
        time.sleep(2)
        self.watcher.start()
        service = self.watcher.registered()
        self.session.wait_no_window("Fenra")
        self.host.activate(service)
        window = self.session.wait_window("Fenra")
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR",
                      self.session.property(window, "_NET_WM_STATE"))
        self.quit(fenra, service)

    def test_a_host_that_registers_after_the_watcher_gets_the_item(self):
        self.watcher.start(host=False)
        fenra = self.start_fenra()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        fenra_e2e.wait_until(
            lambda: "_NET_WM_STATE_HIDDEN" in self.session.property(window, "_NET_WM_STATE"),
            what="the window to be minimised while the watcher has no host")
        self.host.register()
        self.watcher.expect("host")
        service = self.watcher.registered()
        self.session.wait_no_window("Fenra")
        self.host.activate(service)
        self.session.wait_window("Fenra")
        self.quit(fenra, service)

    def test_a_restarted_watcher_gets_the_item_again_with_its_current_state(self):
        self.watcher.start()
        fenra = self.start_fenra(fixed_time=BIRTHDAY)
        first = self.watcher.registered()
        self.session.wait_window("Fenra")
        self.watcher.stop()
        self.watcher.start()
        second = self.watcher.registered()
        self.assertNotEqual(first, second)
        properties = self.host.properties(second)
        self.assertEqual(properties["ToolTip"][2], "There is 1 birthday near")
        self.assertEqual(labels(self.host.menu(second)), MENU)
        pictures = set()
        fenra_e2e.wait_until(
            lambda: pictures.add(bytes(self.host.properties(second)["IconPixmap"][0][2])) or
            len(pictures) > 2, what="the flag to keep turning")
        self.quit(fenra, second)


if __name__ == "__main__":
    fenra_e2e.main()
