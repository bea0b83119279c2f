# SPDX-License-Identifier: MIT
# The program under a session manager (XSMP), which asks its clients to save at a
# checkpoint and at a log-off, and then tells them to die, or that the log-off was
# cancelled. A checkpoint of any save type leaves the program running; so does a log-off
# that is cancelled, after which it takes input again. A log-off that goes through ends
# it with status 0 when the session manager says die.
import queue
import subprocess
import sys
import threading

from desktop import Desktop
from harness import Failure, check, check_exit_status, program_path, run, wait_for
from main_window import MAIN, START, centre, curve_pixels

CHECKPOINTS = [
    # name, save type, interaction the session manager allows
    ("Local", "local", "none"),
    ("Global", "global", "any"),
    ("Both", "both", "any"),
    ("Both, errors only", "both", "errors"),
]


class SessionManager:
    """The scripted session manager (session_manager.cpp): commands in, events out."""

    def __init__(self, path, env):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, bufsize=1, env=env)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        first = self.next(10, "the session manager to listen")
        check(first.startswith("listening "), f"session manager: {first!r}")
        self.address = first.split(" ", 1)[1]

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def next(self, timeout, what):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}") from None
        if line is None:
            raise Failure(f"the session manager ended: {self.process.stderr.read().strip()}")
        return line

    def expect(self, word, what, timeout=10):
        """The client's next reply; fails if it is another (say, its connection breaking)."""
        line = self.next(timeout, what)
        check(line.split(" ")[0] == word, f"waiting for {what}, the session manager saw {line!r}")
        return line

    def forget(self):
        """Drops what the session manager said about an earlier client."""
        while True:
            try:
                if self.lines.get_nowait() is None:
                    self.lines.put(None)
                    return
            except queue.Empty:
                return

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: session.py <blackbody> <session_manager>")
    with Desktop(1280, 1024) as desk:
        manager = SessionManager(sys.argv[2], desk.env)
        try:
            started = {}

            def program():
                """The program in the session, started again if a case ended it."""
                if "program" not in started or not started["program"].running():
                    manager.forget()
                    started["program"] = desk.start_program(path, {"SESSION_MANAGER": manager.address})
                    started["main"] = desk.wait_for_windows(started["program"])[MAIN]
                    manager.expect("registered", "the program to register with the session manager")
                return started["program"]

            def still_running(after):
                running = started["program"]
                check(running.running(), f"the program ended (status {running.process.returncode}) after {after}")
                check(MAIN in desk.windows(), f"the main window is gone after {after}")

            def checkpoint(save_type, interaction):
                program()
                manager.send(f"save {save_type} 0 {interaction} 0")
                manager.expect("done", "the program to finish saving")
                manager.send("complete")
                still_running("the checkpoint")

            def afresh_after_failure(function):
                def case():
                    try:
                        return function()
                    except BaseException:
                        if "program" in started:
                            started["program"].kill()
                        raise
                return case

            for name, save_type, interaction in CHECKPOINTS:
                results.case(f"checkpoint, save type {name}: still running", afresh_after_failure(
                    lambda save_type=save_type, interaction=interaction: checkpoint(save_type, interaction)))

            def cancelled_log_off():
                program()
                manager.send("save both 1 any 0")
                manager.expect("done", "the program to finish saving for the log-off")
                still_running("the log-off's save")
                manager.send("cancel")
                # Input is held back during a log-off; after the cancel a click goes through again.
                main = started["main"]
                desk.click(*centre(main, START))
                desk.move_pointer_away()
                wait_for(lambda: curve_pixels(desk, main) > 0, 5,
                         "a click on Start to draw a curve after the cancelled log-off")
                still_running("the cancelled log-off")
            results.case("log-off cancelled: still running, and a click on Start draws",
                         afresh_after_failure(cancelled_log_off))

            def log_off():
                running = program()
                manager.send("save both 1 any 0")
                manager.expect("done", "the program to finish saving for the log-off")
                still_running("the log-off's save, before the session manager says die")
                manager.send("die")
                check_exit_status(running.wait(5))
                desk.wait_for_no_windows()
            results.case("log-off: the session manager's die ends it with 0", log_off)
        finally:
            manager.close()


run(body)
