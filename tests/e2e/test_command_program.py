"""The fenra command and the window program it becomes: the window keeps the command's process
and its name, and the window program is the one beside the command's own file, never one found
through PATH."""

import os
import shutil
import subprocess
import tempfile
import unittest

import fenra_e2e

BUILD = os.path.dirname(fenra_e2e.binary())
WINDOW_PROGRAM = os.path.join(BUILD, "fenra-window")


class WindowThroughTheCommandTest(fenra_e2e.FenraTestCase):
    def test_the_window_keeps_the_process_and_the_name_of_the_command(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.assertEqual(os.readlink(f"/proc/{fenra.process.pid}/exe"), WINDOW_PROGRAM)
        self.assertEqual(self.session.property(window, "WM_CLASS").split(" = ")[1].strip(),
                         '"fenra", "fenra"')
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


class WindowProgramPlaceTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="fenra-command-")
        self.addCleanup(shutil.rmtree, self.work, True)

    def run_command(self, command, *arguments):
        folder = tempfile.mkdtemp(dir=self.work)
        with open(os.path.join(folder, "fenra.fdb"), "wb") as database:
            database.write(b"\r\n".join(fenra_e2e.default_database()) + b"\r\n")
        # A window program on PATH must not be the one started.
        env = {"PATH": f"{BUILD}:{os.environ['PATH']}", "HOME": self.work, "LC_ALL": "C",
               "XDG_RUNTIME_DIR": self.work}
        result = subprocess.run([command, *arguments], cwd=folder, env=env,
                                capture_output=True, timeout=30)
        return result, folder

    def test_a_link_to_the_command_finds_the_window_program_beside_the_commands_file(self):
        link = os.path.join(self.work, "fenra")
        os.symlink(fenra_e2e.binary(), link)
        result, folder = self.run_command(link, "--export", "birthdays.vcf")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(os.path.exists(os.path.join(folder, "birthdays.vcf")))

    def test_a_command_without_its_window_program_lists_but_starts_nothing_else(self):
        alone = os.path.join(self.work, "fenra")
        shutil.copy(fenra_e2e.binary(), alone)
        missing = f"fenra: cannot start {self.work}/fenra-window: No such file or directory\n"
        for arguments, status, stderr in ((["--list"], 0, b""), (["--version"], 0, b""),
                                          (["--export", "birthdays.vcf"], 127, missing.encode()),
                                          ([], 127, missing.encode())):
            with self.subTest(arguments):
                result, folder = self.run_command(alone, *arguments)
                self.assertEqual((result.returncode, result.stderr), (status, stderr))
                self.assertNotIn("birthdays.vcf", os.listdir(folder))


if __name__ == "__main__":
    fenra_e2e.main()
