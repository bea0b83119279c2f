# SPDX-License-Identifier: MIT
# The program under one window manager of the matrix (window_managers.py names them; "none"
# is a kiosk session without one): a frameless backdrop maximised over the work area, the
# 800x600 frameless main window centred on the screen, in front and active, also after a
# click on the backdrop; one task-bar entry, named after the program, on the task bar where
# the window manager has one; and each way of ending (close box, the close key, a close
# request to the backdrop) ends it with status 0 by its own path, the last two each on a
# desktop of its own.
import sys

from desktop import Desktop
from harness import check, program_path, run
from window_managers import WINDOW_MANAGERS
from main_window import BACKDROP
from window_checks import (TEARDOWN_RULES, backdrop_maximised, click_backdrop, click_close_box,
                           colours_on_screen, comes_up, ended, frameless, main_centred, one_task_bar_entry,
                           start, task_bar_shows_one_entry, wait_main_in_front)

WIDTH, HEIGHT = 1280, 1024


def ends_by(path, wm_name, action, orderly):
    """Starts the program on a desktop of its own, ends it by action and checks how it
    ended. A window manager may not outlive a client that vanishes while it handles its
    windows (mutter 43 now and then ends on the X error that follows); the next case is
    not left on a screen without one. If it ended, the log says so."""
    with Desktop(WIDTH, HEIGHT, wm=wm_name) as desk:
        program, main, backdrop = start(desk, path)
        try:
            action(desk, main, backdrop)
            ended(desk, program, orderly)
        finally:
            program.kill()
            if desk.wm.wm_name and not desk.wm_running():
                print(f"note: {desk.wm} ended after the program did", flush=True)


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: wm_matrix.py <blackbody> <window manager>")
    wm_name = sys.argv[2]
    wm = WINDOW_MANAGERS[wm_name]
    if wm.close_key:
        results.case(f"{wm.close_key} ends it at once with 0",
                     lambda: ends_by(path, wm_name, lambda desk, main, backdrop: desk.key(wm.close_key),
                                     orderly=False))
    if wm.wm_name:
        results.case("a close request to the backdrop ends the loop, status 0",
                     lambda: ends_by(path, wm_name, lambda desk, main, backdrop: desk.wm_close(BACKDROP),
                                     orderly=True))

    with Desktop(WIDTH, HEIGHT, wm=wm_name) as desk:
        screen = (0, 0, WIDTH, HEIGHT)
        program, main, backdrop = comes_up(results, desk, path, TEARDOWN_RULES)

        def backdrop_ok():
            frameless(desk, backdrop)
            backdrop_maximised(desk, backdrop, desk.work_area())

        def main_ok():
            frameless(desk, main)
            main_centred(main, screen)

        results.case("backdrop frameless, maximised over the work area", backdrop_ok)
        results.case("main window 800x600, frameless, centred", main_ok)
        results.case("main window in front and active", lambda: wait_main_in_front(desk, main, backdrop))
        results.case("black backdrop, main window colour", lambda: colours_on_screen(desk, main, backdrop))
        for x, y in ((20, 20), (1200, 512)):
            results.case(f"a click on the backdrop at {x},{y} keeps the main window in front",
                         lambda x=x, y=y: click_backdrop(desk, main, backdrop, x, y))
        if wm.wm_name:
            results.case("one task-bar entry, both windows called by the program's title",
                         lambda: one_task_bar_entry(desk, main, backdrop))
        if wm.task_list:
            results.case("the task bar shows one entry, named after the program",
                         lambda: task_bar_shows_one_entry(desk, main, backdrop, wm.task_list))

        def close_box():
            click_close_box(desk, main)
            ended(desk, program, orderly=False)
        results.case("the close box ends it at once with 0", close_box)


run(body)
