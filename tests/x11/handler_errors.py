#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Errors thrown by event handlers while the program runs (tests/handler_errors.cpp: Start
# throws the program's own exception, a move of the slider something else), on a real
# desktop with openbox: each is shown once in a message box and the program runs on. A
# click beside the slider's handle pages it while the button is held; the box must end that,
# or every page would throw anew. tst_mainerrors checks the wording of the messages.
# Usage: handler_errors.py <blackbody> <handler_errors>
import sys

from desktop import Desktop
from harness import check, check_exit_status, holds_for, run, wait_for
from main_window import BACKDROP, CLOSE_BOX, MAIN, SLIDER, START, centre


def body(results):
    check(len(sys.argv) == 3, "usage: handler_errors.py <blackbody> <handler_errors>")
    with Desktop() as desk:
        program = desk.start_program(sys.argv[2])
        windows = results.step("start", lambda: desk.wait_for_windows(program))
        ours = {windows[MAIN].id, windows[BACKDROP].id}
        main = windows[MAIN]

        def boxes():
            return [w for w in desk.root_window_ids("_NET_CLIENT_LIST") if w not in ours]

        def one_box_then_none(click):
            desk.click(*click)
            wait_for(boxes, 30, "a message box")
            # Before the box is closed: a second one would come up within a page or two.
            holds_for(lambda: len(boxes()) == 1, 1, "one box")
            desk.key("Return")
            wait_for(lambda: not boxes(), 30, "the box to close")
            # Held, the slider pages every 50 ms after the first half second.
            holds_for(lambda: not boxes(), 2, "no further box")
            check(program.running(), f"the program ended ({program.process.returncode})")

        results.case("a failing Start: one box, and the program runs on",
                     lambda: one_box_then_none(centre(main, START)))
        left, top, width, height = SLIDER

        def groove_row():
            """The middle of the groove, whose part left of the handle is the light palette's
            blue. Where it lies within the slider is the style's: a click at a third of the
            slider's height hits it on Qt 6.4 and misses it on Qt 6.8."""
            rows = desk.screenshot().crop(main.x + left, main.y + top, width, height)

            def bluish(row):
                return sum(1 for i in range(0, len(row), 3) if row[i + 2] > row[i] + 60 and row[i + 2] > 150)
            blue = [y for y, row in enumerate(rows) if bluish(row) > width // 3]
            check(blue, "no blue groove in the slider")
            return (blue[0] + blue[-1]) // 2
        beside_handle = (main.x + left + width - 10, main.y + top + groove_row())
        results.case("a failing slider move by a click beside the handle: one box, and no more once it is closed",
                     lambda: one_box_then_none(beside_handle))
        results.case("a failing Start again: one box, the program runs on",
                     lambda: one_box_then_none(centre(main, START)))

        def close_box():
            desk.click(*centre(main, CLOSE_BOX))
            check_exit_status(program.wait(30), 0)
        results.case("the close box still ends the program with 0", close_box)


run(body)
