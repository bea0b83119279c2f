# SPDX-License-Identifier: MIT
# At start-up: a black frameless backdrop over the whole screen, the 800x600 main window
# centred in front of it and active, owned by the backdrop so only the backdrop stands
# for the program in a task bar.
from desktop import (BACKDROP, BLACK, MAIN, WINDOW_RGB, Desktop, check, program_path, run,
                     wait_for)

WIDTH, HEIGHT = 1280, 1024


def body(results):
    path = program_path()
    with Desktop(WIDTH, HEIGHT) as desk:
        program = desk.start_program(path)
        windows = results.case("both windows come up", lambda: desk.wait_for_windows(program), required=True)
        main, backdrop = windows[MAIN], windows[BACKDROP]

        def backdrop_covers_screen():
            geometry = (backdrop.x, backdrop.y, backdrop.width, backdrop.height)
            check(geometry == (0, 0, WIDTH, HEIGHT), f"backdrop at {geometry}, not the whole screen")
            state = desk.atoms(backdrop.id, "_NET_WM_STATE")
            check({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= set(state),
                  f"backdrop is not maximised: _NET_WM_STATE {state}")

        def frameless(window):
            extents = desk.cardinals(window.id, "_NET_FRAME_EXTENTS")
            check(extents == [0, 0, 0, 0], f"{window.title} has a frame: _NET_FRAME_EXTENTS {extents}")
            # Motif hints: flags with the decorations bit, and no decorations.
            hints = desk.cardinals(window.id, "_MOTIF_WM_HINTS")
            check(len(hints) >= 3 and hints[0] & 2 and hints[2] == 0,
                  f"{window.title} asks for decorations: _MOTIF_WM_HINTS {hints}")

        def main_centred():
            geometry = (main.x, main.y, main.width, main.height)
            centred = ((WIDTH - 800) // 2, (HEIGHT - 600) // 2, 800, 600)
            check(geometry == centred, f"main window at {geometry}, expected {centred}")

        def main_in_front_and_active():
            def settled():
                stacking = desk.stacking()
                if main.id not in stacking or backdrop.id not in stacking:
                    return False
                return stacking.index(main.id) > stacking.index(backdrop.id) and desk.active_window() == main.id
            wait_for(settled, 5, "the main window in front of the backdrop and active")

        def colours_on_screen():
            # Black around the main window, the window colour in its top-left corner (left
            # of the heading picture at 8,8).
            def painted():
                shot = desk.screenshot()
                corner = {shot.pixel(main.x + dx, main.y + dy) for dx in range(6) for dy in range(6)}
                outside = {shot.pixel(x, y) for x, y in ((0, 0), (WIDTH - 1, HEIGHT - 1), (main.x - 1, main.y),
                                                         (main.x + 800, main.y + 599), (WIDTH // 2, main.y - 1),
                                                         (WIDTH // 2, main.y + 600))}
                return (corner, outside) if corner == {WINDOW_RGB} and outside == {BLACK} else None
            try:
                wait_for(painted, 5, "the screen to show the windows' colours")
            except AssertionError:
                shot = desk.screenshot()
                raise AssertionError(f"main window corner {shot.pixel(main.x, main.y)}, "
                                     f"backdrop {shot.pixel(0, 0)}; expected {WINDOW_RGB} on {BLACK}") from None

        def owned_by_backdrop():
            owner = desk.window_ids(main.id, "WM_TRANSIENT_FOR")
            check(owner == [backdrop.id], f"main window WM_TRANSIENT_FOR {owner}, expected the backdrop "
                                          f"0x{backdrop.id:x}")
            check(desk.window_ids(backdrop.id, "WM_TRANSIENT_FOR") == [], "the backdrop is transient for a window")
            # Task bars list a window unless it skips the task bar or is a transient dialog.
            main_type = desk.atoms(main.id, "_NET_WM_WINDOW_TYPE")
            main_state = desk.atoms(main.id, "_NET_WM_STATE")
            check(main_type[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"] or "_NET_WM_STATE_SKIP_TASKBAR" in main_state,
                  f"a task bar would list the main window: type {main_type}, state {main_state}")
            backdrop_type = desk.atoms(backdrop.id, "_NET_WM_WINDOW_TYPE")
            check("_NET_WM_WINDOW_TYPE_NORMAL" in backdrop_type, f"backdrop type {backdrop_type}")
            state = desk.atoms(backdrop.id, "_NET_WM_STATE")
            check("_NET_WM_STATE_SKIP_TASKBAR" not in state, f"the backdrop skips the task bar: {state}")

        results.case("backdrop covers the screen, maximised", backdrop_covers_screen)
        results.case("backdrop frameless", lambda: frameless(backdrop))
        results.case("main window frameless", lambda: frameless(main))
        results.case("main window 800x600 centred", main_centred)
        results.case("main window in front and active", main_in_front_and_active)
        results.case("black backdrop, main window colour", colours_on_screen)
        results.case("main window owned by the backdrop", owned_by_backdrop)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
