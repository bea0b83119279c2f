# SPDX-License-Identifier: MIT
"""blackbody.exe under wine on a private X desktop (support/desktop.py): started in the
test's own wine prefix, its windows found by their sizes (wine gives them no roles), the
prefix's wine server ended with the desktop."""

import contextlib
import os
import signal
import subprocess
import types

import main_window
from desktop import Desktop, Program
from harness import check, wait_for
from processes import dies_with_parent


def start(desk, prefix, runner, program, extra_env=None, arguments=()):
    stderr_path = os.path.join(desk.tmp, f"program-{os.path.basename(program)}.err")
    with open(stderr_path, "wb") as err:
        process = subprocess.Popen([os.path.abspath(p) for p in (runner, prefix, program)] + list(arguments),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err,
                                   env=dict(desk.env, **(extra_env or {})),
                                   cwd=desk.tmp, preexec_fn=dies_with_parent(signal.SIGKILL))
    return Program(process, stderr_path)


def windows(desk, program, size=None):
    """The backdrop and the main window (of the stored size, or size), by their sizes, once
    both are shown, each as (id, x, y); with the stacking from the bottom up."""
    size = size or main_window.SIZE

    def shown():
        check(program.running(), f"the program ended (status {program.process.returncode}): {program.stderr()}")
        found = {}
        for wid in desk.stacking():
            geometry = desk.geometry(wid)
            if geometry and geometry[4]:
                found["main" if geometry[2:4] == size else "backdrop" if geometry[2:4] == (desk.width, desk.height)
                      else hex(wid)] = (wid,) + geometry[:2]
        return found if "main" in found and "backdrop" in found else None
    # A new prefix takes wine half a minute on a busy machine.
    return wait_for(shown, 90, "the backdrop and the main window", interval=0.2)


def started(desk, prefix, runner, program, size=None):
    """Starts the program and waits for its windows; returns the program and the main
    window (id, and x, y as its origin on the screen), once it is active and has the keys."""
    running = start(desk, prefix, runner, program)
    main = windows(desk, running, size)["main"]
    window = types.SimpleNamespace(id=main[0], x=main[1], y=main[2])
    # The window manager makes the window active and asks wine to take the focus
    # (WM_TAKE_FOCUS); the keys reach it once the program has taken it, which on a busy
    # machine comes later.
    wait_for(lambda: desk.active_window() == window.id and desk.input_focus() == window.id, 30,
             "the main window to be active and have the input focus")
    return running, window


def wine(desk, prefix, runner, *argv, timeout=120):
    """Runs a program (a wine built-in such as reg, or one of ours) in the prefix; its output."""
    # Windows programs write UTF-8 here, whatever the locale says.
    result = subprocess.run([os.path.abspath(runner), os.path.abspath(prefix)] + list(argv), capture_output=True,
                            encoding="utf-8", errors="replace", env=desk.env, timeout=timeout)
    check(result.returncode == 0, f"{' '.join(argv)} under wine failed ({result.returncode}): {result.stderr[-500:]}")
    return result.stdout


@contextlib.contextmanager
def wine_desktop(prefix, **options):
    """A Desktop; on leaving, the wine server of the prefix (and what runs in it) ends."""
    with Desktop(**options) as desk:
        try:
            yield desk
        finally:
            subprocess.run(["wineserver", "-k"], env=dict(desk.env, WINEPREFIX=os.path.realpath(prefix)),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
