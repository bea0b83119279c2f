# SPDX-License-Identifier: MIT
# The ways the program ends, each with its exit status. The close box and every close
# request to the main window end the process at once; closing the backdrop (a task bar's
# close) ends the message loop, after which the program tears down in order.
from desktop import (BACKDROP, MAIN, WINDOW_RGB, Desktop, check, program_path, run, wait_for)

# Qt 6.4 logs this line in this category when its X connection is torn down, which only an
# orderly end of the program does; an immediate exit never gets there.
TEARDOWN_RULES = {"QT_LOGGING_RULES": "qt.qpa.events.reader.debug=true"}
TEARDOWN_MARK = "qt.qpa.events.reader: nodes on heap"

CLOSE_BOX = (776, 8, 10, 10)


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:

        def start():
            program = desk.start_program(path, TEARDOWN_RULES)
            windows = desk.wait_for_windows(program)
            main, backdrop = windows[MAIN], windows[BACKDROP]

            def ready():
                stacking = desk.stacking()
                return (desk.active_window() == main.id and main.id in stacking and backdrop.id in stacking
                        and stacking.index(main.id) > stacking.index(backdrop.id))
            wait_for(ready, 5, "the main window in front and active")
            return program, main

        def ends(program, orderly):
            status = program.wait(5)
            check(status == 0, f"exit status {status}" + (f" (signal {-status})" if status < 0 else ""))
            log = program.stderr()
            if orderly:
                check(TEARDOWN_MARK in log, "the program did not tear down in order after its loop ended "
                                            f"(an immediate exit?); stderr: {log.strip()!r}")
            else:
                check(TEARDOWN_MARK not in log, "the program tore down in order instead of ending at once")
            desk.wait_for_no_windows()

        def close_box():
            program, main = start()
            x, y, w, h = CLOSE_BOX
            # The picture is on screen, so the window takes input there.
            wait_for(lambda: desk.screenshot().pixel(main.x + x + w // 2, main.y + y + h // 2) != WINDOW_RGB,
                     5, "the close box to be drawn")
            desk.click(main.x + x + w // 2, main.y + y + h // 2)
            ends(program, orderly=False)

        def alt_f4():
            program, _ = start()
            desk.key("alt+F4")
            ends(program, orderly=False)

        def close_backdrop():
            program, _ = start()
            desk.wm_close(BACKDROP)
            ends(program, orderly=True)

        def close_main():
            program, _ = start()
            desk.wm_close(MAIN)
            ends(program, orderly=False)

        results.case("close box click ends at once with 0", close_box)
        results.case("Alt+F4 on the main window ends at once with 0", alt_f4)
        results.case("closing the backdrop ends the loop, status 0", close_backdrop)
        results.case("window manager's close of the main window ends at once with 0", close_main)


run(body)
