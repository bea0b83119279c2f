# SPDX-License-Identifier: MIT
# KDE's Wayland compositor, the program as a native Wayland client (QT_QPA_PLATFORM=wayland):
# kwin_wayland on a virtual output of its own, with a private session bus and runtime
# directory. Real clicks on the backdrop come through kwin's fake-input protocol
# (fake_input.c); what kwin makes of the windows (place, stacking, which one is active and
# so gets the keys) is read with a kwin script over the bus. After each click the main
# window is in front and active: its activation, asked for once the backdrop's has been
# handled, is the last one kwin grants. Where the main window stands is kwin's choice.
#
# Usage: kwin_native.py <blackbody> <fake_input>
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

from harness import Failure, check, holds_for, program_path, run, wait_for
from main_window import SIZE
from processes import Started, clean_environment, dies_with_parent, end_group, start_session_bus

WIDTH, HEIGHT = 1280, 1024

# Prints each window: tag, width, height, x, y, place in the stacking order, active.
# KWin 6 renamed clientList() to windowList().
SCRIPT = """
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < windows.length; i++) {
    var g = windows[i].frameGeometry;
    print("@TAG@ " + g.width + " " + g.height + " " + g.x + " " + g.y + " " + windows[i].stackingOrder + " "
          + windows[i].active);
}
print("@TAG@ end");
"""


class Kwin(Started):
    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="bb-kwin-")
        self.runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(os.path.join(self.tmp, "home"))
        self.socket = f"bb-kwin-{os.getpid()}"
        self.log_path = os.path.join(self.tmp, "kwin.log")
        self.env = clean_environment()
        self.env.update({"HOME": os.path.join(self.tmp, "home"), "XDG_RUNTIME_DIR": self.runtime})
        self._bus = None
        self._kwin = None
        self._queries = 0

    def start(self):
        bus_log = os.path.join(self.tmp, "dbus.log")
        self._bus, self.env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(self.env, self.tmp, bus_log)
        # kwin_wayland carries a file capability that a container may refuse to run; a copy
        # has none. Its own Qt platform plugin wants the file to be called kwin_wayland.
        binary = os.path.join(self.tmp, "bin", "kwin_wayland")
        os.mkdir(os.path.dirname(binary))
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", binary)
        env = dict(self.env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        with open(self.log_path, "wb") as log:
            self._kwin = subprocess.Popen(
                [binary, "--virtual", "--width", str(WIDTH), "--height", str(HEIGHT), "--socket", self.socket,
                 "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, env=env, cwd=self.tmp, start_new_session=True,
                preexec_fn=dies_with_parent(signal.SIGTERM))

        def scripting():
            check(self._kwin.poll() is None, "kwin_wayland ended: " + self.log()[-1500:])
            if not os.path.exists(os.path.join(self.runtime, self.socket)):
                return False
            return self.dbus("/Scripting", "org.freedesktop.DBus.Introspectable.Introspect", check_status=False)
        wait_for(scripting, 30, "kwin_wayland with its scripting", interval=0.1)

    def stop(self):
        for process in (self._kwin, self._bus):
            if process is not None:
                end_group(process, timeout=10)
        self._kwin = self._bus = None
        shutil.rmtree(self.tmp, ignore_errors=True)

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def dbus(self, path, method, *args, check_status=True):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", path, method]
                                + list(args), capture_output=True, text=True, env=self.env, timeout=10)
        if check_status:
            check(result.returncode == 0, f"{method} failed: {result.stderr.strip()}")
        return result.stdout if result.returncode == 0 else None

    def windows(self):
        """Windows as (width, height, x, y, place in the stacking order, active), from a kwin
        script."""
        self._queries += 1
        tag = f"bb-query-{self._queries}"
        path = os.path.join(self.tmp, f"{tag}.js")
        with open(path, "w") as f:
            f.write(SCRIPT.replace("@TAG@", tag))
        reply = self.dbus("/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{path}", f"string:{tag}")
        script_id = re.search(r"int32 (\d+)", reply).group(1)
        # KWin 6 puts the loaded script at /Scripting/Script<id>, KWin 5 at /<id>.
        paths = (f"/Scripting/Script{script_id}", f"/{script_id}")
        check(any(self.dbus(path, "org.kde.kwin.Script.run", check_status=False) is not None for path in paths),
              f"no script to run at {' or '.join(paths)}")
        def answer():
            lines = [line.split(f"{tag} ", 1)[1] for line in self.log().splitlines() if f"{tag} " in line]
            return lines if "end" in lines else None
        lines = wait_for(answer, 10, "kwin's answer")
        self.dbus("/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{tag}")
        return [tuple(int(v) for v in line.split()[:5]) + (line.split()[5] == "true",)
                for line in lines if line != "end"]


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: kwin_native.py <blackbody> <fake_input>")
    fake_input = os.path.abspath(sys.argv[2])
    with Kwin() as kwin:
        env = dict(kwin.env, WAYLAND_DISPLAY=kwin.socket, QT_QPA_PLATFORM="wayland")
        env.pop("DBUS_SESSION_BUS_ADDRESS")
        # kwin's seat has a pointer only while a fake-input client is connected: this one
        # stays, so the program has its pointer before the first click.
        driver = subprocess.Popen([fake_input], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                  env=dict(kwin.env, WAYLAND_DISPLAY=kwin.socket),
                                  preexec_fn=dies_with_parent(signal.SIGKILL))
        check(driver.stdout.readline().strip() == "ready", "the fake-input helper did not start")
        with open(os.path.join(kwin.tmp, "program.err"), "wb") as err:
            program = subprocess.Popen([path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err,
                                       env=env, cwd=kwin.tmp, preexec_fn=dies_with_parent(signal.SIGKILL))
        try:
            in_session(results, kwin, program, driver)
        finally:
            for process in (program, driver):
                if process.poll() is None:
                    process.kill()
                    process.wait()


def in_session(results, kwin, program, driver):
    def drive(*commands):
        for command in commands:
            driver.stdin.write(command + "\n")
            driver.stdin.flush()
            check(driver.stdout.readline().strip() == "done", f"the fake-input helper failed at {command!r}")

    def ours():
        """The backdrop and the main window, each with its place in the stacking order."""
        check(program.poll() is None, f"the program ended ({program.returncode}): "
                                      + open(os.path.join(kwin.tmp, "program.err"), errors="replace").read())
        found = {}
        for width, height, x, y, stack, active in kwin.windows():
            if (width, height) == SIZE:
                found["main"] = (x, y, stack, active)
            elif (width, height) == (WIDTH, HEIGHT):
                found["backdrop"] = (x, y, stack, active)
        return found if len(found) == 2 else None

    def main_in_front():
        now = ours()
        return now and now["main"][2] > now["backdrop"][2] and now["main"][3] and not now["backdrop"][3] and now

    def describe():
        return f"windows (x, y, stacking place, active): {ours()}"

    def start():
        try:
            return wait_for(main_in_front, 20, "the main window in front of the backdrop, active", interval=0.2)
        except AssertionError as error:
            raise Failure(f"{error}; {describe()}") from None
    windows = results.case("the backdrop fills the screen, the main window 800x600 in front and active", start,
                           required=True)
    x, y = windows["main"][:2]
    print(f"  main window at {x},{y}", flush=True)

    for spot in ((20, 20), (WIDTH - 20, HEIGHT - 20), (WIDTH // 2, 40)):
        def click(spot=spot):
            check(not (x <= spot[0] < x + SIZE[0] and y <= spot[1] < y + SIZE[1]), "the spot lies on the main window")
            # The helper answers once kwin has taken the click: it has activated the backdrop.
            drive(f"move {spot[0]} {spot[1]}", "click")
            try:
                wait_for(main_in_front, 5, "the main window back in front and active", interval=0.1)
                holds_for(main_in_front, 0.5, "the main window in front and active", interval=0.1)
            except AssertionError as error:
                raise Failure(f"{error}; {describe()}") from None
        results.case(f"a click on the backdrop at {spot[0]},{spot[1]} leaves the main window in front and active",
                     click)
    results.case("still running", lambda: check(program.poll() is None, "the program ended"))


run(body)
