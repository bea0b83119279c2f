#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe under wine on desktops with openbox, in the test's own wine prefix.
# At 96 dpi on a 640x400 screen, too small for the window even at 1x: the main window
# shrunk to fit (533x400), centred, and its controls where it shows them: Start draws a
# curve, the close box ends the program with 0.
# At 192 dpi (LogPixels of the prefix) on a 1920x1440 desktop: the main window at 2x,
# 1600x1200, centred; Start at 1500 K draws the plot of the Linux build at 1x
# (tests/plot-1500K.txt) with every pixel a 2x2 block; the close box ends the program with 0.
# Usage: window_scale.py PREFIX RUNNER blackbody.exe plot-1500K.txt OUTPUT-DIRECTORY
import os
import sys

import plot_reference
from harness import check, check_exit_status, run
from main_window import CLOSE_BOX, PLOT_BELOW_CONTROLS, SIZE, START, centre, on_screen, scaled
from screenshots import settled_screenshot
from wine_session import started, wine, wine_desktop

SCALE = 2
SMALL_SCREEN = (640, 400)


def bluish(rows):
    """Pixels of a curve's blue, or a blend of it with the window's grey."""
    return sum(1 for row in rows for i in range(0, len(row), 3) if row[i + 2] > row[i] + 40)


def start_clicked(desk, main, f, picture):
    """Start clicked where the window at scale f shows it: the plot before and the
    screenshot after, the window saved as picture."""
    plot = on_screen(main, scaled(PLOT_BELOW_CONTROLS, f))
    desk.move_pointer_away()
    empty = settled_screenshot(desk, region=plot).crop(*plot)
    desk.click(*centre(main, scaled(START, f)))
    desk.move_pointer_away()
    shot = settled_screenshot(desk, region=plot, changed_from=empty)
    width, height = scaled((0, 0) + SIZE, f)[2:]
    desk.run(["import", "-window", "root", "-crop", f"{width}x{height}+{main.x}+{main.y}", "+repage", picture])
    return empty, shot.crop(*plot), shot


def close_box_ends(results, desk, main, f, program, what):
    def close_box():
        desk.click(*centre(main, scaled(CLOSE_BOX, f)))
        check_exit_status(program.wait(30), 0)
    results.case(f"the close box {what} ends the program with 0", close_box)


def shrunk(results, prefix, runner, path, out_dir):
    f = min(SMALL_SCREEN[0] / SIZE[0], SMALL_SCREEN[1] / SIZE[1])
    size = scaled((0, 0) + SIZE, f)[2:]
    with wine_desktop(prefix, width=SMALL_SCREEN[0], height=SMALL_SCREEN[1]) as desk:
        program, main = results.step("start on a 640x400 screen",
                                     lambda: started(desk, prefix, runner, path, size))

        def centred():
            middle = ((desk.width - size[0]) // 2, (desk.height - size[1]) // 2)
            check((main.x, main.y) == middle, f"main window at {(main.x, main.y)}, expected {middle}")
        results.case(f"on a 640x400 screen the main window is shrunk to {size[0]}x{size[1]}, centred", centred)

        def start_draws():
            empty, drawn, _ = start_clicked(desk, main, f, os.path.join(out_dir, "win32-shrunk.png"))
            check(bluish(empty) == 0, f"{bluish(empty)} blue pixels in the plot before Start")
            check(bluish(drawn) > 300, f"only {bluish(drawn)} blue pixels in the plot after Start")
        results.case("a click on Start where the shrunk window shows it draws the curve", start_draws)
        close_box_ends(results, desk, main, f, program, "of the shrunk window")


def body(results):
    check(len(sys.argv) == 6, "usage: window_scale.py PREFIX RUNNER blackbody.exe plot-1500K.txt OUTPUT-DIRECTORY")
    prefix, runner, path, reference_path, out_dir = sys.argv[1:]
    reference = plot_reference.read(reference_path)
    os.makedirs(out_dir, exist_ok=True)
    shrunk(results, prefix, runner, path, out_dir)
    size = (SIZE[0] * SCALE, SIZE[1] * SCALE)
    with wine_desktop(prefix, width=1920, height=1440) as desk:
        # What Windows' display settings write for 200 %; read by wine when a program starts.
        results.step("192 dpi in the prefix", lambda: wine(desk, prefix, runner, "reg", "add",
                                                            r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                                                            "/t", "REG_DWORD", "/d", str(96 * SCALE), "/f"))
        program, main = results.step("start", lambda: started(desk, prefix, runner, path, size))

        def centred():
            middle = ((desk.width - size[0]) // 2, (desk.height - size[1]) // 2)
            check((main.x, main.y) == middle, f"main window at {(main.x, main.y)}, expected {middle}")
        results.case("the main window is 1600x1200 and centred", centred)

        def plot_at_2x():
            shot = start_clicked(desk, main, SCALE, os.path.join(out_dir, "win32-2x.png"))[2]
            plot_reference.compare(shot, (main.x, main.y), reference, SCALE, out_dir, "windows-2x-1500K")
        results.case("Start at 1500 K draws the plot of the Linux build, each pixel 2x2", plot_at_2x)
        close_box_ends(results, desk, main, SCALE, program, "at 2x")


run(body)
