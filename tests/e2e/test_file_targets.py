"""`fenra --import`, `--export` and `--list` on files that are not plain files of the user's own:
read-only files, other users' files, pipes, devices and links. Run as an unprivileged user (the
tests run as root here, which may write anything): what the user may not write is refused and
left as it was, nothing waits for a pipe, and nothing beside a target is removed."""

import os
import pwd
import shutil
import stat
import subprocess
import tempfile
import unittest

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
DEFAULT = b"\r\n".join(fenra_e2e.default_database()) + b"\r\n"
USER = "nobody"
THIRD_USER = 4242


class FileTargetsTest(unittest.TestCase):
    def setUp(self):
        self.as_root = os.geteuid() == 0
        self.user = pwd.getpwnam(USER)
        self.top = tempfile.mkdtemp(prefix="fenra-targets-")
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)
        os.chmod(self.top, 0o755)
        self.folder = self.own_folder("data")
        self.home = self.own_folder("home")
        self.runtime = self.own_folder("runtime", 0o700)
        self.write("fenra.fdb", DEFAULT)
        shutil.copy(os.path.join(FIXTURES, "vcard", "google_contacts.vcf"), self.path("in.vcf"))

    def own_folder(self, name, mode=0o755):
        path = os.path.join(self.top, name)
        os.mkdir(path, mode)
        if self.as_root:
            os.chown(path, self.user.pw_uid, self.user.pw_gid)
        return path

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as file:
            return file.read()

    def write(self, name, data, mode=0o644):
        with open(self.path(name), "wb") as file:
            file.write(data)
        os.chmod(self.path(name), mode)
        if self.as_root:
            os.chown(self.path(name), self.user.pw_uid, self.user.pw_gid)

    def entries(self, folder=None):
        return sorted(os.listdir(folder or self.folder))

    def run_fenra(self, *arguments):
        """Runs Fenra as the unprivileged user in a terminal: no display, no session bus."""
        env = {"PATH": os.environ["PATH"], "HOME": self.home, "LC_ALL": "C",
               "DBUS_SESSION_BUS_ADDRESS": "disabled:", "XDG_RUNTIME_DIR": self.runtime}
        command = [fenra_e2e.binary(), *arguments]
        if self.as_root:
            command = ["setpriv", f"--reuid={self.user.pw_uid}", f"--regid={self.user.pw_gid}",
                       "--clear-groups", "--"] + command
        # A pipe waited for would hang here: the time-out makes that a failure.
        return subprocess.run(command, cwd=self.folder, env=env, capture_output=True,
                              timeout=30)

    def assert_refused(self, result, message):
        self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", message))

    def test_a_database_the_user_may_not_rewrite_is_refused_and_unchanged(self):
        refused = (b"Could not add the birthdays to fenra.fdb: Access denied; "
                   b"it is unchanged\n")
        cases = [
            ("a read-only database", lambda: os.chmod(self.path("fenra.fdb"), 0o444)),
            ("a database of another user",
             lambda: self.as_root and os.chown(self.path("fenra.fdb"), 0, 0)),
            ("a read-only folder", lambda: os.chmod(self.folder, 0o555)),
        ]
        for what, make in cases:
            with self.subTest(what):
                if what == "a database of another user" and not self.as_root:
                    self.skipTest("only root can give a file to another user")
                make()
                before = os.stat(self.path("fenra.fdb"))
                self.assert_refused(self.run_fenra("--import", "in.vcf"), refused)
                self.assertEqual(self.read("fenra.fdb"), DEFAULT)
                after = os.stat(self.path("fenra.fdb"))
                self.assertEqual((after.st_ino, after.st_uid, after.st_mode),
                                 (before.st_ino, before.st_uid, before.st_mode))
                self.assertEqual(self.entries(), ["fenra.fdb", "in.vcf"])
                os.chmod(self.folder, 0o755)
                os.unlink(self.path("fenra.fdb"))
                self.write("fenra.fdb", DEFAULT)

    def test_an_export_target_the_user_may_not_write_or_that_is_no_file_is_refused(self):
        if not self.as_root:
            self.skipTest("device nodes and files of another user need root to set up")
        os.mkfifo(self.path("pipe.ics"))
        # A node of the test's own: a faulty export would replace only that.
        os.mknod(self.path("device.ics"), stat.S_IFCHR | 0o666, os.makedev(1, 3))
        self.write("read-only.ics", b"old\r\n", mode=0o444)
        self.write("root.ics", b"root's\r\n")
        os.chown(self.path("root.ics"), 0, 0)
        names = ["pipe.ics", "device.ics", "read-only.ics", "root.ics"]
        before = {name: os.lstat(self.path(name)) for name in names}
        for name in names:
            with self.subTest(name):
                self.assert_refused(self.run_fenra("--export", name),
                                    f"Could not export to {name}: Access denied\n".encode())
                after = os.lstat(self.path(name))
                self.assertEqual((after.st_ino, after.st_mode, after.st_uid, after.st_size),
                                 (before[name].st_ino, before[name].st_mode, before[name].st_uid,
                                  before[name].st_size))
        self.assertEqual(self.read("read-only.ics"), b"old\r\n")
        self.assertEqual(self.entries(), sorted(["fenra.fdb", "in.vcf", "pipe.ics", "device.ics",
                                                 "read-only.ics", "root.ics"]))

    def test_linked_targets_are_replaced_where_they_lead_and_nothing_beside_them_goes(self):
        store = self.own_folder("store")
        os.unlink(self.path("fenra.fdb"))
        for name, data in [("real.fdb", DEFAULT), ("temp.fdb", b"the user's own\r\n"),
                           ("out.ics.part", b"the user's own\r\n")]:
            with open(os.path.join(store, name), "wb") as file:
                file.write(data)
            if self.as_root:
                os.chown(os.path.join(store, name), self.user.pw_uid, self.user.pw_gid)
        os.symlink("../store/real.fdb", self.path("fenra.fdb"))
        os.symlink("../store/out.ics", self.path("out.ics"))
        result = self.run_fenra("--import", "in.vcf")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertIn(b"Added: 2\n", result.stdout)
        result = self.run_fenra("--export", "out.ics")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(os.path.islink(self.path("fenra.fdb")))
        self.assertTrue(os.path.islink(self.path("out.ics")))
        with open(os.path.join(store, "real.fdb"), "rb") as file:
            self.assertIn(b"March, 14:Maren Holt (1968)\r\n", file.read())
        with open(os.path.join(store, "out.ics"), "rb") as file:
            self.assertTrue(file.read().startswith(b"BEGIN:VCALENDAR\r\n"))
        for name in ("temp.fdb", "out.ics.part"):
            with open(os.path.join(store, name), "rb") as file:
                self.assertEqual(file.read(), b"the user's own\r\n", name)
        self.assertEqual(self.entries(store), ["out.ics", "out.ics.part", "real.fdb", "temp.fdb"])
        self.assertEqual(self.entries(), ["fenra.fdb", "in.vcf", "out.ics"])

    def test_a_link_in_a_shared_folder_is_followed_only_as_the_kernel_would(self):
        if not self.as_root:
            self.skipTest("a link of a third user needs root to set up")
        shared = os.path.join(self.top, "shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        self.write("victim.txt", b"precious\n")
        link = os.path.join(shared, "l.ics")
        os.symlink(self.path("victim.txt"), link)
        os.lchown(link, THIRD_USER, THIRD_USER)
        self.assert_refused(self.run_fenra("--export", link),
                            f"Could not export to {link}: Access denied\n".encode())
        self.assertEqual(self.read("victim.txt"), b"precious\n")
        self.assertTrue(os.path.islink(link))
        self.assertEqual(self.entries(shared), ["l.ics"])

    def test_pipes_and_devices_are_refused_without_waiting(self):
        os.mkfifo(self.path("pipe.vcf"))
        os.symlink("/dev/zero", self.path("zero.vcf"))
        for name in ("pipe.vcf", "zero.vcf"):
            with self.subTest("import " + name):
                self.assert_refused(self.run_fenra("--import", name),
                                    f"Could not read {name}: Access denied\n".encode())
                self.assertEqual(self.read("fenra.fdb"), DEFAULT)
        for what, make in [("a pipe", lambda: os.mkfifo(self.path("fenra.fdb"))),
                           ("a device", lambda: os.symlink("/dev/zero", self.path("fenra.fdb")))]:
            with self.subTest("list " + what):
                os.unlink(self.path("fenra.fdb"))
                make()
                self.assert_refused(self.run_fenra("--list"), b"Access denied\n")
                self.assertEqual(self.run_fenra("--import", "in.vcf").returncode, 1)


if __name__ == "__main__":
    fenra_e2e.main()
