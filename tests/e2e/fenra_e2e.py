"""Runs the real Fenra under a private X server with a window manager and a tray host.

Used by the end-to-end tests: each starts a session, starts build/fenra in a fresh data
folder, drives it with xdotool and checks the files it writes and the windows it opens.
"""

import os
import pwd
import resource
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
FIRST_START_WINDOWS = ("About Fenra for Win 95/NT", "Fenra 2.0 Help")


def binary():
    path = os.environ.get("FENRA_BINARY")
    if not path:
        here = os.path.dirname(os.path.abspath(__file__))
        path = os.path.join(here, "..", "..", "build", "fenra")
    return os.path.abspath(path)


def fixture(name):
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "fixtures", name)


MONTHS = [("Januari", 31), ("Februari", 29), ("March", 31), ("April", 30), ("May", 31),
          ("June", 30), ("July", 31), ("August", 31), ("September", 30), ("October", 31),
          ("November", 30), ("December", 31)]


def database_lines(entries):
    """The lines of the default layout with entries {(month, day): text} on their day lines."""
    lines = [b"!This file is automaticaly generated.",
             b"!You can add birthdays by editting too though.",
             b"!Look at the rest to see how it works :-)",
             b"\f <-- Don`t remove those please"]
    for month, (name, days) in enumerate(MONTHS, start=1):
        for day in range(1, days + 1):
            line = "%s, %2d:%s" % (name, day, entries.get((month, day), ""))
            lines.append(line.encode("cp1252"))
        lines.append(b"\f")
    return lines


def default_database():
    """The lines of the database Fenra writes when it has none."""
    return database_lines({(12, 2): "Tobrin (1975)"})


def database_with(entries):
    """A whole fenra.fdb of the default layout with entries {(month, day): text}."""
    return b"\r\n".join(database_lines(entries)) + b"\r\n"


def settings_with(changes):
    """The default fenra.ini with lines {number: text} replaced."""
    with open(fixture("fenra_default.ini"), "rb") as file:
        lines = file.read()[:-2].split(b"\r\n")
    for number, text in changes.items():
        lines[number - 1] = text
    return b"\r\n".join(lines) + b"\r\n"


def wait_until(predicate, timeout=15.0, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(interval)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}")


class XSession:
    """A private Xvfb with openbox and, when asked, trayer as the notification area."""

    def __init__(self, tray=True, size="1280x1024"):
        self.tray = tray
        self.size = size
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="fenra-xdg-")
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ)

    def __enter__(self):
        self._start_xvfb()
        self.env.update({
            "XDG_RUNTIME_DIR": self.runtime,
            "QT_QPA_PLATFORM": "xcb",
            "QT_FONT_DPI": "96",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "0",
            # Fenra's Linux settings and the desktop's services stay those of this session: a
            # test that wants a notification server gives its own bus (session_bus.py).
            "XDG_CONFIG_HOME": os.path.join(self.runtime, "config"),
            "XDG_STATE_HOME": os.path.join(self.runtime, "state"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        })
        self.env.pop("WAYLAND_DISPLAY", None)
        helper_env = dict(self.env, DBUS_SESSION_BUS_ADDRESS="disabled:")
        self._spawn(["openbox", "--sm-disable"], env=helper_env)
        wait_until(lambda: "_NET_WORKAREA(" in self.run(["xprop", "-root", "_NET_WORKAREA"]),
                   what="openbox to set _NET_WORKAREA")
        if self.tray:
            self.start_tray()
        return self

    def start_tray(self):
        """Starts trayer and waits for its panel."""
        helper_env = dict(self.env, DBUS_SESSION_BUS_ADDRESS="disabled:")
        self._spawn(["trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                     "pixel", "--width", "160", "--heighttype", "pixel", "--height", "32",
                     "--SetDockType", "true", "--SetPartialStrut", "true",
                     "--transparent", "false", "--tint", "0xc0c0c0"], env=helper_env)
        wait_until(lambda: self.tray_window(), what="the trayer panel")

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.size}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(process)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise AssertionError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def _spawn(self, command, env=None, cwd=None, **kwargs):
        process = subprocess.Popen(command, env=env or self.env, cwd=cwd,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **kwargs)
        self.processes.append(process)
        return process

    def run(self, command, check=False):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise AssertionError(f"{command} failed: {result.stderr}")
        return result.stdout

    # Windows -------------------------------------------------------------------------------

    def managed_windows(self):
        """Ids of the client windows the window manager manages."""
        out = self.run(["xprop", "-root", "_NET_CLIENT_LIST"])
        if "#" not in out:
            return []
        return [int(w.strip(), 16) for w in out.split("#", 1)[1].split(",") if w.strip()]

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", str(window)]).rstrip("\n")

    def find_window(self, title):
        """A managed, mapped window whose title is exactly `title`, or None."""
        for window in self.managed_windows():
            if self.window_name(window) == title and self.is_mapped(window):
                return window
        return None

    def wait_window(self, title, timeout=20.0):
        return wait_until(lambda: self.find_window(title), timeout, what=f"window {title!r}")

    def wait_no_window(self, title, timeout=10.0):
        wait_until(lambda: self.find_window(title) is None, timeout,
                   what=f"window {title!r} to go")

    def is_mapped(self, window):
        return "IsViewable" in self.run(["xwininfo", "-id", str(window)])

    def geometry(self, window):
        """Client area (x, y, width, height) on the screen."""
        out = self.run(["xwininfo", "-id", str(window)])
        values = {}
        for line in out.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    values[key] = int(line.split(":")[1])
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])

    def property(self, window, name):
        return self.run(["xprop", "-id", str(window), name])

    def tray_window(self):
        """Trayer's panel, the window that holds the docked icons."""
        out = self.run(["xdotool", "search", "--class", "trayer"])
        for window in (int(w) for w in out.split()):
            if self.window_name(window) == "panel":
                return window
        return None

    def tray_icons(self):
        """Windows docked in trayer's panel (its 1 x 1 helper window left out)."""
        panel = self.tray_window()
        if panel is None:
            return []
        tree = self.run(["xwininfo", "-children", "-id", str(panel)])
        return [line for line in tree.splitlines()
                if line.strip().startswith("0x") and "1x1+" not in line]

    # Input ---------------------------------------------------------------------------------

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.run(["xdotool", "windowfocus", "--sync", str(window)])

    def keys(self, window, *keys):
        self.activate(window)
        for key in keys:
            self.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.15)

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "40", text], check=True)

    def click_at(self, x, y, button=1, repeat=1):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
        self.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button)],
                 check=True)

    def screenshot(self, path):
        self.run(["import", "-window", "root", path], check=True)
        return path


class Fenra:
    """The real program started in a data folder inside a session."""

    def __init__(self, session, folder, fixed_time=None, extra_env=None, as_user=None,
                  file_size_limit=None, arguments=()):
        """`as_user` runs it as that user when the tests run as root (so that file permissions
        hold); `file_size_limit` is a limit in bytes on every file it writes."""
        self.session = session
        self.folder = folder
        env = dict(session.env)
        if fixed_time:
            env.update({"LD_PRELOAD": FAKETIME_LIBRARY, "FAKETIME": "@" + fixed_time,
                        "FAKETIME_DONT_FAKE_MONOTONIC": "1", "FAKETIME_NO_CACHE": "1"})
        env.update(extra_env or {})
        command = [binary(), *arguments]
        if as_user and os.geteuid() == 0:
            runtime = tempfile.mkdtemp(prefix="fenra-xdg-user-", dir=session.runtime)
            shutil.chown(runtime, user=as_user)
            os.chmod(session.runtime, 0o711)
            env.update({"XDG_RUNTIME_DIR": runtime, "HOME": runtime,
                        "XDG_CONFIG_HOME": os.path.join(runtime, "config"),
                        "XDG_STATE_HOME": os.path.join(runtime, "state")})
            account = pwd.getpwnam(as_user)
            command = ["setpriv", f"--reuid={account.pw_uid}", f"--regid={account.pw_gid}",
                       "--clear-groups", "--"] + command
        limit = None
        if file_size_limit is not None:
            limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE,
                                               (file_size_limit, file_size_limit))
        self.log = tempfile.NamedTemporaryFile("w", dir=session.runtime, prefix="fenra-",
                                               suffix=".log", delete=False)
        self.process = subprocess.Popen(command, cwd=folder, env=env, preexec_fn=limit,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        session.processes.append(self.process)

    def close_first_start_windows(self):
        """A first start shows the About box, then the help window: closes each with Enter."""
        for title in FIRST_START_WINDOWS:
            window = self.session.wait_window(title)
            self.session.keys(window, "Return")
            self.session.wait_no_window(title)

    def wait_exit(self, timeout=15.0):
        try:
            return self.process.wait(timeout=timeout)
        finally:
            self.log.close()

    def running(self):
        return self.process.poll() is None

    def path(self, name):
        return os.path.join(self.folder, name)

    def read_bytes(self, name):
        with open(self.path(name), "rb") as file:
            return file.read()

    def crlf_lines(self, name):
        data = self.read_bytes(name)
        assert data.endswith(b"\r\n"), f"{name} does not end with CR LF"
        return data[:-2].split(b"\r\n")


def icon_centre(session):
    """Screen position of the middle of the one icon docked in trayer's panel."""
    icons = wait_until(session.tray_icons, what="an icon in the tray")
    window = int(icons[0].split()[0], 16)
    x, y, width, height = session.geometry(window)
    return x + width // 2, y + height // 2


class FenraTestCase(unittest.TestCase):
    """A test with a session and a fresh data folder; subclasses set `tray`."""

    tray = True

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="fenra-e2e-")
        self.session = XSession(tray=self.tray).__enter__()
        self.addCleanup(self._cleanup)

    def _cleanup(self):
        self.session.__exit__(None, None, None)
        if getattr(self, "_outcome", None) is not None and not self._passed():
            print(f"kept the data folder {self.folder}", file=sys.stderr)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def _passed(self):
        result = self._outcome.result
        return not (result.failures or result.errors)

    def visible_windows(self, fenra):
        out = self.session.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(fenra.process.pid)])
        return out.split()

    def quit_from_tray_menu(self, fenra):
        """Quit, the last item of the tray icon's menu; Fenra must end well."""
        x, y = icon_centre(self.session)
        before = set(self.visible_windows(fenra))
        self.session.click_at(x, y, button=3)
        menu = wait_until(lambda: set(self.visible_windows(fenra)) - before,
                          what="the tray menu").pop()
        left, top, width, height = self.session.geometry(int(menu))
        time.sleep(0.3)
        self.session.click_at(left + width // 2, top + height - 8)
        self.assertEqual(fenra.wait_exit(), 0)

    def start(self, close_first_start_windows=None, **kwargs):
        """Starts Fenra; at a first start (no fenra.ini) it closes the About box and the help
        window unless told not to."""
        if close_first_start_windows is None:
            close_first_start_windows = not os.path.exists(os.path.join(self.folder, "fenra.ini"))
        fenra = Fenra(self.session, self.folder, **kwargs)
        if close_first_start_windows:
            fenra.close_first_start_windows()
        return fenra

    def write_file(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as file:
            file.write(data)


def main():
    unittest.main(verbosity=2)
