#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe's command line when it is started from the desktop (a shortcut, Explorer's
# Run), with no console and nothing to write to: --help and --version show their text in a
# message box, a mistyped option its one line, and the status is the one the console gets
# (tests/windows/command_line.py); the main windows never open.
# Usage: command_line_box.py PREFIX RUNNER blackbody.exe no_console.exe window_texts.exe VERSION
import os
import sys

from harness import check, check_exit_status, run, wait_for
from wine_session import start, wine, wine_desktop

TITLE = "blackbody"


def cases(version):
    """arguments, the box's text (its first line), expected status."""
    return [
        (["--version"], f"blackbody {version}", 0),
        (["--help"], "Usage: blackbody [options]", 0),
        (["--bogus"], "Unknown option 'bogus'.", 2),
    ]


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def box_case(desk, prefix, runner, program, no_console, texts, arguments, text, status):
    started = start(desk, prefix, runner, no_console, arguments=[windows_path(program)] + arguments)
    try:
        def shown():
            check(started.running(), f"ended ({started.process.returncode}) with no box: {started.stderr()}")
            return TITLE in desk.windows()
        wait_for(shown, 90, f"a window called {TITLE}")
        check(len(desk.windows()) == 1, f"other windows than the box: {sorted(desk.windows())}")
        listing = wine(desk, prefix, runner, texts)
        box = [b for b in listing.split("window ") if b.startswith(f"#32770 {TITLE}")]
        check(box, f"no dialog called {TITLE} among the windows: {listing!r}")
        check(any(line.strip() == "Static " + text for line in box[0].splitlines()),
              f"no text {text!r} in the box: {box[0]!r}")
        check(started.running(), "the program did not wait for the box to be closed")
        desk.key("Return")
        check_exit_status(started.wait(30), status)
    finally:
        if started.running():
            started.kill()
        desk.wait_for_no_windows(timeout=30)


def body(results):
    check(len(sys.argv) == 7, "usage: command_line_box.py PREFIX RUNNER blackbody.exe no_console.exe "
                              "window_texts.exe VERSION")
    prefix, runner, program, no_console, texts, version = sys.argv[1:]
    with wine_desktop(prefix) as desk:
        for arguments, text, status in cases(version):
            results.case(f"{' '.join(arguments)}: a box says {text!r}, Enter ends with {status}",
                         lambda: box_case(desk, prefix, runner, program, no_console, texts, arguments, text,
                                          status))


run(body)
