# SPDX-License-Identifier: MIT
"""The helpers the test scripts start, and the program itself: each is told to die with
the script if the script is killed outright, ends with its whole process group, and runs
in an environment cleared of the developer's own display, session and Qt settings."""

import ctypes
import glob
import os
import random
import resource
import select
import shutil
import signal
import subprocess
import time

from harness import Failure, check

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def dies_with_parent(sig):
    """A preexec_fn for a child of this script: if the script is killed (a CTest
    time-out), the child gets sig."""
    def prepare():
        _libc.prctl(_PR_SET_PDEATHSIG, int(sig), 0, 0, 0)
    return prepare


def allow_core_dumps():
    """In a child before it runs: a crash leaves its core file in the working directory
    (the kernel's default "core" pattern)."""
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def check_no_core_file(directory):
    cores = [name for name in os.listdir(directory) if name.startswith("core")]
    check(not cores, f"left a core file: {cores}")


def end_group(process, timeout=5):
    """Ends a child started in a session of its own, and what it started itself (a bus's
    activated services, say): SIGTERM to the group, SIGKILL if it does not go."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=timeout)
            return
        except subprocess.TimeoutExpired:
            continue


class Started:
    """A context manager over start() and stop(); stop() also clears away what a start()
    that failed half-way left."""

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


def preload(path, shim):
    """LD_PRELOAD for a shim library in the program at path; a sanitized program needs its
    runtime loaded first."""
    libraries = [shim]
    ldd = subprocess.run(["ldd", path], capture_output=True, text=True).stdout
    for line in ldd.splitlines():
        if "libasan.so" in line and "=>" in line:
            libraries.insert(0, line.split("=>")[1].split("(")[0].strip())
    return " ".join(libraries)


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


def start_session_bus(env, cwd, log_path):
    """A private D-Bus session bus in a process group of its own: the process and the
    bus's address."""
    read_end, write_end = os.pipe()
    try:
        with open(log_path, "wb") as log:
            bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                env=env, cwd=cwd, start_new_session=True, preexec_fn=dies_with_parent(signal.SIGTERM))
    finally:
        os.close(write_end)
    try:
        return bus, read_line_from(bus, read_end, 15, "dbus-daemon")
    except BaseException:
        end_group(bus)
        raise
    finally:
        os.close(read_end)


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
