#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Do two builds of blackbody show the same screen, pixel for pixel?

Runs each program on its own private Xvfb + openbox and takes the whole screen at each
step of one session: at start, after Start at 1500 K, after Start at 2000 K (End on the
slider), after Tab, and after Reset. Prints, per step, whether the screens are identical
and, where not, how many pixels differ. Exits 1 when any step differs.

    bench/same_pixels.py BEFORE AFTER
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "support"))

from desktop import Desktop  # noqa: E402
from harness import wait_for  # noqa: E402
from main_window import MAIN, RED, build_layout_dump, curve_pixels  # noqa: E402
from screenshots import settled_screenshot  # noqa: E402


def screens(path):
    """The screen after each step, in order, as raw RGB bytes."""
    shots = []
    with Desktop(1280, 1024) as desk:
        program = desk.start_program(path)
        main = desk.wait_for_windows(program)[MAIN]
        desk.move_pointer(1279, 1023)
        shots.append(("start", settled_screenshot(desk)))
        desk.key("space")  # Start has the focus at start; the slider stands at 1500 K
        wait_for(lambda: curve_pixels(desk, main) > 1000, 10, "the 1500 K curve")
        shots.append(("Start at 1500 K", settled_screenshot(desk)))
        for keys in ("Tab", "Tab", "End", "shift+Tab", "shift+Tab", "space"):
            desk.key(keys)
        wait_for(lambda: curve_pixels(desk, main, RED) > 1000, 10, "the 2000 K curve")
        shots.append(("Start at 2000 K", settled_screenshot(desk)))
        desk.key("Tab")
        shots.append(("Tab", settled_screenshot(desk)))
        desk.key("space")  # Reset, where the focus now is
        wait_for(lambda: curve_pixels(desk, main, RED) == 0, 10, "the plot cleared")
        shots.append(("Reset", settled_screenshot(desk)))
        program.kill()
    return shots


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # The plot's place, for finding the curves.
    build_layout_dump(os.path.dirname(HERE))
    before, after = (screens(os.path.abspath(path)) for path in sys.argv[1:])
    differ = 0
    for (step, a), (_, b) in zip(before, after):
        if a.pixels == b.pixels:
            print(f"same    {step}")
            continue
        count = sum(1 for i in range(0, len(a.pixels), 3) if a.pixels[i:i + 3] != b.pixels[i:i + 3])
        print(f"DIFFER  {step}: {count} pixels")
        differ += 1
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
