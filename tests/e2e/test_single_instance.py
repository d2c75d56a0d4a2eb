"""A second Fenra started in the same data folder hands over to the first and ends."""

import os
import signal
import tempfile

import fenra_e2e


class SingleInstanceTest(fenra_e2e.FenraTestCase):
    def test_second_start_in_the_same_folder_ends_and_leaves_the_first_running(self):
        first = self.start()
        window = self.session.wait_window("Fenra")
        database = first.read_bytes("fenra.fdb")
        second = self.start()
        self.assertEqual(second.wait_exit(timeout=10), 0)
        self.assertTrue(first.running())
        self.assertEqual(first.read_bytes("fenra.fdb"), database)
        self.assertEqual(self.session.find_window("Fenra"), window)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(first.wait_exit(), 0)

    def test_a_start_from_another_session_in_the_same_folder_ends(self):
        first = self.start()
        self.session.wait_window("Fenra")
        database = first.read_bytes("fenra.fdb")
        other_runtime = tempfile.mkdtemp(prefix="fenra-xdg-other-", dir=self.session.runtime)
        os.chmod(other_runtime, 0o700)
        second = self.start(extra_env={"XDG_RUNTIME_DIR": other_runtime})
        self.assertEqual(second.wait_exit(timeout=10), 0)
        self.assertTrue(first.running())
        self.assertEqual(first.read_bytes("fenra.fdb"), database)

        # A lock left by a killed Fenra does not block the next start.
        first.process.send_signal(signal.SIGKILL)
        first.wait_exit()
        third = self.start(extra_env={"XDG_RUNTIME_DIR": other_runtime})
        window = self.session.wait_window("Fenra")
        self.assertTrue(third.running())
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(third.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
