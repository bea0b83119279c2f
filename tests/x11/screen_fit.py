# SPDX-License-Identifier: MIT
# The frameless main window cannot be dragged, so nothing of it may be lost behind a panel
# or off the screen where it can help it: centred on the screen where the whole window
# stays inside the work area, else moved into the work area; on a work area smaller than
# the window, its top right corner (the close box) stays on it. A screen that changes
# while the program runs (2x on 3840x2160 to 1920x1080, portrait 600x800) gets the window
# placed again by the same rule. Each time the close box, found in a screenshot, ends the
# program with status 0.
from desktop import Desktop
from harness import check, check_exit_status, program_path, run, wait_for
from main_window import CLOSE_BOX, MAIN, SIZE, WINDOW_RGB
from screenshots import settled_screenshot

# name, window manager, screen width and height, Xft.dpi, size the screen changes to
# while it runs
CASES = [
    ("640x480 with openbox", "openbox", 640, 480, None, None),
    ("640x480 with no window manager", "none", 640, 480, None, None),
    ("800x600 with a tint2 panel", "openbox_tint2", 800, 600, None, None),
    ("1024x600 with a tint2 panel", "openbox_tint2", 1024, 600, None, None),
    ("1024x640 with a tint2 panel", "openbox_tint2", 1024, 640, None, None),
    ("portrait 600x800 while it runs", "openbox", 1280, 1024, None, (600, 800)),
    ("3840x2160 at 2x changed to 1920x1080 while it runs", "openbox", 3840, 2160, 192, (1920, 1080)),
]


def expected_place(screen, area, size):
    """Centred on the screen if that keeps it inside the work area; else centred on the
    work area and kept inside it, with the top right corner on it where it is too large."""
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
    n = main.width // SIZE[0]
    x, y, w, h = (v * n for v in CLOSE_BOX)
    left, top = main.x + x - 2, main.y + y - 2
    found = [(px, py) for py in range(top, top + h + 4) for px in range(left, left + w + 4)
             if 0 <= px < shot.width and 0 <= py < shot.height and shot.pixel(px, py) != WINDOW_RGB]
    check(len(found) >= 4 * n * n, f"no close box in the screenshot around {left},{top}")
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def change_screen(desk, width, height):
    mode = f"{width}x{height}"
    desk.run(["xrandr", "--newmode", mode, "0", str(width), "0", "0", "0", str(height), "0", "0", "0"])
    desk.run(["xrandr", "--addmode", "screen", mode])
    desk.run(["xrandr", "--output", "screen", "--mode", mode, "--fb", mode])
    desk.width, desk.height = width, height


def case(results, path, name, wm, width, height, xft_dpi, change):
    with Desktop(width, height, xft_dpi=xft_dpi, wm=wm) as desk:
        program = desk.start_program(path)
        if not results.case(f"{name}: starts", lambda: desk.wait_for_windows(program)):
            return
        if change:
            results.case(f"{name}: the screen changes", lambda: change_screen(desk, *change))
        screen = change or (width, height)
        # A desktop at 2x gets a 1600x1200 window where it fits; every other case here 800x600.
        size = tuple(v * 2 for v in SIZE) if xft_dpi and not change else SIZE
        state = {}

        def placed():
            area = desk.work_area()
            want = expected_place(screen, area, size)
            main = desk.windows().get(MAIN)
            state.update(main=main, area=area, want=want)
            return main is not None and main.geometry == want + size

        def place():
            try:
                wait_for(placed, 5, "the main window in its place")
            except AssertionError:
                check(False, f"the main window is at {state['main']}, expected at {state['want']} "
                             f"{size[0]}x{size[1]} (work area {state['area']})")
            return True
        if not results.case(f"{name}: placed inside the work area, or its top right on it", place):
            return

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
    for args in CASES:
        case(results, path, *args)


run(body)
