# SPDX-License-Identifier: MIT
# What the screen reader Orca says while a user works the program with keys, the mouse and
# AT-SPI actions: the window's name, the controls it moves to, the slider's values, both
# results after every Start and the wiping of the plot after Reset, whatever has the focus.
# Orca runs under Czech settings on a private Xvfb + openbox desktop with its own session
# and AT-SPI buses; its speech is read from its debug output as it speaks. Run it with
# Debian's python3, which has pyatspi and Orca.
import os
import re
import signal
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))

from atspi_session import AtspiSession  # noqa: E402
from desktop import MAIN, Desktop, _die_with_parent, check, program_path, run, wait_for  # noqa: E402

START = (504, 208, 75, 25)
RESET = (616, 208, 75, 25)

# /usr/bin/orca with two changes for a test: it neither refuses to start nor stops when
# another Orca of the same user runs (the developer's own, or another test run's), and it
# does not call itself "orca", so that such an Orca does not see it either.
LAUNCHER = """
import runpy, sys
orca = runpy.run_path("/usr/bin/orca")
orca["main"].__globals__.update(otherOrcas=lambda: [], setProcessName=lambda name: False)
sys.exit(orca["main"]())
"""

# A speech server that speaks nowhere: Orca logs what it would say either way.
SPEECHD_CONF = 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\nDefaultModule dummy\n'

# "SPEECH OUTPUT: 'Start tlačítko.'" and key echoes "SPEECH OUTPUT: 'mezera ' {...}".
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?$")

WELCOME = "Čtečka obrazovky zapnuta."


def results_said(peak, emittance):
    return f"oznámení Vlnová délka maxima {peak}, Celková intenzita vyzařování {emittance}."


class Orca:
    """Orca on the desktop's buses with a speech server of its own, its speech collected
    line by line from its debug output through a pseudo-terminal (to a file, Orca's output
    would arrive in blocks, at the latest when it ends)."""

    def __init__(self, desk, session):
        self.desk = desk
        self.env = dict(desk.env)
        self.env.update({"DBUS_SESSION_BUS_ADDRESS": session.address, "GSETTINGS_BACKEND": "memory",
                         "LC_ALL": "cs_CZ.UTF-8"})
        for name, sub in (("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache")):
            self.env[name] = os.path.join(desk.tmp, sub)
            os.makedirs(self.env[name], 0o700, exist_ok=True)
        self.utterances = []
        self._lock = threading.Lock()
        self._process = None
        self._slave = None
        self._reader = None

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
        conf_dir = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(conf_dir, exist_ok=True)
        with open(os.path.join(conf_dir, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        master, self._slave = os.openpty()
        tty.setraw(self._slave)
        with open(os.path.join(self.desk.tmp, "orca.log"), "wb") as log:
            self._process = subprocess.Popen(
                ["/usr/bin/python3", "-c", LAUNCHER, "--debug-file", os.ttyname(self._slave)],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=self.env,
                cwd=self.desk.tmp, start_new_session=True, preexec_fn=_die_with_parent(signal.SIGKILL))
        self._reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self._reader.start()
        self.wait_for_speech([WELCOME], 0, 60, "Orca to start")

    def _read(self, master):
        pending = b""
        try:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:  # EIO: nothing holds the terminal's other end any more
                    break
                if not chunk:
                    break
                *lines, pending = (pending + chunk).split(b"\n")
                said = [m.group(1) for m in (SPEECH.search(line.decode(errors="replace").rstrip("\r"))
                                             for line in lines) if m]
                if said:
                    with self._lock:
                        self.utterances.extend(u.strip() for u in said)
        finally:
            os.close(master)

    def spoken(self, since=0):
        with self._lock:
            return self.utterances[since:]

    def mark(self):
        with self._lock:
            return len(self.utterances)

    def wait_for_speech(self, expected, since, timeout, what):
        """Waits until the expected utterances have been spoken in this order (others may
        come between them) after utterance number since; returns the position after the
        last of them."""
        def found():
            check(self._process.poll() is None, f"Orca ended ({self._process.returncode}): {self._log_tail()}")
            said = self.spoken(since)
            position = 0
            for utterance in expected:
                try:
                    position = said.index(utterance, position) + 1
                except ValueError:
                    return None
            return since + position
        try:
            return wait_for(found, timeout, what, interval=0.05)
        except AssertionError as error:
            raise AssertionError(f"{error}: expected {expected}, Orca said {self.spoken(since)}") from None

    def _log_tail(self):
        try:
            with open(os.path.join(self.desk.tmp, "orca.log"), errors="replace") as f:
                return f.read().strip()[-2000:]
        except OSError:
            return ""

    def stop(self):
        if self._process is not None:
            # The speech was read as it came, so nothing is lost by not waiting for Orca to
            # wind down (which it does only when an event wakes it up).
            try:
                os.killpg(self._process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self._process.wait(timeout=10)
            self._process = None
        if self._slave is not None:
            os.close(self._slave)
            self._slave = None
        if self._reader is not None:
            self._reader.join(timeout=10)
            self._reader = None
        self._stop_speech_server()

    def _stop_speech_server(self):
        # Orca started it; it left Orca's process group and says where it is.
        pid_file = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file) as f:
                pid = int(f.read().strip())
        except (OSError, ValueError):
            return
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + 5
        while os.path.exists(f"/proc/{pid}") and time.monotonic() < deadline:
            time.sleep(0.05)
        if os.path.exists(f"/proc/{pid}"):
            os.kill(pid, signal.SIGKILL)


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk, AtspiSession(desk) as session, Orca(desk, session) as orca:
        pyatspi = session.pyatspi
        position = orca.mark()
        program = desk.start_program(path, {"LC_ALL": "cs_CZ.UTF-8", **session.program_env()})
        main = results.case("both windows come up", lambda: desk.wait_for_windows(program), required=True)[MAIN]
        app = results.case("the program is on the accessibility bus",
                           lambda: session.application(program.pid, timeout=20), required=True)

        def key(keys):
            return lambda: desk.key(keys)

        def click(button):
            x, y, w, h = button
            return lambda: desk.click(main.x + x + w // 2, main.y + y + h // 2)

        def press(name):
            return lambda: session.press(session.find(app, pyatspi.ROLE_PUSH_BUTTON, name))

        # What the user does, and what Orca says then, in this order.
        steps = [
            ("the program starts", None,
             ["Záření černého tělesa.", "Start tlačítko.",
              "Spočítá výsledky pro zvolenou teplotu a přidá její křivku do grafu."]),
            ("Space on Start at 1500 K", key("space"), ["mezera", results_said("1,93 μm", "287044 W/m²")]),
            ("Tab to Reset", key("Tab"), ["tabulátor", "Reset tlačítko.", "Smaže všechny křivky z grafu."]),
            ("Tab to the slider", key("Tab"),
             ["tabulátor", "Teplota posunovač 1500.", "Teplota černého tělesa v kelvinech, od 300 do 2000 K."]),
            ("Right on the slider", key("Right"), ["1501"]),
            ("End on the slider", key("End"), ["2000"]),
            ("Start pressed through AT-SPI, the focus on the slider", press("Start"),
             [results_said("1,45 μm", "907200 W/m²")]),
            ("Home: the focus is still on the slider", key("Home"), ["300"]),
            ("a click on Start at 300 K", click(START),
             ["Start tlačítko.", "Spočítá výsledky pro zvolenou teplotu a přidá její křivku do grafu.",
              results_said("9,67 μm", "459 W/m²")]),
            ("a click on Reset", click(RESET),
             ["Reset tlačítko.", "Smaže všechny křivky z grafu.", "oznámení Graf vymazán."]),
            ("Space on Reset", key("space"), ["mezera", "oznámení Graf vymazán."]),
        ]
        for what, action, expected in steps:
            def step(action=action, expected=expected, since=position):
                if action:
                    action()
                return orca.wait_for_speech(expected, since, 30, "Orca's speech")
            position = results.case(f"{what}: {' '.join(expected)}", step, required=True)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
