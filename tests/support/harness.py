# SPDX-License-Identifier: MIT
"""The test scripts' harness: named checks, each reported on a line of its own (PASS, or
FAIL with the reason), and the script's exit status from them; check, wait_for and
holds_for to write the checks with.

A script hands its body to run(); the body runs its checks through results.case() and
what only prepares them (a reference run, a panel started, a screen mode changed) through
results.step(), which is never reported as passed: a step that fails fails the script.
"""

import os
import signal
import sys
import time
import traceback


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


def check_exit_status(status, expected=0):
    """An exit status as subprocess gives it (negative: the signal that ended the process)."""
    check(status == expected, f"exit status {status}" + (f" (signal {-status})" if status < 0 else ""))


def program_path():
    """The program under test: the script's first argument."""
    check(len(sys.argv) >= 2, "usage: <script> <path to blackbody> [args]")
    path = os.path.abspath(sys.argv[1])
    check(os.access(path, os.X_OK), f"{path} is not an executable")
    return path


class Results:
    """Named checks, each reported on its own line; the script fails if any failed."""

    def __init__(self):
        self.failed = 0
        self.passed = 0
        for sig in (signal.SIGTERM, signal.SIGHUP):
            # A CTest time-out or a hang-up ends us through the finally blocks, so that
            # what the script started goes too.
            signal.signal(sig, lambda signum, frame: sys.exit(128 + signum))

    def case(self, name, function, required=False):
        """Runs one check; returns what it returns (None if it failed). A required check
        that fails stops the script (after what it started is torn down)."""
        started = time.monotonic()
        value, error = self._call(function)
        if error is not None:
            self._fail(name, error, required)
            return None
        self.passed += 1
        print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
        return value

    def step(self, name, function, required=True):
        """Runs what later checks need and asserts nothing of its own; returns what it
        returns. Only its failure is reported, as a failure of the script, and stops it;
        with required False the script goes on, the caller leaving out the checks that
        needed the step (the line says so)."""
        started = time.monotonic()
        value, error = self._call(function)
        if error is not None:
            what = "stopped" if required else "checks that need it left out"
            self._fail(f"{name} (set-up step; {what})", error, required)
            return None
        print(f"step {name} ({time.monotonic() - started:.1f} s)", flush=True)
        return value

    @staticmethod
    def _call(function):
        try:
            return function(), None
        except AssertionError as error:
            return None, str(error)
        except Exception:
            return None, "error\n" + traceback.format_exc()

    def _fail(self, name, message, required):
        self.failed += 1
        print(f"FAIL {name}: {message}", flush=True)
        if required:
            raise _Stop()

    def finish(self):
        print(f"failed: {self.failed}" if self.failed else f"all passed ({self.passed} checks)", flush=True)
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
