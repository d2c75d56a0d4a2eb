"""The window goes to the tray and comes back; without a tray host it minimises instead."""

import os
import time

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


class TrayModeTest(fenra_e2e.FenraTestCase):
    def go_to_tray(self):
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        return fenra_e2e.icon_centre(self.session)

    def test_ctrl_t_docks_the_icon_and_a_double_click_brings_the_window_back(self):
        fenra = self.start()
        x, y = self.go_to_tray()
        self.session.click_at(x, y, repeat=2)
        window = self.session.wait_window("Fenra")
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR",
                      self.session.property(window, "_NET_WM_STATE"))
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_esc_and_the_minimise_button_send_the_window_to_the_tray(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "Escape")
        self.session.wait_no_window("Fenra")
        x, y = fenra_e2e.icon_centre(self.session)
        self.session.click_at(x, y, repeat=2)
        window = self.session.wait_window("Fenra")
        self.session.run(["xdotool", "windowminimize", str(window)], check=True)
        self.session.wait_no_window("Fenra")
        self.assertNotIn("_NET_WM_STATE_HIDDEN", self.session.property(window, "_NET_WM_STATE"),
                         "hidden in the tray, not minimised to a task-bar entry")
        # xdotool's synchronous move waits for a move, so the pointer leaves the icon first.
        self.session.run(["xdotool", "mousemove", "0", "0"], check=True)
        self.session.click_at(x, y, repeat=2)
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_a_second_start_brings_the_window_back_from_the_tray(self):
        with open(os.path.join(FIXTURES, "fenra_default.ini"), "rb") as file:
            lines = file.read().split(b"\r\n")
        lines[27] = b"0"  # no tray icon while the window is shown
        self.write_file("fenra.ini", b"\r\n".join(lines))
        fenra = self.start()
        self.go_to_tray()
        self.assertEqual(self.start().wait_exit(timeout=10), 0)
        window = self.session.wait_window("Fenra")
        fenra_e2e.wait_until(lambda: not self.session.tray_icons(), what="the icon to go")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_the_tray_menu_quits_and_writes_the_settings(self):
        fenra = self.start()
        self.go_to_tray()
        os.remove(fenra.path("fenra.ini"))
        self.quit_from_tray_menu(fenra)
        self.assertEqual(len(fenra.crlf_lines("fenra.ini")), 69)


class WithoutTrayHostTest(fenra_e2e.FenraTestCase):
    tray = False

    def test_ctrl_t_minimises_the_window_and_keeps_its_task_bar_entry(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        fenra_e2e.wait_until(
            lambda: "_NET_WM_STATE_HIDDEN" in self.session.property(window, "_NET_WM_STATE"),
            what="the window to be minimised")
        time.sleep(0.3)
        state = self.session.property(window, "_NET_WM_STATE")
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", state)
        self.assertIn(window, self.session.managed_windows())
        self.session.run(["xdotool", "windowactivate", "--sync", str(window)], check=True)
        self.session.wait_window("Fenra")
        fenra_e2e.wait_until(
            lambda: "_NET_WM_STATE_SKIP_TASKBAR" in self.session.property(window,
                                                                        "_NET_WM_STATE"),
            what="the entry to go when the window is back")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
