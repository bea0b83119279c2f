# SPDX-License-Identifier: MIT
"""The screen reader Orca on a test desktop, and what it says.

Orca runs on the desktop's session bus and an AtspiSession's accessibility bus, under
Czech settings, with a speech server of its own that speaks nowhere; what it would say is
read line by line from its debug output as it speaks. Run it with Debian's python3, which
has Orca. Everything started here is stopped again.
"""

import os
import re
import signal
import subprocess
import threading
import time
import tty

from harness import check, wait_for
from processes import Started, dies_with_parent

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

# "SPEECH OUTPUT: 'Start tlačítko.'" and key echoes "SPEECH OUTPUT: 'mezera ' {...}"; Orca 48
# follows every utterance with its voice, whose family is a dictionary of its own:
# "SPEECH OUTPUT: 'Start tlačítko.' {'established': False, 'family': {'name': None, ...}}".
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{(?:[^{}]|\{[^{}]*\})*\})?$")

WELCOME = "Čtečka obrazovky zapnuta."


def said_from(expected, said, start):
    """Where the expected utterance ends in what was said, from position start on; None if
    it was not said. Orca 43 says an announcement as one utterance ("oznámení Graf
    vymazán."), Orca 48 as consecutive ones without the full stop ("oznámení", "Graf
    vymazán"): either counts."""
    for first in range(start, len(said)):
        text = ""
        for last in range(first, len(said)):
            text = f"{text} {said[last]}" if text else said[last]
            if expected in (text, text + "."):
                return last + 1
            if not expected.startswith(text + " "):
                break
    return None


class Orca(Started):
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

    @property
    def version(self):
        """Orca's version as numbers, (48, 6)."""
        out = subprocess.run(["/usr/bin/python3", "-c", "from orca import orca_platform; print(orca_platform.version)"],
                             capture_output=True, text=True, timeout=30, env=self.env).stdout
        return tuple(int(part) for part in re.findall(r"\d+", out)[:2])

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
                cwd=self.desk.tmp, start_new_session=True, preexec_fn=dies_with_parent(signal.SIGKILL))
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
                position = said_from(utterance, said, position)
                if position is None:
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
