"""The accessibility bus on the session bus of this process's environment, and the window's
three lists as a screen reader reads them."""

import os
import subprocess

import fenra_e2e


class AccessibilityBus:
    """at-spi's bus, started for the session bus in os.environ (set it before)."""

    def __init__(self):
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            env=dict(os.environ), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.Atspi = Atspi
        fenra_e2e.wait_until(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
            what="the accessibility bus")

    def close(self):
        self.launcher.terminate()
        self.launcher.wait(timeout=5)

    def lists(self, fenra):
        """The lines of the window's three lists, by their names."""
        desktop = self.Atspi.get_desktop(0)
        lines = {}

        def walk(node):
            for index in range(node.get_child_count()):
                child = node.get_child_at_index(index)
                if child is None:
                    continue
                if child.get_role_name() == "list":
                    lines[child.get_name()] = [
                        child.get_child_at_index(k).get_name()
                        for k in range(child.get_child_count())]
                else:
                    walk(child)

        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_process_id() == fenra.process.pid:
                application.set_cache_mask(self.Atspi.Cache.NONE)
                walk(application)
        return lines

    def wait_lists(self, fenra, predicate, what, timeout=5.0):
        return fenra_e2e.wait_until(lambda: predicate(self.lists(fenra)), timeout=timeout,
                                    what=what)
