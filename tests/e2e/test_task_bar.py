"""The main window keeps no task-bar or pager entry."""

import fenra_e2e


class TaskBarTest(fenra_e2e.FenraTestCase):
    def test_the_mapped_window_skips_the_task_bar_and_the_pager(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        state = self.session.property(window, "_NET_WM_STATE")
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
        self.assertIn("_NET_WM_STATE_SKIP_PAGER", state)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
