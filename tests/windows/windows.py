#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe's windows under wine, on a private X desktop with openbox (support/desktop.py):
# the black backdrop over the whole screen, the main window centred in front of it with its
# stored size; Start draws the curve in the first colour and Reset wipes it; a click on the
# backdrop leaves the main window in front; the close box ends the program with status 0.
# Usage: windows.py PREFIX RUNNER PROGRAM.exe (RUNNER: scripts/wine.sh, run as RUNNER PREFIX
# PROGRAM; PREFIX is the test's own, made at its first run and its wine server ended after).
import sys
import types

import main_window
from desktop import Desktop
from harness import check, check_exit_status, run, wait_for
from main_window import BLACK, centre, curve_pixels
from wine_program import end_wine, start, windows


def body(results):
    check(len(sys.argv) == 4, "usage: windows.py PREFIX RUNNER PROGRAM.exe")
    prefix, runner, path = sys.argv[1:]
    with Desktop() as desk:
        try:
            program = start(desk, prefix, runner, path)
            found = results.step("start", lambda: windows(desk, program))
            main, backdrop = found["main"], found["backdrop"]
            origin = main[1:3]
            window = types.SimpleNamespace(x=origin[0], y=origin[1])

            def placed():
                check(backdrop[1:3] == (0, 0), f"backdrop at {backdrop[1:3]}")
                width, height = main_window.SIZE
                middle = ((desk.width - width) // 2, (desk.height - height) // 2)
                check(origin == middle, f"main window at {origin}, expected {middle}")
                stacking = desk.stacking()
                check(stacking.index(main[0]) > stacking.index(backdrop[0]), f"main window below the backdrop")
            results.case("backdrop covers the screen, main window centred in front", placed)

            def colours():
                shot = desk.screenshot()
                check(shot.pixel(5, 5) == BLACK, f"backdrop {shot.pixel(5, 5)}")
                check(shot.pixel(origin[0] + 300, origin[1] + 30) == main_window.WINDOW_RGB,
                      f"window colour {shot.pixel(origin[0] + 300, origin[1] + 30)}")
            results.case("backdrop black, window in its colour", colours)

            def start_draws():
                desk.click(*centre(window, main_window.START))
                wait_for(lambda: curve_pixels(desk, window) > 1000, 10, "the curve in the plot")
            results.case("Start draws the curve", start_draws)

            def reset_wipes():
                desk.click(*centre(window, main_window.RESET))
                wait_for(lambda: curve_pixels(desk, window) == 0, 10, "an empty plot")
            results.case("Reset wipes the plot", reset_wipes)

            def backdrop_click():
                desk.click(5, 5)
                stacking = desk.stacking()
                check(stacking.index(main[0]) > stacking.index(backdrop[0]), "main window below the backdrop")
            results.case("a click on the backdrop leaves the main window in front", backdrop_click)

            def close_box():
                desk.click(*centre(window, main_window.CLOSE_BOX))
                check_exit_status(program.wait(30), 0)
            results.case("the close box ends the program with 0", close_box)
        finally:
            end_wine(desk, prefix)


run(body)
