# SPDX-License-Identifier: MIT
# At start-up: a black frameless backdrop over the whole screen, the 800x600 main window
# centred in front of it and active, owned by the backdrop so only the backdrop stands
# for the program in a task bar, and both called by the program's title.
from desktop import Desktop
from harness import check, program_path, run
from window_checks import (backdrop_maximised, colours_on_screen, comes_up, frameless, main_centred,
                           one_task_bar_entry, wait_main_in_front)

WIDTH, HEIGHT = 1280, 1024


def body(results):
    path = program_path()
    with Desktop(WIDTH, HEIGHT) as desk:
        program, main, backdrop = comes_up(results, desk, path)
        screen = (0, 0, WIDTH, HEIGHT)

        def backdrop_type():
            window_type = desk.atoms(backdrop.id, "_NET_WM_WINDOW_TYPE")
            check("_NET_WM_WINDOW_TYPE_NORMAL" in window_type, f"backdrop type {window_type}")
            check(desk.window_ids(backdrop.id, "WM_TRANSIENT_FOR") == [], "the backdrop is transient for a window")

        results.case("backdrop covers the screen, maximised", lambda: backdrop_maximised(desk, backdrop, screen))
        results.case("backdrop frameless", lambda: frameless(desk, backdrop))
        results.case("main window frameless", lambda: frameless(desk, main))
        results.case("main window 800x600 centred", lambda: main_centred(main, screen))
        results.case("main window in front and active", lambda: wait_main_in_front(desk, main, backdrop))
        results.case("black backdrop, main window colour", lambda: colours_on_screen(desk, main, backdrop))
        results.case("backdrop a normal window of its own", backdrop_type)
        results.case("one task-bar entry, both windows called by the program's title",
                     lambda: one_task_bar_entry(desk, main, backdrop))
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
