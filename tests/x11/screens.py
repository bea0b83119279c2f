# SPDX-License-Identifier: MIT
# Screens that change under the program, as projectors do: the resolution changes while it
# runs (and back; also with no window manager, where nobody else would re-maximise the
# backdrop), a second monitor set as primary on the right, and that monitor unplugged. Each
# time the backdrop fills the monitor the windows belong on, maximised, and the main window
# stands centred on it, in front and active.
from desktop import Desktop
from harness import Failure, check, program_path, run, wait_for
from main_window import BACKDROP, MAIN
from window_checks import backdrop_maximised, centred, main_in_front

NEW_MODE = ["xrandr", "--newmode", "1024x768", "0", "1024", "0", "0", "0", "768", "0", "0", "0"]


def placed_on(desk, monitor, timeout=5):
    """Waits until the backdrop fills monitor (x, y, w, h) and the main window is centred on
    it, in front and active."""
    seen = {}

    def placed():
        nonlocal seen
        windows = desk.windows()
        seen = {name: window.geometry for name, window in windows.items()}
        if MAIN not in windows or BACKDROP not in windows:
            return False
        main, backdrop = windows[MAIN], windows[BACKDROP]
        return (backdrop.geometry == monitor and main.geometry == centred(monitor)
                and main_in_front(desk, main, backdrop))
    try:
        wait_for(placed, timeout, f"the backdrop over {monitor}, the main window centred in front")
    except AssertionError as error:
        raise Failure(f"{error}; windows at {seen}") from None
    backdrop_maximised(desk, desk.windows()[BACKDROP], monitor)
    return True


def resolution_change(results, path, wm):
    with Desktop(1920, 1080, wm=wm) as desk:
        program = desk.start_program(path)
        if not results.case(f"{wm}: 1920x1080 at start", lambda: placed_on(desk, (0, 0, 1920, 1080), 15)):
            return

        def smaller():
            desk.run(NEW_MODE)
            desk.run(["xrandr", "--addmode", "screen", "1024x768"])
            desk.run(["xrandr", "--output", "screen", "--mode", "1024x768", "--fb", "1024x768"])
            placed_on(desk, (0, 0, 1024, 768))
        results.case(f"{wm}: the resolution changes to 1024x768 while it runs", smaller)

        def larger():
            desk.run(["xrandr", "--output", "screen", "--mode", "1920x1080", "--fb", "1920x1080"])
            placed_on(desk, (0, 0, 1920, 1080))
        results.case(f"{wm}: and back to 1920x1080", larger)
        results.case(f"{wm}: still running", lambda: check(program.running(), "the program ended"))


def body(results):
    path = program_path()
    resolution_change(results, path, "openbox")
    resolution_change(results, path, "none")

    # One 2304x1024 screen split into a 1280x1024 monitor on the left and a 1024x768 one,
    # the primary, on the right; the program's stored place (192,103) lies on the left one.
    with Desktop(2304, 1024) as desk:
        desk.run(["xrandr", "--setmonitor", "M1", "1280/338x1024/270+0+0", "screen"])
        desk.run(["xrandr", "--setmonitor", "*M2", "1024/270x768/203+1280+0", "none"])
        program = desk.start_program(path)
        if not results.case("two monitors: both windows on the primary one, on the right",
                            lambda: placed_on(desk, (1280, 0, 1024, 768), 15)):
            return

        def unplugged():
            desk.run(["xrandr", "--delmonitor", "M2"])
            placed_on(desk, (0, 0, 1280, 1024))
        results.case("the primary monitor unplugged: both windows on the one left", unplugged)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
