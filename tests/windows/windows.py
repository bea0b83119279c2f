#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe's windows under wine, on a private X desktop with openbox (support/desktop.py):
# the black backdrop over the whole screen, the main window centred in front of it with its
# stored size; Start draws the curve in the first colour and Reset wipes it; a click on the
# backdrop leaves the main window in front; one task-bar entry, the backdrop's, with the
# program's title and icon; the close box ends the program with status 0, and so does the
# task bar's close of the backdrop, through the normal end of the program.
# Usage: windows.py PREFIX RUNNER PROGRAM.exe (RUNNER: scripts/wine.sh, run as RUNNER PREFIX
# PROGRAM; PREFIX is the test's own, made at its first run and its wine server ended after).
import re
import sys
import types

import main_window
from harness import check, check_exit_status, run, wait_for
from main_window import BLACK, TITLE, centre, curve_pixels
from wine_session import start, windows, wine_desktop


def body(results):
    check(len(sys.argv) == 4, "usage: windows.py PREFIX RUNNER PROGRAM.exe")
    prefix, runner, path = sys.argv[1:]
    with wine_desktop(prefix) as desk:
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

        def one_task_bar_entry():
            # Wine hands an owned window to X as a transient that skips the task bar.
            listed = [name for name, wid in (("main window", main[0]), ("backdrop", backdrop[0]))
                      if "_NET_WM_STATE_SKIP_TASKBAR" not in desk.atoms(wid, "_NET_WM_STATE")]
            check(listed == ["backdrop"], f"windows a task bar lists: {listed}, expected only the backdrop")
            owner = desk.window_ids(main[0], "WM_TRANSIENT_FOR")
            check(owner == [backdrop[0]], f"main window WM_TRANSIENT_FOR {owner}, expected {hex(backdrop[0])}")
            for name, wid in (("main window", main[0]), ("backdrop", backdrop[0])):
                title = desk.prop(wid, "_NET_WM_NAME").partition(" = ")[2]
                check(title == f'"{TITLE}"', f"the {name} is called {title}, not {TITLE!r}")
            # The executable's icon, which wine hands on as the window's.
            icons = re.findall(r"Icon \((\d+) x (\d+)\)", desk.prop(backdrop[0], "_NET_WM_ICON"))
            check(("32", "32") in icons, f"the backdrop's icons: {icons}, none of 32x32")
        results.case("one task-bar entry, the backdrop's, with the program's title and icon", one_task_bar_entry)

        def close_box():
            desk.click(*centre(window, main_window.CLOSE_BOX))
            check_exit_status(program.wait(30), 0)
        results.case("the close box ends the program with 0", close_box)

        def task_bar_close():
            again = start(desk, prefix, runner, path)
            backdrop_now = windows(desk, again)["backdrop"]
            desk.run(["wmctrl", "-i", "-c", hex(backdrop_now[0])])
            check_exit_status(again.wait(30), 0)
            desk.wait_for_no_windows(timeout=30)
        results.case("the task bar's close of the backdrop ends the program with 0", task_bar_close)


run(body)
