#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Remake the program's pictures in this folder.

Run from anywhere: python3 resources/make-pictures.py
Needs ImageMagick's `convert` (imagemagick), Liberation Sans (fonts-liberation)
and `rsvg-convert` (librsvg2-bin). Every run gives byte-identical files.
"""

import os
import re
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def window_colour():
    """The window colour that the close box and heading sit on: read from the line of
    forms/Main.h that defines it, as this script runs without a build."""
    with open(os.path.join(HERE, "..", "forms", "Main.h"), encoding="utf-8") as f:
        found = re.search(r"MainWindowColor = RGBColor\((\d+), (\d+), (\d+)\)", f.read())
    if not found:
        sys.exit("make-pictures: forms/Main.h defines no MainWindowColor = RGBColor(r, g, b)")
    return tuple(int(v) for v in found.groups())


WINDOW = window_colour()
FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
TITLE = "Záření černého tělesa"


def out(name):
    return os.path.join(HERE, name)


def run(*args):
    try:
        subprocess.run(args, check=True)
    except FileNotFoundError:
        sys.exit(f"make-pictures: {args[0]} is missing; see resources/README.md")


# --- closebox.bmp ----------------------------------------------------------

FRAME = (115, 115, 115)
CROSS = (123, 123, 123)
# Softens the arms where they run out to the corners. The notches next to the
# middle stay in the field colour: shading them too turns the X into a ring.
SOFT = (186, 186, 182)


def closebox_pixels():
    """Rows top to bottom of RGB triples, 10 by 10."""
    size = 10
    rows = [[WINDOW] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if x in (0, size - 1) or y in (0, size - 1):
                rows[y][x] = FRAME
    cross = {(i, i) for i in range(2, 8)} | {(i, 9 - i) for i in range(2, 8)}
    # Beside each diagonal, inside the 6x6 box, away from the middle: the pixel
    # between each arm's two outermost pixels, on either side.
    for x in range(2, 8):
        for y in range(2, 8):
            beside = abs(x - y) == 1 or abs(x + y - 9) == 1
            outer = max(abs(2 * x - 9), abs(2 * y - 9)) == 5
            if beside and outer and (x, y) not in cross:
                rows[y][x] = SOFT
    for x, y in cross:
        rows[y][x] = CROSS
    return rows


def write_bmp16(path, rows):
    """Windows BMP, BITMAPINFOHEADER, BI_RGB, 16 bits a pixel (x1r5g5b5)."""
    height, width = len(rows), len(rows[0])
    stride = (width * 2 + 3) & ~3  # each row padded to 4 bytes
    pixels = bytearray()
    for row in reversed(rows):  # BMP stores the bottom row first
        line = bytearray()
        for r, g, b in row:
            line += struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))
        pixels += line + bytes(stride - len(line))
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    # 2835 pixels a metre is 72 dpi; no palette, all colours important.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 16, 0,
                              len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(file_header + info_header + pixels)


# --- heading.jpg -----------------------------------------------------------

HEADING_SIZE = (238, 27)
INK = "rgb(64,64,64)"
MARGIN = 4  # pixels left of the text, and the least room kept at the right
BG = "rgb(%d,%d,%d)" % WINDOW


def text_box(points):
    """Width and height of the inked part of the title at a point size."""
    res = subprocess.run(
        ["convert", "-density", "72", "-background", "white", "-fill", "black",
         "-font", FONT, "-pointsize", str(points), "label:" + TITLE,
         "-trim", "-format", "%w %h", "info:"],
        check=True, capture_output=True, text=True)
    w, h = res.stdout.split()
    return int(w), int(h)


def make_heading(path):
    width, height = HEADING_SIZE
    # The largest size whose ink fits, keeping a pixel free above and below.
    points = next(p for p in range(30, 6, -1)
                  if text_box(p)[0] <= width - 2 * MARGIN
                  and text_box(p)[1] <= height - 2)
    run("convert", "-density", "72", "-size", f"{width}x{height}", "xc:" + BG,
        # The label is trimmed to its ink so that the accents count when
        # centring, not the font's ascent and descent.
        "(", "-background", BG, "-fill", INK, "-font", FONT,
        "-pointsize", str(points), "label:" + TITLE, "-trim", "+repage", ")",
        "-gravity", "west", "-geometry", f"+{MARGIN}+0", "-composite",
        # Baseline, three components, no metadata: any JPEG reader takes it
        # and the bytes do not change between runs.
        "-strip", "-type", "TrueColor", "-colorspace", "sRGB",
        "-interlace", "none", "-sampling-factor", "1x1", "-quality", "92",
        path)
    return points


# --- icon ------------------------------------------------------------------

ICON_SIZES = (32, 48, 128, 256)


def make_icons():
    # rsvg-convert, not ImageMagick: Debian's ImageMagick has no SVG reader of
    # its own and hands SVG to rsvg-convert anyway, through a temporary file.
    for n in ICON_SIZES:
        run("rsvg-convert", "--width", str(n), "--height", str(n),
            "--format", "png", "--output", out(f"icon-{n}.png"), out("icon.svg"))


def main():
    write_bmp16(out("closebox.bmp"), closebox_pixels())
    points = make_heading(out("heading.jpg"))
    make_icons()
    print(f"closebox.bmp, heading.jpg ({points} pt), icon-{{"
          + ",".join(map(str, ICON_SIZES)) + "}.png written to " + HERE)


if __name__ == "__main__":
    main()
