# SPDX-License-Identifier: MIT
# Screens and settings that would scale a window: a 640x480 screen, 192 dpi with Xft.dpi
# 192, and a user's Qt scaling settings (QT_SCALE_FACTOR=2 and friends). The main window
# stays 800x600 and draws exactly as on a plain 96 dpi screen, fonts at their stored pixel
# sizes; on a screen smaller than the window, the part that shows is the same.
# (pixel_density.py covers 192 dpi on a large screen.)
from desktop import MAIN, Desktop, check, program_path, run, wait_for

# Every setting a user or a desktop may leave for Qt to scale windows and fonts by.
QT_SCALING = {
    "QT_SCALE_FACTOR": "2",
    "QT_SCREEN_SCALE_FACTORS": "2",
    "QT_ENABLE_HIGHDPI_SCALING": "1",
    "QT_AUTO_SCREEN_SCALE_FACTOR": "1",
    "QT_FONT_DPI": "192",
    "QT_SCALE_FACTOR_ROUNDING_POLICY": "PassThrough",
}

CASES = [
    # name, screen width, height, dpi (also Xft.dpi), environment
    ("640x480 screen", 640, 480, 96, {}),
    ("QT_SCALE_FACTOR=2 and the other Qt scaling settings", 1280, 1024, 96, QT_SCALING),
    ("640x480 screen at 192 dpi with Qt scaling settings", 640, 480, 192, QT_SCALING),
]


def capture(path, width, height, dpi, env):
    """The main window's geometry and the screenshot of it, once it is fully drawn."""
    with Desktop(width, height, dpi=dpi, xft_dpi=dpi if dpi != 96 else None) as desk:
        program = desk.start_program(path, env)
        main = desk.wait_for_windows(program)[MAIN]
        wait_for(lambda: desk.active_window() == main.id, 5, "the main window to be active")
        # The pointer rests where nothing reacts to it: off the window, or in the plot.
        if main.x + main.width < width:
            desk.move_pointer(width - 1, height - 1)
        else:
            desk.move_pointer(max(main.x, 0) + 300, max(main.y, 0) + 400)
        previous = None

        def settled():
            # Two equal screenshots in a row: painting is done.
            nonlocal previous
            shot = desk.screenshot()
            same = previous is not None and shot.pixels == previous.pixels
            previous = shot
            return shot if same else None
        shot = wait_for(settled, 10, "the main window to finish drawing", interval=0.1)
        check(program.running(), "the program ended: " + program.stderr().strip())
        return main, shot


def visible_part(main, shot):
    """The window's rectangle on the screen, in window coordinates: x, y, width, height."""
    left, top = max(0, -main.x), max(0, -main.y)
    right = min(main.width, shot.width - main.x)
    bottom = min(main.height, shot.height - main.y)
    return left, top, right - left, bottom - top


def body(results):
    path = program_path()
    reference = results.case("reference: 1280x1024 at 96 dpi",
                             lambda: capture(path, 1280, 1024, 96, {}), required=True)
    ref_main, ref_shot = reference

    for name, width, height, dpi, env in CASES:
        got = results.case(f"{name}: starts", lambda: capture(path, width, height, dpi, env))
        if not got:
            continue
        main, shot = got

        def size(main=main):
            check((main.width, main.height) == (800, 600),
                  f"the main window is {main.width}x{main.height}, not 800x600")

        def same_pixels(main=main, shot=shot):
            x, y, w, h = visible_part(main, shot)
            check(w >= 400 and h >= 300, f"only {w}x{h} of the window is on the screen")
            ours = shot.crop(main.x + x, main.y + y, w, h)
            theirs = ref_shot.crop(ref_main.x + x, ref_main.y + y, w, h)
            # The compared part has to hold text, or it would prove little about fonts.
            dark = sum(1 for row in theirs for i in range(0, len(row), 3) if max(row[i:i + 3]) < 100)
            check(dark > 500, f"only {dark} dark pixels in the compared part")
            bad = [(i // 3 + x, row + y) for row, (a, b) in enumerate(zip(ours, theirs))
                   for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]]
            if bad:
                xs = [p[0] for p in bad]
                ys = [p[1] for p in bad]
                raise AssertionError(f"{len(bad)} of {w * h} pixels differ from 96 dpi, within window "
                                     f"x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")

        results.case(f"{name}: main window 800x600", size)
        results.case(f"{name}: drawn as at 96 dpi, fonts at their stored sizes", same_pixels)


run(body)
