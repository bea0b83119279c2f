#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Errors thrown by event handlers while the program runs (handler_errors.exe: Start throws
# the program's own exception, a move of the slider something else): each is shown once in
# a message box with its text, and the program runs on. A click beside the slider's thumb
# pages it while the button is held; the box must end that, or every page would throw anew.
# Usage: handler_errors.py PREFIX RUNNER handler_errors.exe window_texts.exe
import sys

from harness import check, check_exit_status, holds_for, run, wait_for
from main_window import CLOSE_BOX, SLIDER, START, TITLE, centre
from wine_session import started, wine, wine_desktop

BOX = "#32770"


def boxes(desk, prefix, runner, texts):
    """The texts of the program's message boxes now up, one list of lines a box."""
    listing = wine(desk, prefix, runner, texts)
    return [[line.strip() for line in box.splitlines()[1:]]
            for box in listing.split("window ") if box.startswith(f"{BOX} {TITLE}")]


def body(results):
    check(len(sys.argv) == 5, "usage: handler_errors.py PREFIX RUNNER handler_errors.exe window_texts.exe")
    prefix, runner, path, texts = sys.argv[1:]
    with wine_desktop(prefix) as desk:
        program, main = results.step("start", lambda: started(desk, prefix, runner, path))

        def one_box_then_none(click, text):
            desk.click(*click)
            shown = wait_for(lambda: boxes(desk, prefix, runner, texts), 30, "a message box")
            check(len(shown) == 1 and f"Static {text}" in shown[0], f"boxes up: {shown}, expected one saying {text!r}")
            desk.key("Return")
            wait_for(lambda: not boxes(desk, prefix, runner, texts), 30, "the box to close")
            # The slider pages twice a second while it thinks its button held.
            holds_for(lambda: not boxes(desk, prefix, runner, texts), 2, "no further box")
            check(program.running(), f"the program ended ({program.process.returncode})")

        results.case("a failing Start: one box says so, and the program runs on",
                     lambda: one_box_then_none(centre(main, START), "Start selhal."))
        left, top, width, height = SLIDER
        beside_thumb = (main.x + left + width - 10, main.y + top + height // 3)
        results.case("a failing slider move by a click beside the thumb: one box, and no more once it is closed",
                     lambda: one_box_then_none(beside_thumb, "Neočekávaná chyba: not the program's own."))
        results.case("a failing Start again: one box, the program runs on",
                     lambda: one_box_then_none(centre(main, START), "Start selhal."))

        def close_box():
            desk.click(*centre(main, CLOSE_BOX))
            check_exit_status(program.wait(30), 0)
        results.case("the close box still ends the program with 0", close_box)


run(body)
