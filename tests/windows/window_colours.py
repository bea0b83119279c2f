#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe under wine looks the same whatever the system's colours, on a desktop with
# openbox, in the test's own wine prefix. For each case of the table the prefix's registry
# is given the case's colour scheme, its density and visual styles on (wine's own theme)
# or off (as in Windows' classic look; Windows' high-contrast themes, too, have the
# controls drawn in the scheme's colours). The program is started and given the inputs of
# the second table: Start clicked at 1500 K, the focus moved by Tab, Reset pressed by
# Space and Start by Enter. Without visual styles, the window as started and after each
# input must show what it shows under Windows' standard colours at the same density, pixel
# for pixel, buttons and slider included, and the buttons' text must stand out on a light
# face (WCAG contrast of at least 4.5:1). With wine's theme, the buttons and the slider are
# the theme's and the rest of the window is as without it. Each window is saved as a PNG
# in the output directory.
# Wine 8 has no high-contrast setting, and colours changed while a program runs
# (SetSysColors) reach no other process there: neither is tried here.
# Usage: window_colours.py PREFIX RUNNER blackbody.exe OUTPUT-DIRECTORY
import os
import subprocess
import sys

from harness import check, run, wait_for
from main_window import PLOT_BELOW_CONTROLS, RESET, SIZE, SLIDER, START, centre, scaled
from screenshots import check_same_pixels, contrast, luminance, settled_screenshot
from wine_session import started, wine, wine_desktop

# Schemes as HKCU\Control Panel\Colors holds them; each case writes every one of these.
COLOUR_NAMES = {"Scrollbar", "Window", "WindowText", "Hilight", "HilightText", "ButtonFace", "ButtonShadow",
                "GrayText", "ButtonText", "ButtonHilight", "ButtonDkShadow", "ButtonLight"}


def scheme(**colours):
    check(colours.keys() == COLOUR_NAMES, f"a scheme names {sorted(colours)}")
    return colours


# Windows 10's standard colours.
STANDARD = scheme(Scrollbar=(200, 200, 200), Window=(255, 255, 255), WindowText=(0, 0, 0), Hilight=(0, 120, 215),
                  HilightText=(255, 255, 255), ButtonFace=(240, 240, 240), ButtonShadow=(160, 160, 160),
                  GrayText=(109, 109, 109), ButtonText=(0, 0, 0), ButtonHilight=(255, 255, 255),
                  ButtonDkShadow=(105, 105, 105), ButtonLight=(227, 227, 227))
# After Windows' High Contrast Black: white text on black, cyan selection, green grey text.
HIGH_CONTRAST_BLACK = scheme(Scrollbar=(0, 0, 0), Window=(0, 0, 0), WindowText=(255, 255, 255),
                             Hilight=(26, 235, 255), HilightText=(0, 0, 0), ButtonFace=(0, 0, 0),
                             ButtonShadow=(128, 128, 128), GrayText=(63, 242, 63), ButtonText=(255, 255, 255),
                             ButtonHilight=(255, 255, 255), ButtonDkShadow=(255, 255, 255),
                             ButtonLight=(192, 192, 192))
# A user's own dark colours: dark grey faces, light text, the bevels' light and dark swapped.
DARK = scheme(Scrollbar=(60, 60, 60), Window=(32, 32, 32), WindowText=(230, 230, 230), Hilight=(0, 90, 160),
              HilightText=(255, 255, 255), ButtonFace=(45, 45, 48), ButtonShadow=(90, 90, 90),
              GrayText=(130, 130, 130), ButtonText=(240, 240, 240), ButtonHilight=(20, 20, 20),
              ButtonDkShadow=(0, 0, 0), ButtonLight=(30, 30, 30))

# name, visual styles, dots per inch, colours. The first row at each density is the
# reference for the others.
CASES = [
    ("unthemed_standard", False, 96, STANDARD),
    ("unthemed_high_contrast_black", False, 96, HIGH_CONTRAST_BLACK),
    ("unthemed_dark", False, 96, DARK),
    ("themed_high_contrast_black", True, 96, HIGH_CONTRAST_BLACK),
    ("unthemed_standard_192dpi", False, 192, STANDARD),
    ("unthemed_dark_192dpi", False, 192, DARK),
]
# What is done to the window, one after the other: a click (on Start) or keys, and what the
# plot then shows: a curve, nothing, or what it showed before.
INPUTS = [
    ("a click on Start", None, "a curve"),
    ("Tab to Reset", "Tab", None),
    ("Tab to the slider", "Tab", None),
    ("Shift+Tab to Reset and Space", "shift+Tab space", "nothing"),
    ("Shift+Tab to Start and Enter", "shift+Tab Return", "a curve"),
]
MIN_CONTRAST = 4.5


def registry_file(path, themed, dpi, colours):
    lines = ["REGEDIT4", "", r"[HKEY_CURRENT_USER\Control Panel\Colors]"]
    lines += [f'"{name}"="{" ".join(str(c) for c in rgb)}"' for name, rgb in colours.items()]
    lines += ["", r"[HKEY_CURRENT_USER\Control Panel\Desktop]", f'"LogPixels"=dword:{dpi:08x}']
    # What winecfg writes for "(No Theme)" and back; wine's theme itself stays installed.
    lines += ["", r"[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]",
              f'"ThemeActive"="{1 if themed else 0}"', ""]
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(lines))


def crop(rows, rect):
    x, y, width, height = rect
    return [row[x * 3:(x + width) * 3] for row in rows[y:y + height]]


def masked(rows, rects):
    """rows with the rectangles blacked out."""
    out = [bytearray(row) for row in rows]
    for x, y, width, height in rects:
        for row in out[y:y + height]:
            row[x * 3:(x + width) * 3] = bytes(width * 3)
    return [bytes(row) for row in out]


def button_colours(rows, f):
    """A button's face and text inside its bevel and focus dots: the commonest colour, and
    the one that stands out most from it."""
    margin = 4 * f
    inside = [tuple(row[i:i + 3]) for row in rows[margin:-margin] for i in range(margin * 3, len(row) - margin * 3, 3)]
    face = max(set(inside), key=inside.count)
    return face, max(inside, key=lambda rgb: contrast(rgb, face))


def save_png(rows, width, path):
    ppm = b"P6 %d %d 255\n" % (width, len(rows)) + b"".join(rows)
    subprocess.run(["convert", "ppm:-", path], input=ppm, check=True, timeout=20)


def pictures(desk, prefix, runner, path, f):
    """The window as started and after each input, as rows of RGB."""
    size = (SIZE[0] * f, SIZE[1] * f)
    program, main = started(desk, prefix, runner, path, size)
    region = (main.x, main.y) + size
    plot = scaled(PLOT_BELOW_CONTROLS, f)

    def window():
        return desk.screenshot().crop(*region)
    try:
        desk.move_pointer_away()
        shown = [settled_screenshot(desk, region=region).crop(*region)]
        empty = crop(shown[0], plot)
        for what, keys, plotted in INPUTS:
            if keys:
                desk.run(["xdotool", "key", "--delay", "0"] + keys.split())
            else:
                desk.click(*centre(main, scaled(START, f)))
            desk.move_pointer_away()
            # The input handled: the plot as it should be, the window changed and painted.
            if plotted:
                wait_for(lambda: (crop(window(), plot) == empty) == (plotted == "nothing"), 10,
                         f"{plotted} in the plot after {what}")
            shown.append(settled_screenshot(desk, region=region, changed_from=shown[-1],
                                            what=f"the window to settle after {what}").crop(*region))
        return shown
    finally:
        program.kill()
        desk.wait_for_no_windows(timeout=30)


def body(results):
    check(len(sys.argv) == 5, "usage: window_colours.py PREFIX RUNNER blackbody.exe OUTPUT-DIRECTORY")
    prefix, runner, path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    states = ["as started"] + [f"after {what}" for what, _, _ in INPUTS]
    references = {}
    with wine_desktop(prefix, width=1920, height=1440) as desk:
        for name, themed, dpi, colours in CASES:
            f = dpi // 96
            settings = os.path.join(desk.tmp, f"{name}.reg")
            registry_file(settings, themed, dpi, colours)

            def case_pictures():
                wine(desk, prefix, runner, "reg", "import", "Z:" + os.path.realpath(settings))
                return pictures(desk, prefix, runner, path, f)
            shown = results.step(f"{name}: the window as started and after each input", case_pictures,
                                 required=False)
            if shown is None:
                continue
            for i, (state, rows) in enumerate(zip(states, shown)):
                slug = "-".join("".join(c if c.isalnum() else " " for c in state.lower()).split())
                save_png(rows, SIZE[0] * f, os.path.join(out_dir, f"{name}-{i}-{slug}.png"))
            reference, reference_pictures = references.setdefault(dpi, (name, shown))
            controls = [scaled(rect, f) for rect in (START, RESET, SLIDER)]

            def same_as_reference(rows, theirs):
                if not themed:
                    check_same_pixels(rows, theirs, f"the window under {reference}")
                    return
                check_same_pixels(masked(rows, controls), masked(theirs, controls),
                                  f"the window under {reference} outside the buttons and the slider")
                same = [rect for rect in controls if crop(rows, rect) == crop(theirs, rect)]
                check(not same, f"the controls at {same} as without the theme")
            if reference != name:
                what = "the program's own painting" if themed else "the window"
                for state, rows, theirs in zip(states, shown, reference_pictures):
                    results.case(f"{name}: {state}, {what} as under {reference}",
                                 lambda: same_as_reference(rows, theirs))
            if themed:
                continue

            def buttons_readable():
                for label, rect in (("Start", START), ("Reset", RESET)):
                    face, text = button_colours(crop(shown[1], scaled(rect, f)), f)
                    ratio = contrast(face, text)
                    check(ratio >= MIN_CONTRAST and luminance(face) > 0.5,
                          f"{label}'s text {text} on its face {face}: contrast {ratio:.2f}:1 "
                          f"(at least {MIN_CONTRAST}:1 on a light face wanted)")
            results.case(f"{name}: the buttons' text stands out on a light face", buttons_readable)


run(body)
