# SPDX-License-Identifier: MIT
# As a screen reader would: over AT-SPI, find the slider by its Czech name and read its
# value, press "Start" through its action, read both results and the plot's curve count,
# press "Reset", and end the program through the close box's action. Under Czech
# settings, on a private Xvfb + openbox desktop with its own session and AT-SPI buses.
# Run it with Debian's python3, which has pyatspi.
from atspi_session import AtspiSession
from desktop import Desktop
from harness import check, check_exit_status, program_path, run, wait_for
from main_window import TITLE, curve_pixels
from window_checks import comes_up


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk, AtspiSession(desk) as session:
        pyatspi = session.pyatspi
        program, main, _ = comes_up(results, desk, path, {"LC_ALL": "cs_CZ.UTF-8", **session.program_env()})
        app = results.case("the program is on the accessibility bus",
                           lambda: session.application(program.pid, timeout=20), required=True)

        def find(role, name):
            return session.find(app, role, name)

        def windows_named():
            session.pump()
            frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
            names = sorted((f.getRoleName(), f.name) for f in frames if f is not None)
            check(names and all(name == TITLE for _, name in names),
                  f"the program's windows are called {names}, not {TITLE!r}")
        results.case("the windows are called by the program's title", windows_named)

        def slider_value():
            slider = find(pyatspi.ROLE_SLIDER, "Teplota")
            check("kelvin" in slider.description, f"the slider's description {slider.description!r} names no unit")
            value = slider.queryValue()
            check((value.minimumValue, value.maximumValue) == (300, 2000),
                  f"range {value.minimumValue}..{value.maximumValue}")
            check(value.currentValue == 1500, f"the slider reads {value.currentValue}, not 1500")
        results.case("slider 'Teplota' reads 1500 of 300..2000 (kelvin)", slider_value)

        def results_before():
            for name in ("Vlnová délka maxima", "Celková intenzita vyzařování"):
                label = find(pyatspi.ROLE_LABEL, name)
                check(label.description == "zatím nespočítána", f"{name}: {label.description!r} before Start")
            plot = find(pyatspi.ROLE_IMAGE, "Graf spektra černého tělesa")
            check(plot.description == "Počet křivek v grafu: 0", f"plot: {plot.description!r}")
        results.case("results not yet computed, plot empty", results_before)

        def press_start():
            session.press(find(pyatspi.ROLE_PUSH_BUTTON, "Start"))
            peak = find(pyatspi.ROLE_LABEL, "Vlnová délka maxima")
            emittance = find(pyatspi.ROLE_LABEL, "Celková intenzita vyzařování")
            wait_for(lambda: peak.description == "1,93 μm", 5, f"the peak to read 1,93 μm (now {peak.description!r})")
            check(emittance.description == "287044 W/m²", f"the emittance reads {emittance.description!r}")
            plot = find(pyatspi.ROLE_IMAGE, "Graf spektra černého tělesa")
            check(plot.description == "Počet křivek v grafu: 1", f"plot: {plot.description!r}")
            # The press did what a click does: the first curve is on the screen.
            desk.move_pointer_away()
            wait_for(lambda: curve_pixels(desk, main) > 1000, 5, "the blue curve in the plot")
        results.case("'Start' pressed through AT-SPI: 1,93 μm, 287044 W/m², one curve drawn", press_start)

        def press_reset():
            session.press(find(pyatspi.ROLE_PUSH_BUTTON, "Reset"))
            plot = find(pyatspi.ROLE_IMAGE, "Graf spektra černého tělesa")
            wait_for(lambda: plot.description == "Počet křivek v grafu: 0", 5,
                     f"the plot to count no curve (now {plot.description!r})")
            wait_for(lambda: curve_pixels(desk, main) == 0, 5, "the plot to be wiped")
        results.case("'Reset' pressed through AT-SPI: no curve", press_reset)

        def press_close():
            session.press(find(pyatspi.ROLE_PUSH_BUTTON, "Zavřít"), ends_program=True)
            check_exit_status(program.wait(10))
        results.case("close box 'Zavřít' is a button whose press ends the program with 0", press_close)


run(body)
