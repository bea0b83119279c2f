# SPDX-License-Identifier: MIT
# The plot after a real click on Start at 1500 K (where the slider stands at start) shows
# the pixels of tests/plot-1500K.txt, which the Windows build under wine has to show too.
# With --write, that file is made anew from what this build shows.
# Usage: plot_pixels.py <blackbody> <plot-1500K.txt> <directory for a diff picture> [--write]
import sys

import plot_reference
from desktop import Desktop
from harness import check, program_path, run, wait_for
from main_window import BLUE, PLOT_BELOW_CONTROLS, START, centre, curve_pixels, on_screen
from screenshots import settled_screenshot
from window_checks import comes_up


def body(results):
    path = program_path()
    check(len(sys.argv) >= 4, "usage: plot_pixels.py <blackbody> <plot-1500K.txt> <output directory> [--write]")
    reference_path, out_dir = sys.argv[2:4]
    with Desktop(1280, 1024) as desk:
        _, main, _ = comes_up(results, desk, path, active=True)

        def drawn():
            desk.click(*centre(main, START))
            desk.move_pointer_away()
            wait_for(lambda: curve_pixels(desk, main) > 1000, 10, "the 1500 K curve")
            return settled_screenshot(desk, region=on_screen(main, PLOT_BELOW_CONTROLS))
        shot = results.step("Start at 1500 K", drawn)
        if sys.argv[4:] == ["--write"]:
            x, y, width, height = PLOT_BELOW_CONTROLS
            plot_reference.write(reference_path, shot.crop(main.x + x, main.y + y, width, height))
            print(f"wrote {reference_path}")
            return

        def same():
            reference = plot_reference.read(reference_path)
            check(reference[0] == PLOT_BELOW_CONTROLS,
                  f"{reference_path} has the rectangle {reference[0]}, the layout {PLOT_BELOW_CONTROLS}")
            check(bytes(BLUE) in b"".join(reference[1]), f"{reference_path} has no curve in the first colour")
            plot_reference.compare(shot, (main.x, main.y), reference, 1, out_dir, "linux-1500K")
        results.case("the plot shows the stored pixels of the 1500 K curve", same)


run(body)
