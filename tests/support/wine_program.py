# SPDX-License-Identifier: MIT
"""blackbody.exe under wine on a private desktop (desktop.py): started through a runner
(scripts/wine.sh PREFIX PROGRAM) in a prefix of the test's own, and its two windows found
by their sizes."""
import os
import signal
import subprocess

import main_window
from desktop import Program
from harness import check, wait_for
from processes import dies_with_parent


def start(desk, prefix, runner, program, extra_env=None):
    stderr_path = os.path.join(desk.tmp, "program.err")
    with open(stderr_path, "wb") as err:
        process = subprocess.Popen([runner, prefix, program], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=err, env=dict(desk.env, **(extra_env or {})), cwd=desk.tmp,
                                   preexec_fn=dies_with_parent(signal.SIGKILL))
    return Program(process, stderr_path)


def windows(desk, program):
    """The backdrop and the main window, by their sizes, once both are shown; with the
    stacking from the bottom up."""
    def shown():
        check(program.running(), f"the program ended (status {program.process.returncode}): {program.stderr()}")
        found = {}
        for wid in desk.stacking():
            geometry = desk.geometry(wid)
            if geometry and geometry[4]:
                size = geometry[2:4]
                found["main" if size == main_window.SIZE else "backdrop" if size == (desk.width, desk.height)
                      else hex(wid)] = (wid,) + geometry[:2]
        return found if "main" in found and "backdrop" in found else None
    # A new prefix takes wine half a minute on a busy machine.
    return wait_for(shown, 90, "the backdrop and the main window", interval=0.2)


def end_wine(desk, prefix):
    """Ends what still runs in the prefix: its wine server goes with it."""
    subprocess.run(["wineserver", "-k"], env=dict(desk.env, WINEPREFIX=os.path.realpath(prefix)),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
