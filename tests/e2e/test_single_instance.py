"""A second Fenra started in the same data folder hands over to the first and ends."""

import hashlib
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

    def assert_reaches(self, fenra):
        """A later start in the folder hands over to the running window and ends."""
        later = self.start()
        self.assertEqual(later.wait_exit(timeout=10), 0)
        with open(later.log.name, "rb") as log:
            self.assertNotIn(b"another session", log.read())
        self.assertTrue(fenra.running())

    def test_the_activation_socket_is_the_users_own_and_a_killed_windows_is_replaced(self):
        # The name the socket once had in the shared temporary folder, taken by another user.
        digest = hashlib.sha256(os.path.realpath(self.folder).encode()).hexdigest()[:16]
        squatted = os.path.join(tempfile.gettempdir(), "fenra-" + digest)
        os.mkdir(squatted)
        self.addCleanup(os.rmdir, squatted)
        if os.geteuid() == 0:
            os.chown(squatted, 65534, 65534)
        first = self.start()
        self.session.wait_window("Fenra")
        self.assert_reaches(first)

        first.process.send_signal(signal.SIGKILL)
        first.wait_exit()
        left = [name for name in os.listdir(self.session.runtime) if name.startswith("fenra-" + digest)]
        self.assertEqual(left, ["fenra-" + digest], "the killed window's socket stays")
        second = self.start()
        window = self.session.wait_window("Fenra")
        self.assert_reaches(second)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(second.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
