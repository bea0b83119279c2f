# SPDX-License-Identifier: MIT
# The real program with a damaged heading picture (libjpeg, preloaded over, is handed the
# picture cut short): instead of its windows, a message box says what is wrong; the program
# waits for the user to close it and then ends in order, by itself, with status 0. On a 2x
# desktop the box comes up at 2x too: its text, icon and button twice as large.
# tst_mainerrors checks the message's wording through the error display.
import os
import sys

from desktop import Desktop
from harness import check, check_exit_status, holds_for, program_path, run, wait_for
from main_window import BACKDROP, MAIN, TITLE
from processes import preload
from screenshots import dark_pixels


def red(rgb):
    """The error icon's colour."""
    return rgb[0] > 180 and rgb[1] < 90 and rgb[2] < 90


def box_ink(desk, box):
    """The box's dark pixels (its text) and red ones (its icon)."""
    desk.move_pointer(0, 0)
    rows = desk.screenshot().crop(*box.geometry)
    return dark_pixels(rows, 100), sum(1 for row in rows for i in range(0, len(row), 3) if red(row[i:i + 3]))


def at_2x(results, path, shim, at1):
    with Desktop(3840, 2160, xft_dpi=192) as desk:
        program = desk.start_program(path, {"LD_PRELOAD": preload(path, shim)})
        box = results.case("at 2x: the message box comes up",
                           lambda: desk.wait_for_windows(program, names=(TITLE,))[TITLE], required=True)

        def twice():
            height, dark, reds = at1
            dark2, reds2 = box_ink(desk, box)
            # Text and icon four times the area; the width the box wraps its text at is Qt's own.
            check(box.height >= 1.8 * height, f"the box is {box.height} px high, at 1x {height}")
            check(reds2 >= 3 * reds, f"{reds2} red pixels, at 1x {reds}: the icon not at 2x")
            check(dark2 >= 2.5 * dark, f"{dark2} dark pixels, at 1x {dark}: the text not at 2x")
        results.case("at 2x: its text and icon drawn at 2x", twice)
        desk.key("Return")
        results.case("at 2x: closing the box ends the program, status 0",
                     lambda: check_exit_status(program.wait(10)))


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: corrupt_picture.py <blackbody> <libcorrupt_jpeg.so>")
    shim = os.path.abspath(sys.argv[2])
    at1 = None
    with Desktop(1280, 1024) as desk:
        program = desk.start_program(path, {"LD_PRELOAD": preload(path, shim)})

        def box_comes_up():
            # The box is called by the program's title, as its windows would be.
            windows = desk.wait_for_windows(program, names=(TITLE,))
            box = windows[TITLE]
            check(MAIN not in windows and BACKDROP not in windows,
                  f"the program's windows came up as well: {sorted(windows)}")
            check("_NET_WM_WINDOW_TYPE_DIALOG" in desk.atoms(box.id, "_NET_WM_WINDOW_TYPE"),
                  f"{box} is not a dialog")
            wait_for(lambda: desk.active_window() == box.id, 5, "the message box to be active")
            return box
        box = results.case("a message box comes up instead of the windows", box_comes_up, required=True)

        def box_shows_error():
            dark, reds = box_ink(desk, box)
            check(dark > 300, f"only {dark} dark pixels: no message text in the box")
            check(reds > 50, f"only {reds} red pixels: no error icon in the box")
            return box.height, dark, reds
        at1 = results.case("the box shows a message with the error icon", box_shows_error)

        results.case("the program waits for the user",
                     lambda: holds_for(program.running, 1.0, "the program running while the box is up"))

        def closes_in_order():
            desk.key("Return")
            check_exit_status(program.wait(10))
            check(not desk.windows(), f"windows left: {desk.windows()}")
        results.case("closing the box ends the program, status 0", closes_in_order)
    if at1:
        at_2x(results, path, shim, at1)


run(body)
