"""The first start's About box and help window, and their links to the default web browser.

A fake browser (a script that writes down its arguments) is the default handler of web
addresses in a private HOME, found as the desktop finds it: mimeapps.list and a desktop entry.
"""

import os
import shutil
import subprocess
import tempfile
import urllib.parse

import fenra_e2e

ABOUT, HELP = fenra_e2e.FIRST_START_WINDOWS
NAVY = (0, 0, 128)


def build_setting(name):
    """A value of the build's CMake cache, next to the program."""
    cache = os.path.join(os.path.dirname(fenra_e2e.binary()), "CMakeCache.txt")
    with open(cache) as file:
        for line in file:
            key, _, value = line.rstrip("\n").partition("=")
            if key.split(":")[0] == name:
                return value
    raise AssertionError(f"{name} is not in {cache}")


class Desktop:
    """A private HOME with its own XDG folders; optionally a fake default browser."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="fenra-home-")
        self.calls = os.path.join(self.home, "calls")
        os.makedirs(self.calls)
        self.env = {
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CONFIG_DIRS": os.path.join(self.home, "etc-xdg"),
            "XDG_DATA_DIRS": os.path.join(self.home, "usr-share"),
        }

    def remove(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def write(self, relative, text, mode=0o644):
        path = os.path.join(self.home, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as file:
            file.write(text)
        os.chmod(path, mode)
        return path

    def register_fake_browser(self):
        script = self.write("bin/fake-browser",
                            "#!/bin/sh\n"
                            f"printf '%s\\n' \"$@\" > '{self.calls}/.call-$$'\n"
                            f"mv '{self.calls}/.call-$$' '{self.calls}/call-$$'\n", 0o755)
        self.write(".local/share/applications/fake-browser.desktop",
                   "[Desktop Entry]\nType=Application\nName=Fake Browser\n"
                   f"Exec={script} %u\n")
        self.write(".config/mimeapps.list",
                   "[Default Applications]\nx-scheme-handler/http=fake-browser.desktop\n")

    def next_call(self):
        """The arguments of the browser's next start."""
        def finished():
            names = [name for name in os.listdir(self.calls) if name.startswith("call-")]
            return names[0] if names else None
        name = fenra_e2e.wait_until(finished, what="the browser to start")
        path = os.path.join(self.calls, name)
        with open(path) as file:
            arguments = file.read().splitlines()
        os.remove(path)
        return arguments

    def no_call(self):
        return not [name for name in os.listdir(self.calls) if name.startswith("call")]


def read_ppm(data):
    """Width, height and RGB bytes of a binary PPM picture."""
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    assert fields[0] == b"P6" and fields[3] == b"255", fields[:1]
    return int(fields[1]), int(fields[2]), data[position + 1:]


class HelpLinksTest(fenra_e2e.FenraTestCase):
    def setUp(self):
        super().setUp()
        self.desktop = Desktop()
        self.addCleanup(self.desktop.remove)

    def start_first_time(self):
        return self.start(close_first_start_windows=False, extra_env=self.desktop.env)

    def links(self, window):
        """Screen points in the middle of the window's navy link texts, top to bottom."""
        x0, y0, width, height = self.session.geometry(window)
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "-crop",
                               f"{width}x{height}+{x0}+{y0}", "ppm:-"],
                              env=self.session.env, capture_output=True, check=True).stdout
        shot_width, shot_height, pixels = read_ppm(shot)
        navy = bytes(NAVY)
        rows = {}
        for y in range(shot_height):
            row = pixels[y * shot_width * 3:(y + 1) * shot_width * 3]
            xs = [x for x in range(shot_width) if row[x * 3:x * 3 + 3] == navy]
            if xs:
                rows[y] = (min(xs), max(xs))
        bands = []
        for y in sorted(rows):
            if bands and y - bands[-1][-1] <= 6:
                bands[-1].append(y)
            else:
                bands.append([y])
        points = []
        for band in bands:
            left = min(rows[y][0] for y in band)
            right = max(rows[y][1] for y in band)
            points.append((x0 + (left + right) // 2, y0 + (band[0] + band[-1]) // 2))
        return points

    def wait_links(self, window, count):
        return fenra_e2e.wait_until(lambda: (lambda found: found if len(found) == count else None)(
            self.links(window)), what=f"{count} links drawn")

    def close(self, title):
        self.session.keys(self.session.find_window(title), "Return")
        self.session.wait_no_window(title)

    def test_first_start_shows_about_then_help_and_their_links_open_the_browser(self):
        self.desktop.register_fake_browser()
        fenra = self.start_first_time()
        about = self.session.wait_window(ABOUT)
        self.assertIsNone(self.session.find_window(HELP))
        self.assertIsNone(self.session.find_window("Fenra"))
        self.assertTrue(os.path.exists(fenra.path("fenra.ini")), "defaults come first")
        (homepage,) = self.wait_links(about, 1)
        self.session.click_at(*homepage)
        self.assertEqual(self.desktop.next_call(), [build_setting("FENRA_HOMEPAGE_URL")])
        self.assertIsNotNone(self.session.find_window(ABOUT), "the box stays open")
        self.close(ABOUT)

        help_window = self.session.wait_window(HELP)
        self.assertIsNone(self.session.find_window("Fenra"))
        online, local = self.wait_links(help_window, 2)
        self.session.click_at(*online)
        self.assertEqual(self.desktop.next_call(), [build_setting("FENRA_ONLINE_HELP_URL")])
        self.session.click_at(*local)
        page = "file://" + urllib.parse.quote(os.path.realpath(self.folder)) + "/fenra.htm"
        self.assertEqual(self.desktop.next_call(), [page])
        self.close(HELP)

        window = self.session.wait_window("Fenra")
        self.session.keys(window, "F1")
        self.session.wait_window(HELP)
        self.close(HELP)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)
        self.assertTrue(self.desktop.no_call())

    def test_without_a_browser_each_link_warns_twice_and_its_window_stays(self):
        fenra = self.start_first_time()
        for title, count in ((ABOUT, 1), (HELP, 2)):
            window = self.session.wait_window(title)
            for link in self.wait_links(window, count):
                self.session.click_at(*link)
                first = self.session.wait_window("Warning")
                self.session.keys(first, "Return")
                second = fenra_e2e.wait_until(
                    lambda: (lambda w: w if w not in (None, first) else None)(
                        self.session.find_window("Warning")), what="the second warning")
                self.session.keys(second, "Return")
                self.session.wait_no_window("Warning")
                self.assertEqual(self.session.find_window(title), window)
            self.close(title)
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
