# SPDX-License-Identifier: MIT
# Without a display the program says why in one line and ends with 1: no crash, no core
# dump, no screenful of Qt's advice.
import signal
import subprocess
import tempfile

from harness import Failure, check, program_path, run
from processes import allow_core_dumps, check_no_core_file, clean_environment, free_display_number


def run_without_display(path, display, platform):
    env = clean_environment()
    if display is not None:
        env["DISPLAY"] = display
    if platform is not None:
        env["QT_QPA_PLATFORM"] = platform
    with tempfile.TemporaryDirectory(prefix="bb-nodisplay-") as cwd:
        try:
            result = subprocess.run([path], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=20, preexec_fn=allow_core_dumps)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 20 s") from None
        status = result.returncode
        if status < 0:
            raise Failure(f"killed by signal {signal.Signals(-status).name}; stderr {result.stderr!r}")
        check_no_core_file(cwd)
    check(status == 1, f"exit status {status}, expected 1")
    lines = result.stderr.decode(errors="replace").splitlines()
    check(len(lines) == 1, f"{len(lines)} lines on stderr, expected one: {lines}")
    check(lines[0].startswith("blackbody:"), f"stderr line does not start with 'blackbody:': {lines[0]!r}")
    return lines[0]


def body(results):
    path = program_path()
    missing = f":{free_display_number()}"
    for display, label in ((None, "DISPLAY unset"), (missing, f"DISPLAY={missing}, no such display")):
        for platform in (None, "xcb"):
            name = f"{label}, QT_QPA_PLATFORM {'unset' if platform is None else platform}"
            line = results.case(name, lambda display=display, platform=platform:
                                run_without_display(path, display, platform))
            if line:
                print(f"    {line}", flush=True)


run(body)
