# SPDX-License-Identifier: MIT
"""The main window on a desktop of its own, captured to be compared with another capture:
where both windows came up, a screenshot of the main window as first drawn and, if asked
for, one after a click on Start, and whether the program still ran. The desktop's scale
may come from the screen's dpi, Xft.dpi, XSETTINGS (xsettingsd) or the program's
environment."""

import os
import subprocess

from desktop import Desktop
from harness import wait_for
from main_window import BACKDROP, MAIN, SIZE, START, centre, scaled
from screenshots import settled_screenshot
from window_checks import wait_main_active


def xsettings_config(desk, dpi):
    """Writes the settings file of xsettingsd, serving Xft/DPI (in 1/1024 dpi)."""
    config = os.path.join(desk.tmp, "xsettingsd.conf")
    with open(config, "w") as out:
        out.write(f"Xft/DPI {dpi * 1024}\n")
    return config


def start_xsettings(desk, dpi):
    """xsettingsd serving Xft/DPI on the desktop's display."""
    config = xsettings_config(desk, dpi)
    log = os.path.join(desk.tmp, "xsettingsd.log")
    with open(log, "wb") as err:
        daemon = subprocess.Popen(["xsettingsd", "-c", config], stdin=subprocess.DEVNULL, stdout=err,
                                  stderr=err, env=desk.env, start_new_session=True)
    # It owns the settings selection once it says it made its window.
    wait_for(lambda: "Created window" in open(log, errors="replace").read(), 10, "xsettingsd to start")
    return daemon


def visible(desk, main):
    """The part of the main window on the screen, in screen coordinates."""
    left, top = max(main.x, 0), max(main.y, 0)
    return (left, top, min(main.x + main.width, desk.width) - left, min(main.y + main.height, desk.height) - top)


def rest_pointer(desk, main):
    """The pointer where nothing reacts to it: off the window, or in its plot where the
    window reaches the screen's right edge."""
    if main.x + main.width < desk.width:
        desk.move_pointer_away()
    else:
        desk.move_pointer(max(main.x, 0) + 300, max(main.y, 0) + 400)


def start_and_shoot(desk, main, before=None):
    """Clicks Start where the window's scale shows it; a screenshot once the curve is
    drawn. before: a screenshot of the window as it is now, if there is one."""
    region = visible(desk, main)
    before = (before or desk.screenshot()).crop(*region)
    desk.click(*centre(main, scaled(START, main.width / SIZE[0])))
    rest_pointer(desk, main)
    return settled_screenshot(desk, 10, region, "the curve to be drawn", changed_from=before)


class Capture:
    def __init__(self, main, backdrop, before, after, running, stderr):
        self.main, self.backdrop = main, backdrop
        # Screenshots of the whole screen: as first drawn, and after Start (or None).
        self.before, self.after = before, after
        self.running, self.stderr = running, stderr

    def window(self, shot, rect=None):
        """Rows of a rectangle of the window (all of it by default) in a screenshot."""
        x, y, width, height = rect or (0, 0, self.main.width, self.main.height)
        return shot.crop(self.main.x + x, self.main.y + y, width, height)


def capture(path, width, height, dpi=96, xft_dpi=None, xsettings_dpi=None, env=None, start=False):
    """Starts the program on a desktop of that size and those settings; its Capture once
    the main window is active and fully drawn, and, with start, after a click on Start."""
    with Desktop(width, height, dpi=dpi, xft_dpi=xft_dpi) as desk:
        daemon = start_xsettings(desk, xsettings_dpi) if xsettings_dpi else None
        try:
            program = desk.start_program(path, env)
            windows = desk.wait_for_windows(program)
            main = windows[MAIN]
            wait_main_active(desk, main)
            rest_pointer(desk, main)
            before = settled_screenshot(desk, 10, visible(desk, main), "the main window to finish drawing")
            after = start_and_shoot(desk, main, before) if start else None
            return Capture(main, windows[BACKDROP], before, after, program.running(), program.stderr())
        finally:
            if daemon:
                daemon.kill()
                daemon.wait()
