# SPDX-License-Identifier: MIT
# The frameless main window cannot be dragged, so nothing of it may be lost behind a panel
# or off the screen: centred on the screen where the whole window stays inside the work
# area, else centred in the work area. Where the work area cannot hold 800x600, the window
# is shown smaller, at the largest scale that fits, with every control on the screen and
# working: Start draws a continuous curve across the plot. A screen that changes while
# the program runs (2x on 3840x2160 to 1920x1080, portrait 600x800 and back) gets the
# window placed and sized again by the same rule; back at 800x600 it is drawn exactly as
# a window that was never shrunk. Each time the close box, found in a screenshot, ends
# the program with status 0.
from desktop import Desktop
from harness import check, check_exit_status, program_path, run, wait_for
from main_window import (BLUE, CLOSE_BOX, MAIN, PLOT, PLOT_BELOW_CONTROLS, RED, SIZE, START, WINDOW_RGB, centre,
                         on_screen, scaled)
from screenshots import check_same_pixels, settled_screenshot
from window_checks import wait_main_active

# name, window manager, screen width and height, Xft.dpi, changes while it runs, one after
# the other: a size the screen changes to, or a panel started or ended
CASES = [
    ("640x480 with openbox", "openbox", 640, 480, None, ()),
    ("640x480 with no window manager", "none", 640, 480, None, ()),
    ("800x600 with a tint2 panel", "openbox_tint2", 800, 600, None, ()),
    ("1024x600 with a tint2 panel", "openbox_tint2", 1024, 600, None, ()),
    ("1024x640 with a tint2 panel", "openbox_tint2", 1024, 640, None, ()),
    ("portrait 600x800 while it runs, and back", "openbox", 1280, 1024, None, ((600, 800), (1280, 1024))),
    ("800x600, a tint2 panel started while it runs, and ended", "openbox", 800, 600, None, ("panel", "no panel")),
    ("3840x2160 at 2x changed to 1920x1080 while it runs", "openbox", 3840, 2160, 192, ((1920, 1080),)),
]

# A pixel of a curve: near its colour in every channel. Scaled smoothly, the curve's edges
# blend into the window's colour, its middle keeps the colour.
CURVE_TOLERANCE = 24


def fitted_scale(area):
    """The scale at which the window fits the work area: 1 where its stored size does."""
    return min(1.0, area[2] / SIZE[0], area[3] / SIZE[1])


def fitted_size(f):
    return tuple(int(v * f + 0.5) for v in SIZE)


def expected_place(screen, area, size):
    """Centred on the screen if that keeps it inside the work area; else centred on the
    work area. The program's rule, with its rounding where the room left over is odd, is
    tabled in tests/core/tst_placement.cpp; this copy agrees with it wherever the screen
    and the work area are of even width and height."""
    sw, sh = screen
    ax, ay, aw, ah = area
    w, h = size
    x, y = (sw - w) // 2, (sh - h) // 2
    if ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah:
        return x, y
    x, y = ax + (aw - w) // 2, ay + (ah - h) // 2
    x = min(max(x, ax), ax + aw - w)
    y = max(ay, min(y, ay + ah - h))
    return x, y


def close_box_centre(shot, main):
    """The close box's centre on the screen, found as what is not the window's colour
    where the window's scale puts it."""
    f = main.width / SIZE[0]
    x, y, w, h = scaled(CLOSE_BOX, f)
    left, top = main.x + x - 2, main.y + y - 2
    found = [(px, py) for py in range(top, top + h + 4) for px in range(left, left + w + 4)
             if 0 <= px < shot.width and 0 <= py < shot.height and shot.pixel(px, py) != WINDOW_RGB]
    check(len(found) >= 4 * max(1, int(f)) ** 2, f"no close box in the screenshot around {left},{top}")
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def near(rgb, target):
    return all(abs(a - b) <= CURVE_TOLERANCE for a, b in zip(rgb, target))


def curve_columns(shot, main, f, rgb=BLUE):
    """The columns of the shown plot with a pixel of a curve's colour."""
    x, y, w, h = on_screen(main, scaled(PLOT_BELOW_CONTROLS, f))
    return {px - x for px in range(x, x + w) for py in range(y, y + h) if near(shot.pixel(px, py), rgb)}


def click_start(desk, main, f):
    """Clicks Start where the window's scale shows it; returns a screenshot once the curve
    is drawn."""
    desk.click(*centre(main, scaled(START, f)))
    desk.move_pointer_away()
    return settled_screenshot(desk, 10, main.geometry, "the curve to be drawn")


def check_curve(desk, main, f):
    """Start draws the curve across the plot, a continuous line: the columns from the
    first with the curve's colour to the last, with no gap."""
    columns = curve_columns(click_start(desk, main, f), main, f)
    width = scaled(PLOT, f)[2]
    check(columns, "no curve in the plot after Start")
    span = max(columns) - min(columns) + 1
    check(span >= 0.85 * width, f"the curve spans only {span} of the plot's {width} columns")
    gaps = [c for c in range(min(columns), max(columns)) if c not in columns]
    check(not gaps, f"the curve has gaps at columns {gaps[:10]}")
    return True


def keyboard_reset_and_start(desk):
    """From Start, which a click left focused: Tab to Reset and press it, back to Start
    and press it."""
    desk.key("Tab")
    desk.key("space")
    desk.key("shift+Tab")
    desk.key("space")


def check_keyboard(desk, main, f):
    """The keyboard works as at 1: Reset and Start pressed by keys clear the plot and
    draw the second curve, in the second colour."""
    keyboard_reset_and_start(desk)
    wait_for(lambda: (lambda shot: curve_columns(shot, main, f, RED) and not curve_columns(shot, main, f))(
        desk.screenshot()), 5, "the plot cleared and the second curve drawn by keyboard")
    return True


def reference_run(path):
    """The main window at 1280x1024, never shrunk, after Start clicked, then Reset and
    Start pressed by keys: its screenshot."""
    with Desktop(1280, 1024) as desk:
        program = desk.start_program(path)
        main = desk.wait_for_windows(program)[MAIN]
        wait_main_active(desk, main)
        desk.move_pointer_away()
        settled_screenshot(desk, 10, main.geometry, "the main window to finish drawing")
        click_start(desk, main, 1)
        keyboard_reset_and_start(desk)
        wait_for(lambda: curve_columns(desk.screenshot(), main, 1, RED), 5, "the second curve")
        shot = settled_screenshot(desk, 10, main.geometry, "the second curve to be drawn")
        check(program.running(), "the program ended")
        return shot.crop(*main.geometry)


def change_screen(desk, width, height):
    mode = f"{width}x{height}"
    # The X server may know the mode already (the size it started with).
    desk.run(["xrandr", "--newmode", mode, "0", str(width), "0", "0", "0", str(height), "0", "0", "0"],
             check_status=False)
    desk.run(["xrandr", "--addmode", "screen", mode], check_status=False)
    desk.run(["xrandr", "--output", "screen", "--mode", mode, "--fb", mode])
    desk.width, desk.height = width, height
    return True


def change_panel(desk, starts):
    if starts:
        desk.start_panel()
    else:
        desk.stop_panel()
    return True


def case(results, path, reference, name, wm, width, height, xft_dpi, changes):
    with Desktop(width, height, xft_dpi=xft_dpi, wm=wm) as desk:
        program = desk.start_program(path)
        if not results.case(f"{name}: starts", lambda: desk.wait_for_windows(program)):
            return
        screen = (width, height)
        state = {}

        def expected_geometry():
            area = desk.work_area()
            # A desktop at 2x gets a 1600x1200 window where it fits.
            if xft_dpi and screen == (width, height):
                f, size = 1.0, tuple(v * 2 for v in SIZE)
            else:
                f = fitted_scale(area)
                size = fitted_size(f)
            return area, f, expected_place(screen, area, size) + size

        def placed():
            area, f, want = expected_geometry()
            main = desk.windows().get(MAIN)
            state.update(main=main, area=area, want=want, f=f)
            return main is not None and main.geometry == want

        def place():
            try:
                wait_for(placed, 5, "the main window in its place")
            except AssertionError:
                check(False, f"the main window is {state['main']}, expected at {state['want']} "
                             f"(work area {state['area']})")
            ax, ay, aw, ah = state["area"]
            main, f = state["main"], state["f"]
            for what, rect in (("close box", CLOSE_BOX), ("Start", START)):
                x, y, w, h = on_screen(main, scaled(rect, f))
                check(ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah,
                      f"the {what} at {(x, y, w, h)} is not inside the work area {state['area']}")
            return True

        def shown_at(where):
            if not results.case(f"{name}{where}: fitted to the work area, placed inside it, close box "
                                f"and Start on it", place):
                return False
            # Start on a shrunk window draws its curve; each case clicks it once.
            if state["f"] < 1 and not state.get("started"):
                state["started"] = True
                return (results.case(f"{name}{where}: Start at scale {state['f']:.3g} draws a continuous curve",
                                     lambda: check_curve(desk, state["main"], state["f"]))
                        and results.case(f"{name}{where}: Reset and Start pressed by keys clear the plot and draw the next curve",
                                         lambda: check_keyboard(desk, state["main"], state["f"])))
            return True

        if not shown_at(""):
            return
        for change in changes:
            if change in ("panel", "no panel"):
                starts = change == "panel"
                where = " with the panel" if starts else " without the panel"
                done = results.step(f"{name}: the panel {'starts' if starts else 'ends'}",
                                    lambda: change_panel(desk, starts), required=False)
            else:
                where = f" at {change[0]}x{change[1]}"
                done = results.step(f"{name}: the screen changes to {change[0]}x{change[1]}",
                                    lambda: change_screen(desk, *change), required=False)
                screen = change
            if not done or not shown_at(where):
                return
        if reference is not None and state["f"] == 1 and state.get("started"):
            def unchanged():
                main = state["main"]
                desk.move_pointer_away()
                shot = settled_screenshot(desk, 10, main.geometry, "the main window to finish drawing")
                check_same_pixels(shot.crop(*main.geometry), reference, "a window never shrunk")
            results.case(f"{name}: back at {SIZE[0]}x{SIZE[1]}, drawn exactly as a window never shrunk", unchanged)

        def close_box_ends():
            main = state["main"]
            desk.move_pointer_away()
            region = (max(main.x, 0), max(main.y, 0), min(main.width, screen[0]), min(main.height, screen[1]))
            shot = settled_screenshot(desk, 10, region, "the main window to finish drawing")
            desk.click(*close_box_centre(shot, main))
            check_exit_status(program.wait(5))
        results.case(f"{name}: the close box found on the screen ends the program with 0", close_box_ends)


def body(results):
    path = program_path()
    reference = results.step("reference: 1280x1024, after Start, Reset and Start", lambda: reference_run(path),
                             required=False)
    for args in CASES:
        case(results, path, reference, *args)


run(body)
