# SPDX-License-Identifier: MIT
# Short of memory (ulimit -v), the program never dies of a signal and never leaves the
# plot silently empty. Below the address space it needs, it says so in one line and ends
# with status 1 before Qt starts (Qt, fontconfig and GLib do not survive failed
# allocations); from there up, in steps smaller than the plot's raster (1.4 MB), each run
# ends in one of three ways: the first curve drawn as without a limit; the error display's
# message, with the program still running; or one line "blackbody: ..." on stderr and
# status 1.
import os
import resource
import signal
import subprocess
import time

from desktop import Desktop
from harness import Failure, check, program_path, run, wait_for
from main_window import BACKDROP, BLUE, MAIN, START, centre, on_screen, PLOT
from processes import dies_with_parent

STEP_KB = 256
BELOW_KB = 1024     # swept in fine steps below the required address space
ABOVE_KB = 8 * 1024  # and above it


def start_limited(desk, path, limit_kb):
    def prepare():
        dies_with_parent(signal.SIGKILL)()
        if limit_kb:
            resource.setrlimit(resource.RLIMIT_AS, (limit_kb * 1024, limit_kb * 1024))
    err = open(os.path.join(desk.tmp, f"limit-{limit_kb}.err"), "w+b")
    process = subprocess.Popen([path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err,
                               env=desk.env, cwd=desk.tmp, preexec_fn=prepare)
    return process, err


def stderr_of(err):
    err.seek(0)
    return err.read().decode(errors="replace")


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def windows_up(desk, process):
    """The program's windows once both are up, or None where the program ended first."""
    def up():
        if process.poll() is not None:
            return "ended"
        windows = desk.windows()
        return windows if MAIN in windows and BACKDROP in windows else None
    found = wait_for(up, 20, "the program to show its windows or end")
    return None if found == "ended" else found


def blue_in_plot(desk, main):
    return desk.screenshot().count(BLUE, *on_screen(main, PLOT))[0]


def one_run(desk, path, limit_kb, reference):
    """What happened at this limit, as a word: 'curve', 'message', 'cannot start';
    fails on anything else."""
    process, err = start_limited(desk, path, limit_kb)
    try:
        windows = windows_up(desk, process)
        if windows is None:
            status = process.wait()
            text = stderr_of(err)
            if status < 0:
                raise Failure(f"killed by signal {signal.Signals(-status).name} while starting; stderr {text!r}")
            lines = text.splitlines()
            check(status == 1 and len(lines) == 1 and lines[0].startswith("blackbody: cannot start: "),
                  f"ended with status {status} while starting; stderr {text!r}")
            return "cannot start: " + lines[0].split(": ", 2)[2]
        main = windows[MAIN]
        try:
            desk.click(*centre(main, START))
            desk.move_pointer_away()
        except Failure:
            # The program, and so the window under the pointer, went while it was clicked.
            check(process.poll() is not None, "xdotool failed on the program's window")

        def outcome():
            status = process.poll()
            if status is not None:
                text = stderr_of(err)
                said = [line for line in text.splitlines() if line.startswith("blackbody: ")]
                check(status == 1 and len(said) == 1 and text.rstrip("\n").endswith(said[0]),
                      f"ended after Start with status {status}"
                      + (f" (signal {signal.Signals(-status).name})" if status < 0 else "")
                      + f"; stderr {text[-600:]!r}")
                return "ended: " + said[0]
            now = desk.windows()
            if any(name not in (MAIN, BACKDROP) for name in now):
                return "message"
            return "curve" if blue_in_plot(desk, main) == reference else None
        try:
            result = wait_for(outcome, 10, "the first curve or the error message")
        except Failure as failure:
            raise Failure(f"{failure}: {blue_in_plot(desk, main)} curve pixels in the plot, "
                          f"{reference} without a limit; windows {list(desk.windows())}") from None
        if not result.startswith("ended"):
            # The program lives on after its message, and still after the curve.
            time.sleep(0.3)
            check(process.poll() is None, f"ended after the {result} (status {process.returncode})")
        return result
    finally:
        stop(process)
        err.close()


REQUIRED_KB = 384 * 1024  # the least address space the program runs in
COARSE_KB = 4 * 1024      # steps below it, where the program only has to say so


def refused(desk, path, limit_kb):
    """True where the program ended at once with the one line for a too small address
    space; False where it never ran: the dynamic loader could not map its libraries, or
    their initialisers could not allocate."""
    process, err = start_limited(desk, path, limit_kb)
    try:
        status = process.wait(timeout=20)
        text = stderr_of(err)
        if status == 127 and "error while loading shared libraries" in text:
            return False
        # Just above that, Qt's own initialisers can fail before the program runs at all.
        if status == -signal.SIGABRT and "std::bad_alloc" in text and "blackbody:" not in text:
            return False
        expected = (f"blackbody: cannot start: the address space is limited to {limit_kb // 1024} MiB "
                    f"(ulimit -v); at least {REQUIRED_KB // 1024} MiB is needed\n")
        check(status == 1 and text == expected, f"status {status}, stderr {text!r}")
        return True
    finally:
        stop(process)
        err.close()


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:
        def reference_run():
            process, err = start_limited(desk, path, 0)
            try:
                main = windows_up(desk, process)[MAIN]
                desk.click(*centre(main, START))
                desk.move_pointer_away()
                wait_for(lambda: blue_in_plot(desk, main) > 1800, 10, "the curve without a limit")
                time.sleep(0.3)
                return blue_in_plot(desk, main)
            finally:
                stop(process)
                err.close()
        reference = results.step("the first curve without a limit", reference_run)
        # Below the required address space, from where the program's libraries can be
        # mapped at all, every limit gets the one line.
        def coarse():
            loaded = [limit for limit in range(COARSE_KB, REQUIRED_KB - BELOW_KB, COARSE_KB)
                      if refused(desk, path, limit)]
            check(loaded, "the program never got to say why it cannot start")
            check(loaded == list(range(loaded[0], REQUIRED_KB - BELOW_KB, COARSE_KB)),
                  f"the libraries could not be mapped above {loaded[0]} KB")
            return loaded
        loaded = results.case("below the required address space, one line and status 1", coarse)
        if loaded:
            print(f"    refused from {loaded[0]} KB (below it the libraries cannot be mapped)", flush=True)
        seen = {}
        limits = list(range(REQUIRED_KB - BELOW_KB, REQUIRED_KB + ABOVE_KB + 1, STEP_KB))
        limits += [512 * 1024, 1024 * 1024, 4 * 1024 * 1024]
        for limit_kb in limits:
            outcome = results.case(f"ulimit -v {limit_kb}", lambda limit_kb=limit_kb:
                                   one_run(desk, path, limit_kb, reference))
            if outcome:
                print(f"    {limit_kb} KB: {outcome}", flush=True)
                seen.setdefault(outcome.split(":")[0], []).append(limit_kb)
        print("    outcomes: " + "; ".join(f"{k} at {len(v)} limits ({min(v)}..{max(v)} KB)"
                                              for k, v in sorted(seen.items())), flush=True)
        # From the required address space up, the program runs and draws.
        results.case("the required address space is enough for the first curve",
                     lambda: check(all(limit in seen.get("curve", []) for limit in limits if limit >= REQUIRED_KB),
                                   f"outcomes {seen}"))


run(body)
