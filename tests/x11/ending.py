# SPDX-License-Identifier: MIT
# The ways the program ends, each with its exit status. The close box and every close
# request to the main window end the process at once; closing the backdrop (a task bar's
# close) ends the message loop, after which the program tears down in order.
from desktop import Desktop
from harness import program_path, run
from main_window import BACKDROP, MAIN
from window_checks import click_close_box, ended, start


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:

        def close_box():
            program, main, _ = start(desk, path)
            click_close_box(desk, main)
            ended(desk, program, orderly=False)

        def alt_f4():
            program, _, _ = start(desk, path)
            desk.key("alt+F4")
            ended(desk, program, orderly=False)

        def close_backdrop():
            program, _, _ = start(desk, path)
            desk.wm_close(BACKDROP)
            ended(desk, program, orderly=True)

        def close_main():
            program, _, _ = start(desk, path)
            desk.wm_close(MAIN)
            ended(desk, program, orderly=False)

        results.case("close box click ends at once with 0", close_box)
        results.case("Alt+F4 on the main window ends at once with 0", alt_f4)
        results.case("closing the backdrop ends the loop, status 0", close_backdrop)
        results.case("window manager's close of the main window ends at once with 0", close_main)


run(body)
