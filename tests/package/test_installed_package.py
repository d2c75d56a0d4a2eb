"""The Debian package that scripts/package builds: what it holds, what Debian's checkers say of
it, and the program it installs, unpacked into a throwaway root and started under Xvfb.

FENRA_PACKAGE_BUILD names the package's build folder (build-package by default); the screenshot
of the installed program's window is left there."""

import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))

import fenra_e2e  # noqa: E402

BUILD = os.path.abspath(os.environ.get("FENRA_PACKAGE_BUILD",
                                       os.path.join(SOURCE, "build-package")))


def project_version():
    with open(os.path.join(SOURCE, "CMakeLists.txt")) as file:
        return re.search(r"project\(fenra VERSION (\S+)", file.read()).group(1)


def the_package():
    packages = glob.glob(os.path.join(BUILD, "fenra_*_amd64.deb"))
    assert len(packages) == 1, f"want one package in {BUILD}, found {packages}"
    return packages[0]


def control_field(name):
    return subprocess.run(["dpkg-deb", "--field", the_package(), name], capture_output=True,
                          text=True, check=True).stdout.strip()


def files_under(root):
    """Every file and link below root, as absolute paths of the installed system."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add("/" + os.path.relpath(os.path.join(folder, name), root))
    return found


class UnpackedPackage:
    """The package unpacked with dpkg -x into a fresh folder, as it would lie under /."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="fenra-root-")
        subprocess.run(["dpkg-deb", "-x", the_package(), self.root], check=True)

    def path(self, installed):
        return os.path.join(self.root, installed.lstrip("/"))

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class PackageContentsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.unpacked = UnpackedPackage()
        cls.addClassCleanup(cls.unpacked.remove)

    def test_the_package_holds_exactly_what_cmake_install_installs(self):
        stage = tempfile.mkdtemp(prefix="fenra-stage-")
        self.addCleanup(shutil.rmtree, stage, True)
        subprocess.run(["cmake", "--install", BUILD], env=dict(os.environ, DESTDIR=stage),
                       check=True, stdout=subprocess.DEVNULL)
        installed = files_under(stage)
        self.assertLessEqual({"/usr/libexec/fenra/fenra", "/usr/libexec/fenra/fenra-window"},
                             installed)
        self.assertEqual(files_under(self.unpacked.root), installed)

    def test_depends_names_the_linked_and_the_loaded_libraries_and_recommends_the_helpers(self):
        depends = {re.sub(r" \(.*\)", "", entry) for entry in control_field("Depends").split(", ")}
        for needed in ("libc6", "libstdc++6", "libqt6core6", "libqt6widgets6", "libxcb1",
                       "libsdl2-mixer-2.0-0", "qt6-qpa-plugins"):
            self.assertIn(needed, depends)
        self.assertEqual(control_field("Recommends").split(", "),
                         ["timgm6mb-soundfont | sf3-soundfont-gm", "qt6-wayland", "xdg-utils",
                          "fonts-liberation"])
        for package in depends:
            status = subprocess.run(["dpkg-query", "--show", "--showformat=${Status}", package],
                                    capture_output=True, text=True).stdout
            self.assertEqual(status, "install ok installed", f"{package} is not installed")

    def test_the_package_the_program_the_metadata_and_the_manual_carry_the_build_version(self):
        version = project_version()
        self.assertEqual(control_field("Version"), version)
        program = subprocess.run([self.unpacked.path("/usr/bin/fenra"), "--version"],
                                 capture_output=True, text=True, env=self.isolated_env())
        self.assertEqual(program.stdout, f"Fenra 2.1 (version {version})\n")
        metainfo = self.metainfo()
        with open(metainfo) as file:
            self.assertIn(f'<release version="{version}"', file.read())
        with gzip.open(self.unpacked.path("/usr/share/man/man1/fenra.1.gz"), "rt") as file:
            self.assertIn(f'"Fenra {version}"', file.read())
        with gzip.open(self.unpacked.path("/usr/share/doc/fenra/changelog.gz"), "rt") as file:
            self.assertTrue(file.readline().startswith(f"fenra ({version}) "))

    def test_lintian_finds_no_error(self):
        result = subprocess.run(["lintian", "--fail-on", "error", the_package()],
                                capture_output=True, text=True)
        errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual((result.returncode, errors), (0, []), result.stdout)

    def test_appstream_accepts_the_metadata_and_finds_its_desktop_entry(self):
        for check in (["validate", self.metainfo()], ["validate-tree", self.unpacked.root]):
            with self.subTest(check[0]):
                result = subprocess.run(["appstreamcli", check[0], "--no-net", "--pedantic",
                                         check[1]], capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_desktop_entry_is_valid_and_starts_the_installed_launcher(self):
        entry = self.unpacked.path("/usr/share/applications/fenra.desktop")
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        with open(entry) as file:
            self.assertIn('Exec="/usr/bin/fenra"', file.read().splitlines())

    def test_the_manual_page_formats_without_warnings_and_names_every_option(self):
        page = self.unpacked.path("/usr/share/man/man1/fenra.1.gz")
        formatted = subprocess.run(["man", "--warnings", "--local-file", page],
                                   capture_output=True, text=True,
                                   env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        self.assertEqual((formatted.returncode, formatted.stderr), (0, ""))
        described = subprocess.run(["lexgrog", page], capture_output=True, text=True)
        self.assertIn("fenra - desktop birthday reminder", described.stdout)
        usage = subprocess.run([self.unpacked.path("/usr/bin/fenra"), "--help"],
                               capture_output=True, text=True, env=self.isolated_env()).stdout
        options = re.findall(r"^  (--[a-z-]+)", usage, re.MULTILINE)
        self.assertIn("--list", options)
        manual = formatted.stdout.splitlines()
        for option in options:
            self.assertTrue(any(line.strip().startswith(option) for line in manual),
                            f"the manual page does not describe {option}")

    def metainfo(self):
        found = glob.glob(self.unpacked.path("/usr/share/metainfo/*.metainfo.xml"))
        self.assertEqual(len(found), 1)
        return found[0]

    def isolated_env(self):
        home = tempfile.mkdtemp(prefix="fenra-home-")
        self.addCleanup(shutil.rmtree, home, True)
        env = dict(os.environ, HOME=home)
        env.pop("XDG_DATA_HOME", None)
        return env


class InstalledProgramTest(fenra_e2e.FenraTestCase):
    def setUp(self):
        super().setUp()
        self.unpacked = UnpackedPackage()
        self.addCleanup(self.unpacked.remove)
        self.home = tempfile.mkdtemp(prefix="fenra-home-")
        self.addCleanup(shutil.rmtree, self.home, True)

    def test_the_installed_launcher_opens_the_main_window_in_a_fresh_data_folder(self):
        env = dict(self.session.env, HOME=self.home)
        env.pop("XDG_DATA_HOME", None)
        launcher = subprocess.Popen([self.unpacked.path("/usr/bin/fenra")], cwd=self.home,
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.session.processes.append(launcher)
        for title in fenra_e2e.FIRST_START_WINDOWS:
            window = self.session.wait_window(title)
            self.session.keys(window, "Return")
            self.session.wait_no_window(title)
        window = self.session.wait_window("Fenra")
        self.assertTrue(self.session.is_mapped(window))
        data = os.path.join(self.home, ".local", "share", "fenra")
        with open(os.path.join(data, "fenra.htm"), "rb") as placed, \
                open(self.unpacked.path("/usr/share/fenra/fenra.htm"), "rb") as packaged:
            self.assertEqual(placed.read(), packaged.read())
        self.session.screenshot(os.path.join(BUILD, "installed-main-window.png"))
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(launcher.wait(timeout=15), 0)


if __name__ == "__main__":
    fenra_e2e.main()
