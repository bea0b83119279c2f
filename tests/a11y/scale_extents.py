# SPDX-License-Identifier: MIT
# At a desktop scale of 2 (Xft.dpi 192 on 3840x2160), what a screen reader or magnifier
# reads of where the controls are: the program shows its window at the scale itself, so
# the extents are the screen's own pixels, for the window's place as for the controls'
# sizes, and a magnifier that follows the focus lands on the control. The controls are
# still found by name and pressed by their actions at 2x.
from atspi_session import AtspiSession
from desktop import Desktop
from harness import check, program_path, run, wait_for
from main_window import CLOSE_BOX, SIZE, START
from window_checks import comes_up

SCALE = 2


def body(results):
    path = program_path()
    with Desktop(3840, 2160, xft_dpi=96 * SCALE) as desk, AtspiSession(desk) as session:
        pyatspi = session.pyatspi
        program, main, _ = comes_up(results, desk, path, session.program_env())
        app = results.case("the program is on the accessibility bus",
                           lambda: session.application(program.pid, timeout=20), required=True)
        results.case("the main window is 1600x1200 device pixels",
                     lambda: check((main.width, main.height) == (SIZE[0] * SCALE, SIZE[1] * SCALE),
                                   f"{main.width}x{main.height}"))

        def extents_on_screen():
            for role, name, (x, y, width, height) in ((pyatspi.ROLE_PUSH_BUTTON, "Start", START),
                                                      (pyatspi.ROLE_PUSH_BUTTON, "Zavřít", CLOSE_BOX)):
                got = session.find(app, role, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                wanted = (main.x + x * SCALE, main.y + y * SCALE, width * SCALE, height * SCALE)
                check((got.x, got.y, got.width, got.height) == wanted,
                      f"{name}: extents {(got.x, got.y, got.width, got.height)}, on the screen {wanted}")
        results.case("extents of 'Start' and 'Zavřít' in the screen's pixels", extents_on_screen)

        def press_start():
            session.press(session.find(app, pyatspi.ROLE_PUSH_BUTTON, "Start"))
            peak = session.find(app, pyatspi.ROLE_LABEL, "Vlnová délka maxima")
            wait_for(lambda: peak.description.endswith("μm"), 5, f"a peak wavelength (now {peak.description!r})")
        results.case("'Start' pressed through AT-SPI at 2x", press_start)
        program.kill()
        program.wait(10)


run(body)
