"""An XEmbed tray that starts after Fenra gets the icon and tray mode comes back; one that
restarts while Fenra runs gets the icon again."""

import fenra_e2e


class TrayHostRestartTest(fenra_e2e.FenraTestCase):
    def restart_trayer(self):
        trayer = [process for process in self.session.processes
                  if process.args and process.args[0] == "trayer"][0]
        trayer.terminate()
        trayer.wait(timeout=5)
        fenra_e2e.wait_until(lambda: self.session.tray_window() is None,
                             what="the old panel to go")
        self.session.processes.remove(trayer)
        self.session.start_tray()

    def test_a_restarted_tray_gets_the_icon_back_and_a_double_click_still_works(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        fenra_e2e.icon_centre(self.session)
        self.restart_trayer()
        x, y = fenra_e2e.icon_centre(self.session)
        self.session.click_at(x, y, repeat=2)
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


class LateTrayHostTest(fenra_e2e.FenraTestCase):
    tray = False

    def test_a_tray_started_after_ctrl_t_takes_the_minimised_window_into_it(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        fenra_e2e.wait_until(
            lambda: "_NET_WM_STATE_HIDDEN" in self.session.property(window, "_NET_WM_STATE"),
            what="the window to be minimised without a tray")
        self.session.start_tray()
        x, y = fenra_e2e.icon_centre(self.session)
        self.session.wait_no_window("Fenra")
        self.session.click_at(x, y, repeat=2)
        window = self.session.wait_window("Fenra")
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR",
                      self.session.property(window, "_NET_WM_STATE"))
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
