"""A private D-Bus session bus for the end-to-end tests.

The fakes of the desktop's services (a tray watcher, a notification server, the accessibility
bus) run on it, so that no test touches the bus of the user who runs the tests.
"""

import os
import shutil
import subprocess
import tempfile

CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    """Starts dbus-daemon on a socket in a private folder; `address` is what clients use."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="fenra-bus-")
        self.process = None
        self.address = None

    def __enter__(self):
        config = os.path.join(self.folder, "session.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(CONFIG.format(folder=self.folder))
        self.process = subprocess.Popen(
            ["dbus-daemon", "--nofork", "--print-address=1", f"--config-file={config}"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address:
            raise AssertionError("dbus-daemon did not start")
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=5)
        self.process.stdout.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def environment(self, env):
        """`env` with this bus as the session bus."""
        return dict(env, DBUS_SESSION_BUS_ADDRESS=self.address)
