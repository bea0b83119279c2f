# SPDX-License-Identifier: MIT
"""The plot after Start at 1500 K as both builds have to show it, pixel for pixel: the
reference file tests/plot-1500K.txt, written from the Linux build by tests/x11/plot_pixels.py
--write and checked there and under wine (tests/windows/window_input.py, window_scale.py).

It keeps the part of the plot no control stands on (main_window.PLOT_BELOW_CONTROLS, where
the whole 1500 K curve lies), as window pixels: a header, then one line "y x0 x1 r g b" for
each run of pixels in one colour other than the window's, y and x in the window."""

import os

from harness import Failure, check
from main_window import PLOT_BELOW_CONTROLS, WINDOW_RGB, scaled
from screenshots import blown_up

HEADER = """\
# The plot of blackbody's main window after Start at 1500 K, where no control stands on it,
# as the Linux build shows it (tests/x11/plot_pixels.py --write). The window's colour but
# for the runs below, one a line: y x-first x-last red green blue (window pixels).
"""


def runs_of(rows, origin):
    """The runs of other colours than the window's in rows (as Screenshot.crop gives
    them) that begin at origin in the window."""
    background = bytes(WINDOW_RGB)
    found = []
    for dy, row in enumerate(rows):
        x = 0
        width = len(row) // 3
        while x < width:
            colour = row[3 * x:3 * x + 3]
            end = x
            while end + 1 < width and row[3 * end + 3:3 * end + 6] == colour:
                end += 1
            if colour != background:
                found.append((origin[1] + dy, origin[0] + x, origin[0] + end, tuple(colour)))
            x = end + 1
    return found


def write(path, rows, rect=None):
    x, y, width, height = rect or PLOT_BELOW_CONTROLS
    with open(path, "w") as f:
        f.write(HEADER)
        f.write(f"rect {x} {y} {width} {height}\n")
        for row_y, first, last, rgb in runs_of(rows, (x, y)):
            f.write(f"{row_y} {first} {last} {rgb[0]} {rgb[1]} {rgb[2]}\n")


def read(path):
    """The rectangle (window pixels) and its rows as Screenshot.crop gives them."""
    rect, runs = None, []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            if fields[0] == "rect":
                rect = tuple(int(v) for v in fields[1:])
            else:
                runs.append(tuple(int(v) for v in fields))
    check(rect is not None, f"{path} names no rectangle")
    x, y, width, height = rect
    rows = [bytearray(bytes(WINDOW_RGB) * width) for _ in range(height)]
    for row_y, first, last, r, g, b in runs:
        rows[row_y - y][3 * (first - x):3 * (last - x + 1)] = bytes((r, g, b)) * (last - first + 1)
    return rect, [bytes(row) for row in rows]


def save_ppm(path, rows):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (len(rows[0]) // 3, len(rows)))
        for row in rows:
            f.write(row)


def compare(shot, window, reference, scale, out_dir, name):
    """Fails unless the screenshot shows the reference's rows in the window at (x, y) shown
    at the whole scale; then writes the screen's crop and a diff picture (the differing
    pixels red on grey) to out_dir and says how many differ and where the first do."""
    rect, rows = reference
    x, y, width, height = scaled(rect, scale)
    wanted = blown_up(rows, scale)
    got = shot.crop(window[0] + x, window[1] + y, width, height)
    bad = [(x + i // 3, y + dy) for dy, (row, theirs) in enumerate(zip(got, wanted)) if row != theirs
           for i in range(0, len(row), 3) if row[i:i + 3] != theirs[i:i + 3]]
    if not bad:
        return
    os.makedirs(out_dir, exist_ok=True)
    diff = [bytes(b for i in range(0, len(row), 3)
                  for b in ((255, 0, 0) if row[i:i + 3] != theirs[i:i + 3] else (sum(row[i:i + 3]) // 6,) * 3))
            for row, theirs in zip(got, wanted)]
    save_ppm(os.path.join(out_dir, f"{name}-screen.ppm"), got)
    save_ppm(os.path.join(out_dir, f"{name}-diff.ppm"), diff)
    raise Failure(f"{len(bad)} of {width * height} pixels of the plot differ from the stored ones "
                  f"(window pixels at {scale}x, first at {bad[:5]}); the screen's and a diff picture "
                  f"are {out_dir}/{name}-*.ppm")
