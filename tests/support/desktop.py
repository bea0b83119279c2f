# SPDX-License-Identifier: MIT
"""A private X desktop for the real-window tests.

Starts Xvfb on a free display (-displayfd) with a window manager on it (openbox unless
another from window_managers.py is asked for, or none), runs the program there and gives the
tests what a user has: real pointer moves, clicks and keys (xdotool without --window, since
Qt ignores synthetic events), the window manager's view of the windows (xprop on the root,
xwininfo) and screenshots. Everything started here is stopped again, whatever happens, and
each child is told to die with us if we are killed outright.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile

from harness import Failure, check, wait_for
from main_window import BACKDROP, MAIN
from processes import (Started, clean_environment, dies_with_parent, end_group, read_line_from, start_session_bus,
                       where_it_waits)
from screenshots import Screenshot
from window_managers import WINDOW_MANAGERS, command, write_files

# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print when they find
# something in a sanitized build of the program.
_SANITIZER_REPORT = re.compile(r"^==\d+==ERROR: \w+Sanitizer|: runtime error: ", re.M)


class Window:
    def __init__(self, wid, x, y, width, height, name):
        self.id = wid
        self.x, self.y, self.width, self.height = x, y, width, height
        # The role, for the program's main window and backdrop; else the title.
        self.name = name

    @property
    def geometry(self):
        return (self.x, self.y, self.width, self.height)

    def __repr__(self):
        return f"{self.name}(0x{self.id:x} {self.width}x{self.height}+{self.x}+{self.y})"


class Program:
    """The program under test, started on a desktop."""

    def __init__(self, process, stderr_path):
        self.process = process
        self.stderr_path = stderr_path

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout):
        """Exit status (negative: killed by that signal); fails if still running."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout:g} s") from None

    def stderr(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read()

    def sanitizer_report(self):
        try:
            return bool(_SANITIZER_REPORT.search(self.stderr()))
        except OSError:
            return False

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass


class Desktop(Started):
    """Xvfb + a window manager (openbox by default; a name from window_managers.py, or
    "none") on a display of their own, with a session bus of their own. Use as a context
    manager.

    Nothing of the machine's session reaches what runs here: the window manager and the
    programs get this desktop's display, a private HOME and XDG directories, and a private
    D-Bus session bus (session_bus=False: none at all, as on a bare X server)."""

    def __init__(self, width=1280, height=1024, dpi=96, xft_dpi=None, session_bus=True, wm="openbox", depth=24):
        self.width, self.height, self.dpi, self.xft_dpi = width, height, dpi, xft_dpi
        self.depth = depth
        self.wm = WINDOW_MANAGERS[wm]
        self.display = None
        self.tmp = None
        self.env = None
        self.bus_address = None
        self._want_bus = session_bus
        self._xvfb = None
        self._bus = None
        self._wm = None
        self._panel = None
        self._programs = []
        self._window_info = {}

    # Start and stop

    def start(self):
        self.tmp = tempfile.mkdtemp(prefix="bb-x11-")
        for sub in ("home", "config", "runtime"):
            os.mkdir(os.path.join(self.tmp, sub), 0o700)
        self._start_xvfb()
        self.env = clean_environment()
        self.env.update({
            "DISPLAY": f":{self.display}",
            "HOME": os.path.join(self.tmp, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "runtime"),
        })
        if self._want_bus:
            self._start_session_bus()
        if self.xft_dpi is not None:
            self._load_xft_dpi()
        self._start_wm()

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        try:
            with open(os.path.join(self.tmp, "xvfb.log"), "wb") as log:
                self._xvfb = subprocess.Popen(
                # -noreset: otherwise the server starts afresh whenever its last client
                # leaves, dropping what xrdb loaded before the window manager connects.
                ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                 "-screen", "0", f"{self.width}x{self.height}x{self.depth}", "-dpi", str(self.dpi)],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                env=clean_environment(), start_new_session=True,
                preexec_fn=dies_with_parent(signal.SIGTERM))
        finally:
            os.close(write_end)
        # Xvfb writes the display number it took once it accepts connections.
        try:
            self.display = int(read_line_from(self._xvfb, read_end, 15, "Xvfb"))
        except Failure as failure:
            raise Failure(f"{failure}: {self._log('xvfb.log')}") from None
        finally:
            os.close(read_end)

    def _start_session_bus(self):
        self._bus, self.bus_address = start_session_bus(self.env, self.tmp, os.path.join(self.tmp, "dbus.log"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _load_xft_dpi(self):
        # Right after the server starts, xrdb can fail without saying so: load until it shows.
        wanted = f"Xft.dpi:\t{self.xft_dpi}"

        def loaded():
            self.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {self.xft_dpi}\n", check_status=False)
            result = self.run(["xrdb", "-query"], check_status=False)
            return wanted in result.stdout.splitlines()
        wait_for(loaded, 10, f"xrdb to hold {wanted!r}", interval=0.1)

    def _start_wm(self):
        if not self.wm.wm_name:
            return
        write_files(self.wm, self.tmp)
        env = dict(self.env)
        env.update(self.wm.env)
        self._wm = self._start_helper(command(self.wm, self.tmp, self.bus_address is not None), env, "wm.log")

        def ready():
            check(self._wm.poll() is None, f"{self.wm} ended: " + self._log("wm.log"))
            check_window = self.root_window_ids("_NET_SUPPORTING_WM_CHECK")
            if not check_window:
                return False
            # The check window names the manager once it has finished starting.
            out = self.run(["xprop", "-id", hex(check_window[0]), "_NET_WM_NAME"], check_status=False).stdout
            return f'"{self.wm.wm_name}' in out
        wait_for(ready, 20, f"{self.wm} to manage the screen")
        if self.wm.loop_later:
            self._wait_for_event_loop()
        if self.wm.shortcuts_later:
            self._wait_for_close_key()
        if self.wm.panel:
            self._panel = self._start_helper(self.wm.panel, self.env, "panel.log")
        if self.wm.task_list:
            # The task bar is up once it keeps its strip of the screen from other windows.
            def strut():
                check(self._wm.poll() is None, f"{self.wm} ended: " + self._log("wm.log"))
                return self.work_area()[3] < self.height
            wait_for(strut, 20, f"the task bar of {self.wm}")

    def start_panel(self, argv=("tint2",)):
        """A panel started while programs run (tint2 at the bottom by default), once it
        keeps its strip of the screen."""
        check(self._panel is None, "a panel runs already")
        self._panel = self._start_helper(list(argv), self.env, "panel.log")
        wait_for(lambda: self.work_area()[3] < self.height, 20, "the panel to keep its strip")

    def stop_panel(self):
        """Ends the panel; the window manager gives its strip back."""
        check(self._panel is not None, "no panel runs")
        end_group(self._panel)
        self._panel = None
        wait_for(lambda: self.work_area()[3] == self.height, 20, "the panel's strip to be given back")

    def wm_running(self):
        return self._wm is not None and self._wm.poll() is None

    def _wait_for_event_loop(self):
        """Asks the window manager to show the desktop and back, asking again until it
        answers: each request is also a new event that wakes it."""
        for showing in (1, 0):
            def answered():
                if self.cardinals("-root", "_NET_SHOWING_DESKTOP")[:1] == [showing]:
                    return True
                self.run(["wmctrl", "-k", "on" if showing else "off"], check_status=False)
                return False
            wait_for(answered, 10, f"{self.wm} to answer in its event loop", interval=0.1)

    def _wait_for_close_key(self):
        """Presses the close key on a probe window until the window manager closes it."""
        with open(os.path.join(self.tmp, "probe.log"), "ab") as log:
            probe = subprocess.Popen(["xmessage", "-name", "bb-probe", "probe"], stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=log, env=self.env,
                                     preexec_fn=dies_with_parent(signal.SIGKILL))
        try:
            def shown():
                check(probe.poll() is None, f"the probe window ended ({probe.returncode}): " + self._log("probe.log"))
                return self.run(["xdotool", "search", "--onlyvisible", "--classname", "bb-probe"],
                                check_status=False).stdout.split()
            try:
                probe_id = int(wait_for(shown, 10, "a probe window")[0])
            except Failure as failure:
                tree = self.run(["xwininfo", "-root", "-tree"], check_status=False).stdout
                raise Failure(f"{failure}; xmessage said {self._log('probe.log')!r}; windows: "
                              + " | ".join(line.strip() for line in tree.splitlines() if "0x" in line)) from None

            def active():
                # Asked for as a pager would: some window managers do not focus new windows.
                if self.active_window() != probe_id:
                    self.run(["wmctrl", "-i", "-a", hex(probe_id)], check_status=False)
                    return False
                return True
            wait_for(active, 10, "the probe window to be active", interval=0.1)

            def closed():
                self.key(self.wm.close_key)
                try:
                    probe.wait(0.25)
                except subprocess.TimeoutExpired:
                    return False
                return True
            wait_for(closed, 15, f"{self.wm}'s {self.wm.close_key} to close a window", interval=0)
        finally:
            if probe.poll() is None:
                probe.kill()
                probe.wait()

    def _start_helper(self, argv, env, log_name):
        with open(os.path.join(self.tmp, log_name), "ab") as log:
            # A process group of its own: a session bus and what it started go with it.
            return subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=log, env=env,
                                    cwd=self.tmp, start_new_session=True,
                                    preexec_fn=dies_with_parent(signal.SIGKILL))

    def stop(self):
        for program in self._programs:
            program.kill()
        # A sanitized program's findings are on its stderr, which the test may never read.
        reports = [program.stderr() for program in self._programs if program.sanitizer_report()]
        self._programs.clear()
        for attr in ("_panel", "_wm", "_bus", "_xvfb"):
            process = getattr(self, attr)
            if process is None:
                continue
            # Each was started in a session of its own: what it started itself (a bus's
            # activated services, say) is in its group and goes with it.
            end_group(process)
            setattr(self, attr, None)
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None
        if reports:
            raise Failure("the program's sanitizers reported:\n" + "\n".join(reports))

    def _log(self, name):
        try:
            with open(os.path.join(self.tmp, name), errors="replace") as f:
                return f.read().strip()[-2000:]
        except OSError:
            return ""

    # Tools

    def run(self, argv, input=None, timeout=10, check_status=True, env=None):
        result = subprocess.run(argv, input=input, capture_output=True, text=True,
                                env=dict(self.env, **(env or {})), timeout=timeout)
        if check_status:
            check(result.returncode == 0, f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.strip()}")
        return result

    def start_program(self, path, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        stderr_path = os.path.join(self.tmp, f"program-{len(self._programs)}.err")
        with open(stderr_path, "wb") as err:
            process = subprocess.Popen([path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=err, env=env, cwd=self.tmp,
                                       preexec_fn=dies_with_parent(signal.SIGKILL))
        program = Program(process, stderr_path)
        self._programs.append(program)
        return program

    def windows(self):
        """The windows the window manager manages, panels aside (with no window manager,
        the program's mapped windows), by role, or by title where they have no role."""
        found = {}
        candidates = self._candidate_windows()
        # The server hands a gone window's id to a new one.
        for gone in set(self._window_info) - set(candidates):
            del self._window_info[gone]
        for wid in candidates:
            info = self._info(wid)
            if not info or info["panel"]:
                continue
            geometry = self.geometry(wid)
            if geometry is None or not geometry[4]:
                continue
            name = info["role"] or info["title"]
            found[name] = Window(wid, *geometry[:4], name)
        return found

    def _candidate_windows(self):
        if self.wm.wm_name:
            return self.root_window_ids("_NET_CLIENT_LIST")
        ids = []
        for program in self._programs:
            out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           check_status=False).stdout
            ids += [int(token) for token in out.split()]
        return ids

    def _info(self, wid):
        """Role, title and type of a window, as first seen (they do not change)."""
        if wid not in self._window_info:
            # A UTF-8 locale, or xprop writes the title's letters as octal escapes.
            out = self.run(["xprop", "-id", hex(wid), "WM_WINDOW_ROLE", "_NET_WM_NAME", "_NET_WM_WINDOW_TYPE"],
                           check_status=False, env={"LC_ALL": "C.UTF-8"})
            if out.returncode != 0:
                return None
            values = {}
            for line in out.stdout.splitlines():
                key, _, value = line.partition(" = ")
                values[key.split("(")[0]] = value.strip()
            window_type = values.get("_NET_WM_WINDOW_TYPE", "")
            self._window_info[wid] = {
                "role": values.get("WM_WINDOW_ROLE", "").strip('"'),
                "title": values.get("_NET_WM_NAME", "").strip('"'),
                "panel": "_NET_WM_WINDOW_TYPE_DOCK" in window_type or "_NET_WM_WINDOW_TYPE_DESKTOP" in window_type}
        return self._window_info[wid]

    def geometry(self, wid, display=None):
        """x, y, width, height on the screen and whether it is mapped, or None; of a window
        on this desktop's display, or on another one (an Xwayland's)."""
        result = self.run(["xwininfo"] + (["-display", display] if display else []) + ["-id", hex(wid)],
                          check_status=False)
        if result.returncode != 0:
            return None
        fields = {}
        for line in result.stdout.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        try:
            return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                    int(fields["Width"]), int(fields["Height"]), fields["Map State"] == "IsViewable")
        except (KeyError, ValueError):
            return None

    def frame_geometry(self, wid):
        """The geometry of what the window manager put around the window: the window's
        ancestor that is a child of the root (the window itself where nothing is)."""
        frame = wid
        for _ in range(10):
            out = self.run(["xwininfo", "-id", hex(frame), "-tree"], check_status=False).stdout
            root = re.search(r"Root window id: (0x[0-9a-f]+)", out)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", out)
            if not root or not parent or parent.group(1) == root.group(1):
                break
            frame = int(parent.group(1), 16)
        return self.geometry(frame)

    def work_area(self):
        """What the window manager leaves to windows (_NET_WORKAREA), else the screen."""
        area = self.cardinals("-root", "_NET_WORKAREA")
        return tuple(area[:4]) if len(area) >= 4 else (0, 0, self.width, self.height)

    def wait_for_windows(self, program, names=(MAIN, BACKDROP), timeout=15):
        """Waits until all names are managed and their geometry has settled."""
        last = {}

        def settled():
            check(program.running(), f"the program ended (status {program.process.returncode}) "
                                     f"before its windows came up: {program.stderr().strip()}")
            nonlocal last
            now = self.windows()
            if not all(n in now for n in names):
                last = {}
                return False
            geometry = {n: (now[n].id,) + now[n].geometry for n in names}
            stable = geometry == last
            last = geometry
            return now if stable else False
        try:
            return wait_for(settled, timeout, f"windows {', '.join(names)}", interval=0.05)
        except Failure as failure:
            raise Failure(f"{failure}\n{self.diagnosis(program)}") from None

    def diagnosis(self, program=None):
        """What the server, the window manager and the program say, for a failure message."""
        parts = [f"managed windows: {list(self.windows().values())}",
                 f"active: {self.active_window()}, stacking: {self.stacking()}"]
        tree = self.run(["xwininfo", "-root", "-children"], check_status=False).stdout
        parts.append("top-level windows:\n" + "\n".join(tree.strip().splitlines()[-40:]))
        for name in ("wm.log", "xvfb.log", "dbus.log"):
            log = self._log(name)
            if log:
                parts.append(f"{name}: {log[-800:]}")
        if program is not None:
            parts.append(f"program stderr: {program.stderr().strip()[-1500:]}")
            if program.running():
                parts.append(where_it_waits(program.pid))
        if self._wm is not None:
            parts.append(f"{self.wm}: " + (where_it_waits(self._wm.pid) if self.wm_running()
                                            else f"ended with status {self._wm.returncode}"))
        return "\n".join(parts)

    def wait_for_no_windows(self, timeout=5):
        wait_for(lambda: not self.windows(), timeout, "all windows to go")

    def root_window_ids(self, prop):
        """A WINDOW-typed property of the root window as a list of ids."""
        return self.window_ids("-root", prop)

    def window_ids(self, wid, prop):
        target = ["-root"] if wid == "-root" else ["-id", hex(wid)]
        out = self.run(["xprop"] + target + [prop], check_status=False).stdout
        if "#" not in out:
            return []
        return [int(token.strip().rstrip(","), 16)
                for token in out.split("#", 1)[1].split(",") if token.strip().startswith("0x")]

    def stacking(self):
        """Client windows from bottom to top (with no window manager, the root's children)."""
        if self.wm.wm_name:
            return self.root_window_ids("_NET_CLIENT_LIST_STACKING")
        out = self.run(["xwininfo", "-root", "-children"], check_status=False).stdout
        # xwininfo lists them from the top down.
        return [int(m, 16) for m in reversed(re.findall(r"^\s+(0x[0-9a-f]+) ", out, re.M))]

    def active_window(self):
        """The active window as the window manager sees it; with none, the input focus."""
        if not self.wm.wm_name:
            return self.input_focus()
        ids = self.root_window_ids("_NET_ACTIVE_WINDOW")
        return ids[0] if ids else None

    def input_focus(self):
        out = self.run(["xdotool", "getwindowfocus"], check_status=False).stdout.strip()
        return int(out) if out.isdigit() else None

    def prop(self, wid, name):
        """xprop's text of one property ("" when the window does not have it); wid may be
        "-root"."""
        target = ["-root"] if wid == "-root" else ["-id", hex(wid)]
        out = self.run(["xprop"] + target + [name], check_status=False).stdout.strip()
        if "not found" in out or "no such atom" in out:
            return ""
        return out

    def atoms(self, wid, name):
        out = self.prop(wid, name)
        if "=" not in out:
            return []
        return [a.strip() for a in out.split("=", 1)[1].split(",") if a.strip()]

    def cardinals(self, wid, name):
        return [int(v, 0) for v in self.atoms(wid, name)]

    def screenshot(self):
        result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                capture_output=True, env=self.env, timeout=20)
        check(result.returncode == 0, f"import failed: {result.stderr.decode(errors='replace').strip()}")
        return Screenshot(result.stdout)

    # Input, as a user gives it

    def pointer(self):
        out = self.run(["xdotool", "getmouselocation", "--shell"]).stdout
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move_pointer(self, x, y):
        # --sync waits until the pointer has moved: for ever if it is there already.
        if self.pointer() != (x, y):
            self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def move_pointer_away(self):
        """To the screen's bottom right corner, off the centred main window, where it shows
        no hover."""
        self.move_pointer(self.width - 1, self.height - 1)

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.run(["xdotool", "click", "--delay", "0", str(button)])

    def key(self, keys):
        self.run(["xdotool", "key", "--delay", "0", keys])

    def wm_close(self, name):
        """Asks the window manager to close a window, as a task bar's close does."""
        windows = self.windows()
        check(name in windows, f"no window {name} to close: {windows}")
        self.run(["wmctrl", "-i", "-c", hex(windows[name].id)])
