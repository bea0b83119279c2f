# SPDX-License-Identifier: MIT
# Screens and settings that would scale a window, where the program does not: 192 dpi with
# Xft.dpi 192 on a screen too small for a 2x window, a user's Qt scaling settings
# (QT_SCALE_FACTOR=2 and friends, 4x together, too large for the screen), Xft.dpi that
# rounds down to 1 (1.25, 1.5), and 2x where the screen cannot hold it. The main window is
# centred and draws exactly as on a plain 96 dpi screen of its size, before and after
# Start, fonts at their stored pixel sizes: 800x600, or on a 640x480 screen, which cannot
# hold that, shrunk to 640x480 exactly as on a plain 640x480 screen.
# (desktop_scale.py covers the scales that apply, screen_fit.py small screens and panels.)
from captures import capture
from harness import check, program_path, run
from main_window import SIZE, TEMPERATURE_CAPTION, scaled
from screenshots import check_same_pixels, dark_pixels
from window_checks import centred

# Every setting a user or a desktop may leave for Qt to scale windows and fonts by.
QT_SCALING = {
    "QT_SCALE_FACTOR": "2",
    "QT_SCREEN_SCALE_FACTORS": "2",
    "QT_ENABLE_HIGHDPI_SCALING": "1",
    "QT_AUTO_SCREEN_SCALE_FACTOR": "1",
    "QT_FONT_DPI": "192",
    "QT_SCALE_FACTOR_ROUNDING_POLICY": "PassThrough",
}

# The plain 96 dpi screens the rows are compared with: screen width and height, and the
# main window's size there.
REFERENCES = {
    "1280x1024": (1280, 1024, SIZE),
    "640x480": (640, 480, (640, 480)),
}

ROWS = [
    # name, screen width, height, dpi, Xft.dpi, environment, reference
    ("192 dpi with Xft.dpi 192, too small for 2x", 1280, 1024, 192, 192, {}, "1280x1024"),
    ("QT_SCALE_FACTOR=2 and the other Qt scaling settings", 1280, 1024, 96, None, QT_SCALING, "1280x1024"),
    ("640x480 screen at 192 dpi with Qt scaling settings", 640, 480, 192, 192, QT_SCALING, "640x480"),
    ("Xft.dpi 144 (1.5, rounds to 1)", 3840, 2160, 96, 144, {}, "1280x1024"),
    ("Xft.dpi 120 (1.25, rounds to 1)", 1280, 1024, 96, 120, {}, "1280x1024"),
    ("Xft.dpi 192 on 1920x1080 (2x does not fit)", 1920, 1080, 96, 192, {}, "1280x1024"),
]


def visible_part(got):
    """The window's rectangle on the screen, in window coordinates: x, y, width, height."""
    main, shot = got.main, got.before
    left, top = max(0, -main.x), max(0, -main.y)
    right = min(main.width, shot.width - main.x)
    bottom = min(main.height, shot.height - main.y)
    return left, top, right - left, bottom - top


def row_checks(results, name, width, height, got, reference, ref_name, size):
    def backdrop():
        check(got.backdrop.geometry == (0, 0, width, height), f"backdrop {got.backdrop} does not cover the screen")

    def geometry():
        expected = centred((0, 0, width, height), size)
        check(got.main.geometry == expected, f"the main window is at {got.main.geometry}, expected {expected}")

    def same_pixels(shot, ref_shot):
        x, y, w, h = visible_part(got)
        check(w >= 400 and h >= 300, f"only {w}x{h} of the window is on the screen")
        theirs = reference.window(ref_shot, (x, y, w, h))
        # The compared part has to hold text, or it would prove little about fonts.
        dark = dark_pixels(theirs, 100)
        check(dark > 500, f"only {dark} dark pixels in the compared part")
        check_same_pixels(got.window(shot, (x, y, w, h)), theirs, f"96 dpi on a {ref_name} screen", origin=(x, y))

    def label_text():
        # Where the label is in a window of that size: the stored place, or in a window
        # shrunk to fit the screen, the place scaled.
        rect = scaled(TEMPERATURE_CAPTION, size[0] / SIZE[0])
        theirs = reference.window(reference.before, rect)
        # The crop has to hold text, or comparing it proves nothing.
        dark = dark_pixels(theirs, 128)
        check(dark > 50, f"no text in the label's area at 96 dpi ({dark} dark pixels)")
        check_same_pixels(got.window(got.before, rect), theirs, "the label at 96 dpi", origin=rect[:2])

    results.case(f"{name}: backdrop covers the screen", backdrop)
    results.case(f"{name}: main window {size[0]}x{size[1]}, centred", geometry)
    results.case(f"{name}: drawn as at 96 dpi on a {ref_name} screen, fonts at their stored sizes",
                 lambda: same_pixels(got.before, reference.before))
    results.case(f"{name}: the label 'Teplota' drawn as at 96 dpi", label_text)
    results.case(f"{name}: after Start, drawn as at 96 dpi on a {ref_name} screen",
                 lambda: same_pixels(got.after, reference.after))
    results.case(f"{name}: still running", lambda: check(got.running, "the program ended: " + got.stderr.strip()))


def body(results):
    path = program_path()
    references = {}
    for key, (width, height, size) in REFERENCES.items():
        got = results.step(f"reference: {key} at 96 dpi", lambda: capture(path, width, height, start=True))

        def reference_size(main=got.main, size=size):
            check((main.width, main.height) == size, f"the main window is {main.width}x{main.height}, not "
                                                     f"{size[0]}x{size[1]}")
        results.case(f"reference: {key} at 96 dpi: main window {size[0]}x{size[1]}", reference_size)
        references[key] = got, size

    for name, width, height, dpi, xft_dpi, env, ref_name in ROWS:
        got = results.step(f"{name}: starts", lambda: capture(path, width, height, dpi, xft_dpi, env=env, start=True),
                           required=False)
        if got is not None:
            reference, size = references[ref_name]
            row_checks(results, name, width, height, got, reference, ref_name, size)


run(body)
