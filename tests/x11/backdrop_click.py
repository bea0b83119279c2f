# SPDX-License-Identifier: MIT
# A real click on the black backdrop: the window manager raises and focuses the backdrop,
# and the main window has to come back in front of it, active, every time.
from desktop import Desktop
from harness import check, program_path, run
from main_window import BACKDROP, MAIN
from window_checks import click_backdrop, comes_up, wait_main_in_front


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:
        program, main, backdrop = comes_up(results, desk, path)

        results.case("main window in front at start", lambda: wait_main_in_front(desk, main, backdrop),
                     required=True)

        # Corners and edges of the backdrop on every side of the main window.
        spots = [(20, 20), (1260, 1000), (640, 100), (100, 512), (1200, 512), (640, 950)]
        for x, y in spots:
            def click(x=x, y=y):
                click_backdrop(desk, main, backdrop, x, y)
                check(program.running(), "the program ended")
            results.case(f"click on the backdrop at {x},{y}", click)

        def geometry_kept():
            now = desk.windows()
            check(MAIN in now and now[MAIN].geometry == main.geometry, f"main window moved: {now.get(MAIN)}")
            check(BACKDROP in now and (now[BACKDROP].width, now[BACKDROP].height) == (1280, 1024),
                  f"backdrop changed: {now.get(BACKDROP)}")
        results.case("windows keep their places", geometry_kept)


run(body)
