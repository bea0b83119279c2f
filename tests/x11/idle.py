# SPDX-License-Identifier: MIT
# Left alone, the program sleeps: no timer, no animation, no thread of it wakes up, neither
# after start-up nor after a Start, a slider key and the pointer resting on a button.
# Counted as context switches of all its threads over quiet stretches, the first one long
# enough for Qt's clean-ups that wait 30 s after the last paint.
import glob
import time

from desktop import Desktop
from harness import check, program_path, run
from main_window import SLIDER, START, centre
from window_checks import comes_up

QUIET = 3.0  # seconds of nobody touching it
# Qt's deferred clean-ups (pixmap cache, thread pool) run 30 s after the last paint.
LONG_QUIET = 32.0


def switches(pid):
    """Context switches so far, per thread id."""
    counts = {}
    for path in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(path) as f:
                fields = dict(line.split(":", 1) for line in f if ":" in line)
        except OSError:
            continue  # the thread ended meanwhile
        tid = path.split("/")[4]
        counts[f"{tid} {fields['Name'].strip()}"] = (int(fields["voluntary_ctxt_switches"])
                                                   + int(fields["nonvoluntary_ctxt_switches"]))
    return counts


def wake_ups(pid, seconds):
    before = switches(pid)
    time.sleep(seconds)
    after = switches(pid)
    return {thread: count - before.get(thread, 0) for thread, count in after.items()
            if count - before.get(thread, 0) > 0}


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:
        program, main, _ = comes_up(results, desk, path, active=True)

        def quiet(what, seconds=QUIET):
            # Whatever the last input set going has a second to finish.
            time.sleep(1)
            woken = wake_ups(program.pid, seconds)
            check(not woken, f"{what}: threads woke up while nobody touched the program: {woken}")

        results.case("asleep for half a minute after start-up",
                     lambda: quiet("after start-up", LONG_QUIET))

        def after_use():
            # A click each on Start and on the slider, a key for the slider, then the focus
            # back to Start with the pointer resting on it.
            desk.click(*centre(main, START))
            desk.click(*centre(main, SLIDER))
            desk.key("Right")
            desk.move_pointer(*centre(main, START))
            desk.key("shift+Tab")
            desk.key("shift+Tab")
            quiet("after Start, a slider key and the pointer resting on Start")
        results.case("asleep after Start, a key and a hover", after_use)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
