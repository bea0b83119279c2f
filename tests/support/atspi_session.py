# SPDX-License-Identifier: MIT
"""An accessibility stack for the tests, as a desktop session has one.

On a Desktop (desktop.py), on the desktop's private D-Bus session bus: the AT-SPI
bus launcher (which starts the accessibility bus and its registry), and, in this process,
Debian's AT-SPI client library (pyatspi) connected to that bus, reading what a screen
reader reads.
Everything started here is stopped again.
"""

import os
import signal
import subprocess

from harness import check, wait_for
from processes import Started, dies_with_parent, end_group

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AtspiSession(Started):
    def __init__(self, desk):
        self.desk = desk
        self.address = None
        self.pyatspi = None
        self._launcher = None

    def start(self):
        check(self.desk.bus_address, "the desktop has no session bus")
        self.address = self.desk.bus_address
        env = self._env()
        self._launcher = subprocess.Popen(
            [LAUNCHER, "--launch-immediately", "--a11y=1"], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=self._log("at-spi-bus-launcher.log"), env=env,
            cwd=self.desk.tmp, start_new_session=True, preexec_fn=dies_with_parent(signal.SIGTERM))

        def a11y_bus():
            check(self._launcher.poll() is None, "at-spi-bus-launcher ended")
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], capture_output=True, text=True, env=env, timeout=10)
            return result.stdout.strip() if result.returncode == 0 and result.stdout.strip() else None
        wait_for(a11y_bus, 15, "the accessibility bus", interval=0.1)

        # The client library finds the buses through the environment when it loads.
        os.environ.update({"DBUS_SESSION_BUS_ADDRESS": self.address, "DISPLAY": self.desk.env["DISPLAY"],
                           "XDG_RUNTIME_DIR": self.desk.env["XDG_RUNTIME_DIR"]})
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self._context = GLib.MainContext.default()
        # Listening, as a screen reader does, keeps the library's cache of names and
        # descriptions current through the program's change events.
        for event in ("object:property-change:accessible-name", "object:property-change:accessible-description",
                      "object:property-change:accessible-value", "object:children-changed"):
            pyatspi.Registry.registerEventListener(self._ignore, event)

    def _ignore(self, event):
        pass

    def _env(self):
        env = dict(self.desk.env)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def _log(self, name):
        return open(os.path.join(self.desk.tmp, name), "wb")

    def stop(self):
        if self._launcher is not None:
            # The bus starts the registry and the launcher its own bus daemon, each in the
            # group of its parent: end the whole group.
            end_group(self._launcher)
            self._launcher = None

    def program_env(self):
        """What the program needs to join the accessibility bus."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def pump(self):
        """Hands the events that arrived to the library, as a screen reader's main loop does."""
        while self._context.pending():
            self._context.iteration(False)

    def application(self, pid, timeout):
        def found():
            self.pump()
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    continue
            return None
        return wait_for(found, timeout, f"an application with process id {pid} on the accessibility bus",
                        interval=0.1)

    def find(self, root, role, name, timeout=5):
        """The first descendant with this role and name (waits for it to appear)."""
        def found():
            self.pump()
            return self.pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role
                                               and a.name == name)
        return wait_for(found, timeout, f"a {role} named {name!r}", interval=0.1)

    def press(self, accessible, ends_program=False):
        """Runs the object's press action, as a screen reader's "activate" does. A press
        that ends the program may take the program away before its answer is sent."""
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = next((i for i, n in enumerate(names) if n.lower() == "press"), None)
        name = accessible.name
        check(index is not None, f"{name!r} has no press action, only {names}")
        try:
            done = action.doAction(index)
        except Exception:
            # Gone before answering ("disconnected", "no longer exists"): the caller
            # checks the exit status.
            if ends_program:
                return
            raise
        # A program that ends at once may still answer, but with nothing true: the library
        # reads the reply of a process that is going away. The exit status tells.
        if not ends_program:
            check(done, f"{name!r} refused its press action")
