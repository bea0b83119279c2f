# SPDX-License-Identifier: MIT
"""A private X desktop for the real-window tests.

Starts Xvfb on a free display (-displayfd) with a window manager on it (openbox unless
another from window_managers.py is asked for, or none), runs the program there and gives the
tests what a user has: real pointer moves, clicks and keys (xdotool without --window, since
Qt ignores synthetic events), the window manager's view of the windows (xprop on the root,
xwininfo) and screenshots. Everything started here is stopped again, whatever happens, and
each child is told to die with us if we are killed outright.
"""

import ctypes
import glob
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

from window_managers import WINDOW_MANAGERS, command, write_files

# The program's windows by their role (WM_WINDOW_ROLE), which is the caption stored in each
# window's layout; both show the program's title.
MAIN = "Form1"
BACKDROP = "Form2"
TITLE = "Záření černého tělesa"

# The main window's colour and the backdrop's.
WINDOW_RGB = (247, 247, 239)
BLACK = (0, 0, 0)

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)

# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print when they find
# something in a sanitized build of the program.
_SANITIZER_REPORT = re.compile(r"^==\d+==ERROR: \w+Sanitizer|: runtime error: ", re.M)


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, timeout, what, interval=0.02):
    """Polls predicate until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def holds_for(predicate, duration, what, interval=0.05):
    """Fails as soon as predicate is false during the next duration seconds."""
    deadline = time.monotonic() + duration
    while True:
        check(predicate(), f"{what} did not hold")
        if time.monotonic() >= deadline:
            return
        time.sleep(interval)


def _die_with_parent(sig):
    def prepare():
        # Our own children only: if this script is killed (a CTest time-out), they follow.
        _libc.prctl(_PR_SET_PDEATHSIG, int(sig), 0, 0, 0)
    return prepare


def _end_group(process):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
            return
        except subprocess.TimeoutExpired:
            continue


def clean_environment():
    """The caller's environment without anything that points at another display,
    session or Qt setting of the developer's."""
    env = {}
    for key, value in os.environ.items():
        if key in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER",
                   "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DESKTOP_SESSION", "XDG_SESSION_TYPE",
                   "XDG_CURRENT_DESKTOP", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                   "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            continue
        if key.startswith("QT_"):
            continue
        env[key] = value
    return env


def free_display_number():
    """A display number that no X server here is using (for the no-display case)."""
    try:
        with open("/proc/net/unix") as f:
            sockets = f.read()
    except OSError:
        sockets = ""
    for _ in range(200):
        n = random.randint(200, 899)
        if (not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock")
                and f"/tmp/.X11-unix/X{n}\n" not in sockets):
            return n
    raise Failure("no free display number found")


def where_it_waits(pid):
    """Each thread of a running process, what it waits in, and its stack where gdb is
    there to read it: for a program that is stuck rather than slow."""
    lines = [f"threads of {pid}:"]
    for task in sorted(glob.glob(f"/proc/{pid}/task/*")):
        def read(name):
            try:
                with open(os.path.join(task, name)) as f:
                    return f.read().strip()
            except OSError:
                return "?"
        state = read("stat").rsplit(")", 1)[-1].split()[:1]
        lines.append(f"  {os.path.basename(task)} {read('comm')}: state {state}, wchan {read('wchan')}, "
                     f"syscall {read('syscall').split()[:2]}")
    fds = []
    for fd in sorted(glob.glob(f"/proc/{pid}/fd/*"), key=lambda p: int(os.path.basename(p))):
        try:
            fds.append(f"{os.path.basename(fd)}={os.readlink(fd)}")
        except OSError:
            pass
    lines.append("  fds: " + " ".join(fds))
    if shutil.which("gdb"):
        stack = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt 25"],
                               capture_output=True, text=True, timeout=60).stdout
        lines.append("\n".join(line for line in stack.splitlines() if line.startswith(("#", "Thread"))))
    return "\n".join(lines)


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


class Screenshot:
    """The root window as 8-bit RGB, from ImageMagick's import."""

    def __init__(self, data):
        # Binary PPM: "P6", width, height, maxval, then one whitespace byte and the pixels.
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        check(fields[0] == b"P6" and fields[3] == b"255", f"unexpected screenshot format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:pos + 1 + self.width * self.height * 3]
        check(len(self.pixels) == self.width * self.height * 3, "short screenshot")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def crop(self, x, y, width, height):
        """Rows of raw RGB bytes of a rectangle."""
        return [bytes(self.pixels[((y + row) * self.width + x) * 3:((y + row) * self.width + x + width) * 3])
                for row in range(height)]

    def count(self, rgb, x, y, width, height):
        """Pixels of exactly this colour in a rectangle, and the columns they occupy."""
        target = bytes(rgb)
        n = 0
        columns = set()
        for line in self.crop(x, y, width, height):
            i = line.find(target)
            while i >= 0:
                if i % 3 == 0:
                    n += 1
                    columns.add(i // 3)
                    i = line.find(target, i + 3)
                else:
                    i = line.find(target, i + 1)
        return n, columns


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


def read_line_from(process, read_end, timeout, what):
    """The first line a child writes to the pipe it was handed (its display number, its
    bus address); fails if it ends or says nothing within timeout seconds."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        check(remaining > 0 and process.poll() is None, f"{what} did not start")
        ready, _, _ = select.select([read_end], [], [], remaining)
        if ready:
            chunk = os.read(read_end, 256)
            check(chunk, f"{what} did not start")
            text += chunk
    return text.decode().strip()


class Desktop:
    """Xvfb + a window manager (openbox by default; a name from window_managers.py, or
    "none") on a display of their own, with a session bus of their own. Use as a context
    manager.

    Nothing of the machine's session reaches what runs here: the window manager and the
    programs get this desktop's display, a private HOME and XDG directories, and a private
    D-Bus session bus (session_bus=False: none at all, as on a bare X server)."""

    def __init__(self, width=1280, height=1024, dpi=96, xft_dpi=None, session_bus=True, wm="openbox"):
        self.width, self.height, self.dpi, self.xft_dpi = width, height, dpi, xft_dpi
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

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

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
                 "-screen", "0", f"{self.width}x{self.height}x24", "-dpi", str(self.dpi)],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                env=clean_environment(), start_new_session=True,
                preexec_fn=_die_with_parent(signal.SIGTERM))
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
        read_end, write_end = os.pipe()
        try:
            with open(os.path.join(self.tmp, "dbus.log"), "wb") as log:
                self._bus = subprocess.Popen(
                    ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                    env=self.env, cwd=self.tmp, start_new_session=True,
                    preexec_fn=_die_with_parent(signal.SIGTERM))
        finally:
            os.close(write_end)
        try:
            self.bus_address = read_line_from(self._bus, read_end, 15, "dbus-daemon")
        finally:
            os.close(read_end)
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

    def _wait_for_close_key(self):
        """Presses the close key on a probe window until the window manager closes it."""
        with open(os.path.join(self.tmp, "probe.log"), "ab") as log:
            probe = subprocess.Popen(["xmessage", "-name", "bb-probe", "probe"], stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=log, env=self.env,
                                     preexec_fn=_die_with_parent(signal.SIGKILL))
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
                                    preexec_fn=_die_with_parent(signal.SIGKILL))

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
            _end_group(process)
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
                                       preexec_fn=_die_with_parent(signal.SIGKILL))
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

    def geometry(self, wid):
        """x, y, width, height on the screen and whether it is mapped, or None."""
        result = self.run(["xwininfo", "-id", hex(wid)], check_status=False)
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
        parts.append("top-level windows:\n" + "\n".join(tree.strip().splitlines()[-12:]))
        for name in ("wm.log", "xvfb.log", "dbus.log"):
            log = self._log(name)
            if log:
                parts.append(f"{name}: {log[-800:]}")
        if program is not None:
            parts.append(f"program stderr: {program.stderr().strip()[-1500:]}")
            if program.running():
                parts.append(where_it_waits(program.pid))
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


def program_path():
    check(len(sys.argv) >= 2, "usage: <script> <path to blackbody> [args]")
    path = os.path.abspath(sys.argv[1])
    check(os.access(path, os.X_OK), f"{path} is not an executable")
    return path


class Results:
    """Named checks, each reported on its own line; the script fails if any failed."""

    def __init__(self):
        self.failed = 0
        for sig in (signal.SIGTERM, signal.SIGHUP):
            # A CTest time-out or a hang-up ends us through the finally blocks, so the
            # desktops go too.
            signal.signal(sig, lambda signum, frame: sys.exit(128 + signum))

    def case(self, name, function, required=False):
        """Runs one check; returns what it returns (None if it failed). A required check
        that fails stops the script (after the desktops are torn down)."""
        started = time.monotonic()
        try:
            value = function()
        except AssertionError as error:
            self._fail(name, str(error), required)
            return None
        except Exception:
            self._fail(name, "error\n" + traceback.format_exc(), required)
            return None
        print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
        return value

    def _fail(self, name, message, required):
        self.failed += 1
        print(f"FAIL {name}: {message}", flush=True)
        if required:
            raise _Stop()

    def finish(self):
        print("failed: %d" % self.failed if self.failed else "all passed", flush=True)
        sys.exit(1 if self.failed else 0)


class _Stop(Exception):
    pass


def run(body):
    """Runs body(results) and exits with its verdict."""
    results = Results()
    try:
        body(results)
    except _Stop:
        pass
    except Exception:
        results.failed += 1
        print("FAIL setting up: " + traceback.format_exc(), flush=True)
    results.finish()
