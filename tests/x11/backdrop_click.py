# SPDX-License-Identifier: MIT
# A real click on the black backdrop: the window manager raises and focuses the backdrop,
# and the main window has to come back in front of it, active, every time.
from desktop import BACKDROP, MAIN, Desktop, Failure, check, holds_for, program_path, run, wait_for


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:
        program = desk.start_program(path)
        windows = results.case("both windows come up", lambda: desk.wait_for_windows(program), required=True)
        main, backdrop = windows[MAIN], windows[BACKDROP]

        def main_on_top():
            stacking = desk.stacking()
            return (main.id in stacking and backdrop.id in stacking
                    and stacking.index(main.id) > stacking.index(backdrop.id)
                    and desk.active_window() == main.id)

        def describe():
            return f"stacking {[hex(w) for w in desk.stacking()]}, active {hex(desk.active_window() or 0)}"

        results.case("main window in front at start",
                     lambda: wait_for(main_on_top, 5, "the main window in front and active"), required=True)

        # Corners and edges of the backdrop on every side of the main window.
        spots = [(20, 20), (1260, 1000), (640, 100), (100, 512), (1200, 512), (640, 950)]
        for x, y in spots:
            def click_backdrop(x=x, y=y):
                check(not (main.x <= x < main.x + main.width and main.y <= y < main.y + main.height),
                      "the spot lies on the main window")
                before = desk.prop(backdrop.id, "_NET_WM_USER_TIME")
                desk.click(x, y)
                try:
                    # Qt stamps the window that got the press: the program has seen the click.
                    wait_for(lambda: desk.prop(backdrop.id, "_NET_WM_USER_TIME") != before, 5,
                             "the backdrop to receive the click")
                    wait_for(main_on_top, 5, "the main window back in front and active")
                    # Stays there: nothing later hands the focus back to the backdrop.
                    holds_for(main_on_top, 0.3, "main window in front and active")
                except AssertionError as error:
                    raise Failure(f"{error}: {describe()}") from None
                check(program.running(), "the program ended")
            results.case(f"click on the backdrop at {x},{y}", click_backdrop)

        def geometry_kept():
            now = desk.windows()
            check(MAIN in now and (now[MAIN].x, now[MAIN].y, now[MAIN].width, now[MAIN].height)
                  == (main.x, main.y, main.width, main.height), f"main window moved: {now.get(MAIN)}")
            check(BACKDROP in now and (now[BACKDROP].width, now[BACKDROP].height) == (1280, 1024),
                  f"backdrop changed: {now.get(BACKDROP)}")
        results.case("windows keep their places", geometry_kept)


run(body)
