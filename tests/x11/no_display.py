# SPDX-License-Identifier: MIT
# Without a display, or on one it cannot paint on (256 colours), the program says why in
# one line and ends with 1: no crash, no core dump, no screenful of Qt's advice, no black
# window. On 15- and 16-bit displays it comes up as usual.
import signal
import subprocess
import tempfile

from desktop import Desktop
from harness import Failure, check, program_path, run
from main_window import WINDOW_RGB
from window_checks import comes_up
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


def few_colours(path):
    with Desktop(1280, 1024, depth=8, wm="none") as desk:
        line = run_without_display(path, desk.env["DISPLAY"], None)
    expected = "blackbody: cannot start: the display has 8-bit colour; at least 15-bit colour is needed"
    check(line == expected, f"{line!r}, expected {expected!r}")
    return line


def comes_up_in(results, path, depth):
    with Desktop(1280, 1024, depth=depth) as desk:
        program, main, _ = comes_up(results, desk, path)

        def painted():
            # The window's colour, as near as the display's fewer bits give it.
            shown = desk.screenshot().pixel(main.x + 2, main.y + 40)
            check(all(abs(a - b) <= 8 for a, b in zip(shown, WINDOW_RGB)), f"main window shows {shown}")
        results.case(f"{depth}-bit display: the main window is painted", painted)
        check(program.running(), "the program ended")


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
    line = results.case("8-bit display (256 colours)", lambda: few_colours(path))
    if line:
        print(f"    {line}", flush=True)
    for depth in (15, 16):
        comes_up_in(results, path, depth)


run(body)
