# SPDX-License-Identifier: MIT
# The layout is in pixels whatever the screen's density: at 192 dpi, with Xft.dpi 192 (what
# Qt scales by), the main window is still 800x600, centred, and draws exactly as at 96 dpi.
from desktop import BACKDROP, MAIN, Desktop, check, program_path, run, wait_for

WIDTH, HEIGHT = 1280, 1024
# The "Teplota" label at its stored place and size.
LABEL = (504, 0, 90, 32)


def capture(results, path, dpi):
    """Main window geometry and a screenshot of it once it is fully drawn."""
    with Desktop(WIDTH, HEIGHT, dpi=dpi, xft_dpi=dpi if dpi != 96 else None) as desk:
        program = desk.start_program(path)
        windows = desk.wait_for_windows(program)
        main = windows[MAIN]
        check(windows[BACKDROP].width == WIDTH and windows[BACKDROP].height == HEIGHT,
              f"backdrop {windows[BACKDROP]} does not cover the screen")
        wait_for(lambda: desk.active_window() == main.id, 5, "the main window to be active")
        # Keep the pointer off the window so nothing shows hover.
        desk.move_pointer(WIDTH - 1, HEIGHT - 1)
        previous = None

        def settled():
            # Two equal screenshots in a row: painting is done.
            nonlocal previous
            shot = desk.screenshot()
            rows = shot.crop(main.x, main.y, min(main.width, 800), min(main.height, 600))
            same = rows == previous
            previous = rows
            return shot if same else None
        shot = wait_for(settled, 10, "the main window to finish drawing", interval=0.1)
        check(program.running(), "the program ended")
        return main, shot


def body(results):
    path = program_path()
    normal = results.case("96 dpi run", lambda: capture(results, path, 96), required=True)
    dense = results.case("192 dpi run (Xft.dpi 192)", lambda: capture(results, path, 192), required=True)
    main96, shot96 = normal
    main192, shot192 = dense

    def geometry():
        expected = ((WIDTH - 800) // 2, (HEIGHT - 600) // 2, 800, 600)
        got = (main192.x, main192.y, main192.width, main192.height)
        check(got == expected, f"at 192 dpi the main window is at {got}, expected {expected}")

    def label_text():
        x, y, w, h = LABEL
        crop96 = shot96.crop(main96.x + x, main96.y + y, w, h)
        crop192 = shot192.crop(main192.x + x, main192.y + y, w, h)
        # The crop has to hold text, or comparing it proves nothing.
        dark = sum(1 for row in crop96 for i in range(0, len(row), 3) if max(row[i:i + 3]) < 128)
        check(dark > 50, f"no text in the label's area at 96 dpi ({dark} dark pixels)")
        differing = sum(1 for a, b in zip(crop96, crop192) for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        check(differing == 0, f"{differing} of {w * h} pixels of the label differ between 96 and 192 dpi")

    def whole_window():
        rows96 = shot96.crop(main96.x, main96.y, 800, 600)
        rows192 = shot192.crop(main192.x, main192.y, 800, 600)
        bad = [(i // 3, y) for y, (a, b) in enumerate(zip(rows96, rows192))
               for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]]
        if bad:
            xs = [p[0] for p in bad]
            ys = [p[1] for p in bad]
            raise AssertionError(f"{len(bad)} pixels differ, within x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")

    results.case("main window 800x600 centred at 192 dpi", geometry)
    results.case("label text drawn at its stored pixel size", label_text)
    results.case("whole main window drawn the same", whole_window)


run(body)
