# SPDX-License-Identifier: MIT
# What the screen reader Orca says while a user works the program with keys, the mouse and
# AT-SPI actions: the window's name, the controls it moves to, the slider's values, both
# results after every Start and the wiping of the plot after Reset, whatever has the focus.
# Orca runs under Czech settings on a private Xvfb + openbox desktop with its own session
# and AT-SPI buses; its speech is read from its debug output as it speaks. Run it with
# Debian's python3, which has pyatspi and Orca.
import os

from atspi_session import AtspiSession
from desktop import Desktop
from harness import check, program_path, run
from main_window import RESET, START, centre
from orca_session import Orca
from window_checks import comes_up


# From Qt 6.8 the program tells its results by Qt's announcement, which Orca says as it
# is; before, a notification appears, which Orca says with its role.
ANNOUNCED = tuple(int(n) for n in os.environ.get("BB_QT_VERSION", "6.4").split(".")[:2]) >= (6, 8)


def told(message):
    return f"{message}." if ANNOUNCED else f"oznámení {message}."


def results_said(peak, emittance):
    return told(f"Vlnová délka maxima {peak}, Celková intenzita vyzařování {emittance}")


def slider_said(orca, kelvin):
    """The slider as Orca says it when the focus comes to it. Orca 48 adds a percentage of
    its own, taken as value / (maximum - minimum), which leaves the minimum out."""
    said = f"Teplota posunovač {kelvin}"
    if orca.version >= (48,):
        said += f" {int(kelvin / (2000 - 300) * 100)} procent"
    return said + "."


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk, AtspiSession(desk) as session, Orca(desk, session) as orca:
        pyatspi = session.pyatspi
        position = orca.mark()
        program, main, _ = comes_up(results, desk, path, {"LC_ALL": "cs_CZ.UTF-8", **session.program_env()})
        app = results.case("the program is on the accessibility bus",
                           lambda: session.application(program.pid, timeout=20), required=True)

        def key(keys):
            return lambda: desk.key(keys)

        def click(button):
            return lambda: desk.click(*centre(main, button))

        def press(name):
            return lambda: session.press(session.find(app, pyatspi.ROLE_PUSH_BUTTON, name))

        # What the user does, and what Orca says then, in this order.
        steps = [
            ("the program starts", None,
             ["Záření černého tělesa.", "Start tlačítko.",
              "Spočítá výsledky pro zvolenou teplotu a přidá její křivku do grafu."]),
            ("Space on Start at 1500 K", key("space"), ["mezera", results_said("1,93 μm", "287044 W/m²")]),
            ("Tab to Reset", key("Tab"), ["tabulátor", "Reset tlačítko.", "Smaže všechny křivky z grafu."]),
            ("Tab to the slider", key("Tab"),
             ["tabulátor", slider_said(orca, 1500), "Teplota černého tělesa v kelvinech, od 300 do 2000 K."]),
            ("Right on the slider", key("Right"), ["1501"]),
            ("End on the slider", key("End"), ["2000"]),
            ("Start pressed through AT-SPI, the focus on the slider", press("Start"),
             [results_said("1,45 μm", "907200 W/m²")]),
            ("Home: the focus is still on the slider", key("Home"), ["300"]),
            ("a click on Start at 300 K", click(START),
             ["Start tlačítko.", "Spočítá výsledky pro zvolenou teplotu a přidá její křivku do grafu.",
              results_said("9,67 μm", "459 W/m²")]),
            ("a click on Reset", click(RESET),
             ["Reset tlačítko.", "Smaže všechny křivky z grafu.", told("Graf vymazán")]),
            ("Space on Reset", key("space"), ["mezera", told("Graf vymazán")]),
        ]
        for what, action, expected in steps:
            def step(action=action, expected=expected, since=position):
                if action:
                    action()
                return orca.wait_for_speech(expected, since, 30, "Orca's speech")
            position = results.case(f"{what}: {' '.join(expected)}", step, required=True)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
