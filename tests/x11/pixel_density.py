# SPDX-License-Identifier: MIT
# The layout is in pixels whatever the screen's density: at 192 dpi, with Xft.dpi 192 (a
# 2x desktop) on a screen too small for 1600x1200, the main window is 800x600, centred, and
# draws exactly as at 96 dpi. (desktop_scale.py covers 2x and 3x where they fit.)
from desktop import Desktop
from harness import check, program_path, run
from main_window import BACKDROP, MAIN, SIZE, TEMPERATURE_CAPTION
from screenshots import check_same_pixels, dark_pixels, settled_screenshot
from window_checks import centred, wait_main_active

WIDTH, HEIGHT = 1280, 1024


def capture(results, path, dpi):
    """Main window geometry and a screenshot of it once it is fully drawn."""
    with Desktop(WIDTH, HEIGHT, dpi=dpi, xft_dpi=dpi if dpi != 96 else None) as desk:
        program = desk.start_program(path)
        windows = desk.wait_for_windows(program)
        main = windows[MAIN]
        check(windows[BACKDROP].width == WIDTH and windows[BACKDROP].height == HEIGHT,
              f"backdrop {windows[BACKDROP]} does not cover the screen")
        wait_main_active(desk, main)
        # Keep the pointer off the window so nothing shows hover.
        desk.move_pointer_away()
        window = (main.x, main.y, min(main.width, 800), min(main.height, 600))
        shot = settled_screenshot(desk, 10, window, "the main window to finish drawing")
        check(program.running(), "the program ended")
        return main, shot


def body(results):
    path = program_path()
    normal = results.case("96 dpi run", lambda: capture(results, path, 96), required=True)
    dense = results.case("192 dpi run (Xft.dpi 192)", lambda: capture(results, path, 192), required=True)
    main96, shot96 = normal
    main192, shot192 = dense

    def geometry():
        expected = centred((0, 0, WIDTH, HEIGHT))
        got = main192.geometry
        check(got == expected, f"at 192 dpi the main window is at {got}, expected {expected}")

    def label_text():
        x, y, w, h = TEMPERATURE_CAPTION
        crop96 = shot96.crop(main96.x + x, main96.y + y, w, h)
        crop192 = shot192.crop(main192.x + x, main192.y + y, w, h)
        # The crop has to hold text, or comparing it proves nothing.
        dark = dark_pixels(crop96, 128)
        check(dark > 50, f"no text in the label's area at 96 dpi ({dark} dark pixels)")
        check_same_pixels(crop192, crop96, "the label at 96 dpi", origin=(x, y))

    def whole_window():
        rows96 = shot96.crop(main96.x, main96.y, *SIZE)
        rows192 = shot192.crop(main192.x, main192.y, *SIZE)
        check_same_pixels(rows192, rows96, "96 dpi")

    results.case("main window 800x600 centred at 192 dpi", geometry)
    results.case("label text drawn at its stored pixel size", label_text)
    results.case("whole main window drawn the same", whole_window)


run(body)
