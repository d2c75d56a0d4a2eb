"""In a session that offers both X11 and Wayland, Fenra runs on X11 unless the user chose a
platform: its window place and its hidden task-bar entry need X11."""

import os
import time

import fenra_e2e

SOCKET = "wayland-fenra-test"
# With WAYLAND_DEBUG the Wayland client library logs every request a program makes.
WAYLAND_TRAFFIC = "wl_display@1.get_registry"


class PlatformChoiceTest(fenra_e2e.FenraTestCase):
    tray = False

    def setUp(self):
        super().setUp()
        self.session._spawn(["weston", "--backend=headless-backend.so", f"--socket={SOCKET}",
                             "--idle-time=0"])
        fenra_e2e.wait_until(lambda: os.path.exists(os.path.join(self.session.runtime, SOCKET)),
                             what="the Wayland compositor")
        self.session.env.pop("QT_QPA_PLATFORM")

    def start_in_both(self, **env):
        env.update({"WAYLAND_DISPLAY": SOCKET, "XDG_SESSION_TYPE": "wayland",
                    "WAYLAND_DEBUG": "1"})
        return self.start(close_first_start_windows=False, extra_env=env)

    def log(self, fenra):
        with open(fenra.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def test_without_a_choice_fenra_runs_on_x11(self):
        fenra = self.start_in_both()
        fenra.close_first_start_windows()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)
        self.assertNotIn(WAYLAND_TRAFFIC, self.log(fenra))

    def test_the_platform_the_user_set_wins(self):
        fenra = self.start_in_both(QT_QPA_PLATFORM="wayland")
        fenra_e2e.wait_until(lambda: WAYLAND_TRAFFIC in self.log(fenra),
                             what="Fenra to talk to the compositor")
        time.sleep(2)
        self.assertTrue(fenra.running())
        self.assertIsNone(self.session.find_window("About Fenra for Win 95/NT"))


if __name__ == "__main__":
    fenra_e2e.main()
