# SPDX-License-Identifier: MIT
# Screens and settings that would scale a window: 192 dpi with Xft.dpi 192, and a user's
# Qt scaling settings (QT_SCALE_FACTOR=2 and friends, 4x together, too large for the
# screen). The main window draws exactly as on a plain 96 dpi screen of its size, fonts at
# their stored pixel sizes: 800x600, or on a 640x480 screen, which cannot hold that, the
# window shrunk to 640x480 exactly as on a plain 640x480 screen.
# (pixel_density.py covers 192 dpi on a large screen.)
from desktop import Desktop
from harness import check, program_path, run
from main_window import MAIN
from screenshots import check_same_pixels, dark_pixels, settled_screenshot
from window_checks import wait_main_active

# Every setting a user or a desktop may leave for Qt to scale windows and fonts by.
QT_SCALING = {
    "QT_SCALE_FACTOR": "2",
    "QT_SCREEN_SCALE_FACTORS": "2",
    "QT_ENABLE_HIGHDPI_SCALING": "1",
    "QT_AUTO_SCREEN_SCALE_FACTOR": "1",
    "QT_FONT_DPI": "192",
    "QT_SCALE_FACTOR_ROUNDING_POLICY": "PassThrough",
}

# The plain 96 dpi screens the cases are compared with: screen width and height, and the
# main window's size there.
REFERENCES = {
    "1280x1024": (1280, 1024, (800, 600)),
    "640x480": (640, 480, (640, 480)),
}

CASES = [
    # name, screen width, height, dpi (also Xft.dpi), environment, reference
    ("QT_SCALE_FACTOR=2 and the other Qt scaling settings", 1280, 1024, 96, QT_SCALING, "1280x1024"),
    ("640x480 screen at 192 dpi with Qt scaling settings", 640, 480, 192, QT_SCALING, "640x480"),
]


def capture(path, width, height, dpi, env):
    """The main window's geometry and the screenshot of it, once it is fully drawn."""
    with Desktop(width, height, dpi=dpi, xft_dpi=dpi if dpi != 96 else None) as desk:
        program = desk.start_program(path, env)
        main = desk.wait_for_windows(program)[MAIN]
        wait_main_active(desk, main)
        # The pointer rests where nothing reacts to it: off the window, or in the plot.
        if main.x + main.width < width:
            desk.move_pointer_away()
        else:
            desk.move_pointer(max(main.x, 0) + 300, max(main.y, 0) + 400)
        shot = settled_screenshot(desk, 10, what="the main window to finish drawing")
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
    references = {}
    for key, (width, height, size) in REFERENCES.items():
        got = results.case(f"reference: {key} at 96 dpi", lambda: capture(path, width, height, 96, {}),
                           required=True)

        def reference_size(main=got[0], size=size):
            check((main.width, main.height) == size, f"the main window is {main.width}x{main.height}, not "
                                                     f"{size[0]}x{size[1]}")
        results.case(f"reference: {key} at 96 dpi: main window {size[0]}x{size[1]}", reference_size)
        references[key] = got + (size,)

    for name, width, height, dpi, env, reference in CASES:
        got = results.case(f"{name}: starts", lambda: capture(path, width, height, dpi, env))
        if not got:
            continue
        main, shot = got
        ref_main, ref_shot, want = references[reference]

        def size(main=main, want=want):
            check((main.width, main.height) == want,
                  f"the main window is {main.width}x{main.height}, not {want[0]}x{want[1]}")

        def same_pixels(main=main, shot=shot, ref_main=ref_main, ref_shot=ref_shot):
            x, y, w, h = visible_part(main, shot)
            check(w >= 400 and h >= 300, f"only {w}x{h} of the window is on the screen")
            ours = shot.crop(main.x + x, main.y + y, w, h)
            theirs = ref_shot.crop(ref_main.x + x, ref_main.y + y, w, h)
            # The compared part has to hold text, or it would prove little about fonts.
            dark = dark_pixels(theirs, 100)
            check(dark > 500, f"only {dark} dark pixels in the compared part")
            check_same_pixels(ours, theirs, "96 dpi", origin=(x, y))

        results.case(f"{name}: main window {want[0]}x{want[1]}", size)
        results.case(f"{name}: drawn as at 96 dpi on a {reference} screen, fonts at their stored sizes",
                     same_pixels)


run(body)
